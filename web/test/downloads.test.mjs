// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The PNG (print size, white background, captioned) and the workbook (the desktop's sheet and
// cells, read back by openpyxl) of the views that offer them.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { start } from "./harness.mjs";

let browser;
before(async () => {
  browser = await start();
});
after(async () => {
  await browser.stop();
});

async function download(page, button) {
  const [file] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: button, exact: true }).click()]);
  return readFileSync(await file.path());
}

// Width, height and the colours of the four corners, read in the page from the PNG's bytes.
async function png_facts(page, bytes) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const corner = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data).join(",");
    return { width: image.width, height: image.height, corners: [corner(0, 0), corner(image.width - 1, 0), corner(0, image.height - 1), corner(image.width - 1, image.height - 1)] };
  }, bytes.toString("base64"));
}

test("Download PNG is at least 2400 pixels wide on white, for figures of one and two panels and the still", async () => {
  for (const address of ["#view=diagram&system=Ethanol-Water", "#view=mccabe-thiele&system=Hexane-Ethanol", "#view=point&system=Hexane-Ethanol"]) {
    const page = await browser.page(address);
    const bytes = await download(page, "Download PNG");
    assert.deepEqual([...bytes.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(""), "PNG");
    const facts = await png_facts(page, bytes);
    assert.ok(facts.width >= 2400, `${address}: ${facts.width} px wide`);
    assert.deepEqual(facts.corners, Array(4).fill("255,255,255,255"), address);
    await page.context().close();
  }
});

const kReadBack = `
import json, sys
from openpyxl import load_workbook
book = load_workbook(sys.argv[1])
sheet = book[sys.argv[2]]
cells = {f"{c.row - 1},{c.column - 1}": [c.value, bool(c.font.b)] for row in sheet.iter_rows() for c in row if c.value is not None}
print(json.dumps({"sheets": book.sheetnames, "cells": cells}))
`;

function read_back(bytes, sheet) {
  const path = `/tmp/brevant-web-test-${process.pid}.xlsx`;
  execFileSync("sh", ["-c", `cat > ${path}`], { input: bytes });
  return JSON.parse(execFileSync("/usr/bin/python3", ["-c", kReadBack, path, sheet], { encoding: "utf8" }));
}

test("Download Workbook holds the desktop's block of the view", async () => {
  const point = await browser.page("#view=point&system=Hexane-Ethanol&pressure=760&unit=mmHg&composition=0.5&type=volume+fraction");
  const { sheets, cells } = read_back(await download(point, "Download Workbook"), "VLE_Point");
  assert.deepEqual(sheets, ["VLE_Point"]);
  assert.deepEqual(cells["0,3"], ["Initial Comp. (Ethanol Vol. Frac.)", true]);
  assert.deepEqual(
    [0, 1, 2, 3, 4, 5, 6].map((column) => cells[`1,${column}`][0]),
    [1, "Hexane-Ethanol", 760, 0.5, 0.308, 0.616, 59.34],
  );
  await point.context().close();

  const diagram = await browser.page("#view=diagram&system=Ethanol-Water&pressure=760&unit=mmHg&points=5");
  const block = read_back(await download(diagram, "Download Workbook"), "VLE_PLot");
  assert.deepEqual(block.cells["0,1"], ["Run & Input Info", true]);
  assert.deepEqual(["4,1", "5,1", "6,1", "7,0", "7,1"].map((at) => block.cells[at][0]), ["Ethanol-Water", "Ethanol", "Water", "Pressure (mmHg)", 760]);
  assert.deepEqual(block.cells["9,1"], ["x (Ethanol)", true]);
  assert.deepEqual([0, 1, 2, 3].map((column) => block.cells[`12,${column}`][0]), [3, 0.5, 0.653, 79.979]);
  await diagram.context().close();
});
