// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The browser tests' set-up: the built page served from 127.0.0.1 and Debian's Chromium driven
// by playwright-core (no browser is downloaded; playwright gives it a fresh profile).
import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const repo = join(here, "..", "..");
export const site = process.env.BREVANT_WEB_DIR ?? join(repo, "build", "web");
export const cli = process.env.BREVANT_CLI ?? join(repo, "build", "bin", "brevant-cli");

export const kViewports = {
    laptop: { width: 1366, height: 768 },
    phone: { width: 390, height: 844 },
};

// `root`: the folder served (the built page by default).
export async function start(root = site) {
    const server = await serve(root, 0);
    const browser = await chromium.launch({
        executablePath: process.env.BREVANT_CHROMIUM ?? "/usr/bin/chromium",
        headless: true,
        args: [
            "--no-sandbox",
            "--headless",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
        ],
    });
    const base = `http://127.0.0.1:${server.address().port}/`;
    return {
        base,
        browser,
        // A page in a context of its own (its own cache and service worker); `touch` makes it a
        // phone's: touch events and a phone's viewport unless another is given.
        async page(fragment = "", { viewport = kViewports.laptop, touch = false } = {}) {
            const context = await browser.newContext({ viewport, hasTouch: touch, acceptDownloads: true });
            const page = await context.newPage();
            await page.goto(base + fragment);
            await page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 20_000 });
            return page;
        },
        async stop() {
            await browser.close();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}

// Draws something: a canvas with at least a few hundred non-white pixels.
export async function drawn_canvases(page) {
    return page.$$eval("#figure canvas", (canvases) =>
        canvases.map((canvas) => {
            const context = canvas.getContext("2d");
            const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
            let ink = 0;
            for (let i = 0; i < data.length; i += 4) {
                if (data[i] < 200 || data[i + 1] < 200 || data[i + 2] < 200) {
                    ink += 1;
                }
            }
            return ink;
        }),
    );
}

// A workbook's sheet names and one sheet's cells, "row,column" from 0 → [value, bold], as
// openpyxl reads them.
const kReadBack = `
import json, sys
from openpyxl import load_workbook
book = load_workbook(sys.argv[1])
sheet = book[sys.argv[2]]
cells = {f"{c.row - 1},{c.column - 1}": [c.value, bool(c.font.b)] for row in sheet.iter_rows() for c in row if c.value is not None}
print(json.dumps({"sheets": book.sheetnames, "cells": cells}))
`;

export function read_file(path, sheet) {
    return JSON.parse(execFileSync("/usr/bin/python3", ["-c", kReadBack, path, sheet], { encoding: "utf8" }));
}

export function read_back(bytes, sheet) {
    const path = `/tmp/brevant-web-test-${process.pid}.xlsx`;
    writeFileSync(path, bytes);
    return read_file(path, sheet);
}

// Width, height and the colours of the four corners, read in the page from the PNG's bytes.
export async function png_facts(page, bytes) {
    return page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const corner = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data).join(",");
        return {
            width: image.width,
            height: image.height,
            corners: [
                corner(0, 0),
                corner(image.width - 1, 0),
                corner(0, image.height - 1),
                corner(image.width - 1, image.height - 1),
            ],
        };
    }, bytes.toString("base64"));
}
