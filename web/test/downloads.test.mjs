// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The PNG (print size, white background, captioned) and the workbook (the desktop's sheet and
// cells, read back by openpyxl) of the views that offer them.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { cli, png_facts, read_back, read_file, repo, start } from "./harness.mjs";

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

async function download(page, button) {
    const [file] = await Promise.all([
        page.waitForEvent("download"),
        page.getByRole("button", { name: button, exact: true }).click(),
    ]);
    return readFileSync(await file.path());
}

test("Download PNG is at least 2400 pixels wide on white, for figures of one and two panels and the still", async () => {
    for (const address of [
        "#view=diagram&system=Ethanol-Water",
        "#view=mccabe-thiele&system=Hexane-Ethanol",
        "#view=point&system=Hexane-Ethanol",
    ]) {
        const page = await browser.page(address);
        const bytes = await download(page, "Download PNG");
        assert.deepEqual([...bytes.subarray(1, 4)].map((c) => String.fromCharCode(c)).join(""), "PNG");
        const facts = await png_facts(page, bytes);
        assert.ok(facts.width >= 2400, `${address}: ${facts.width} px wide`);
        assert.deepEqual(facts.corners, Array(4).fill("255,255,255,255"), address);
        await page.context().close();
    }
});

test("Download Workbook holds the desktop's block of the view", async () => {
    const point = await browser.page(
        "#view=point&system=Hexane-Ethanol&pressure=760&unit=mmHg&composition=0.5&type=volume+fraction",
    );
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
    assert.deepEqual(
        ["4,1", "5,1", "6,1", "7,0", "7,1"].map((at) => block.cells[at][0]),
        ["Ethanol-Water", "Ethanol", "Water", "Pressure (mmHg)", 760],
    );
    assert.deepEqual(block.cells["9,1"], ["x (Ethanol)", true]);
    assert.deepEqual(
        [0, 1, 2, 3].map((column) => block.cells[`12,${column}`][0]),
        [3, 0.5, 0.653, 79.979],
    );
    await diagram.context().close();
});

// The block brevant-cli --save writes for the same command: the desktop Explore page's Save.
function desktop_block(args, sheet) {
    const root = mkdtempSync(join(tmpdir(), "brevant-web-save-"));
    try {
        execFileSync(cli, [...args, "--save", "Web", "--results-root", root], { stdio: "ignore" });
        return read_file(join(root, "Results", "VLE_Calculation_Web", "VLE_Calculation_Web_Results.xlsx"), sheet).cells;
    } finally {
        rmSync(root, { recursive: true, force: true });
    }
}

// The desktop's layout of a saved block, for the views brevant-cli --save writes no workbook
// for: "Save & Input Info" and the labelled values, one empty row, the table with its rows
// numbered.
function laid_out(values, headers, rows) {
    const cells = { "0,1": ["Save & Input Info", true] };
    values.forEach(([label, value], i) => {
        cells[`${1 + i},0`] = [label, true];
        cells[`${1 + i},1`] = [value, false];
    });
    const heading = values.length + 2;
    headers.forEach((header, j) => (cells[`${heading},${1 + j}`] = [header, true]));
    rows.forEach((row, i) => {
        cells[`${heading + 1 + i},0`] = [i + 1, true];
        row.forEach((value, j) => (cells[`${heading + 1 + i},${1 + j}`] = [value, false]));
    });
    return cells;
}

const info = (view, system, MVC, LVC) => [
    ["Save #", 1],
    ["View", view],
    ["Binary System", system],
    ["MVC", MVC],
    ["LVC", LVC],
];
const csv_rows = (args) =>
    execFileSync(cli, [...args, "--format", "csv"], { encoding: "utf8" })
        .split("\n\n")[0]
        .trim()
        .split("\n")
        .slice(1)
        .map((line) => line.split(",").slice(1).map(Number));

const kExploreWorkbooks = [
    {
        address:
            "#view=mccabe-thiele&system=Ethanol-Water&pressure=760&unit=mmHg&feed=0.1&q=1&distillate=0.8&bottoms=0.01&reflux-factor=1.5",
        sheet: "McCabe-Thiele",
        expected: () =>
            desktop_block(
                [
                    "mccabe-thiele",
                    "--system",
                    "Ethanol-Water",
                    "--pressure",
                    "760",
                    "--unit",
                    "mmHg",
                    "--feed",
                    "0.1",
                    "--q",
                    "1",
                    "--distillate",
                    "0.8",
                    "--bottoms",
                    "0.01",
                    "--reflux-factor",
                    "1.5",
                ],
                "McCabe-Thiele",
            ),
    },
    {
        address:
            "#view=mccabe-thiele&system=Hexane-Ethanol&pressure=101.325&unit=kPa&feed=0.2&q=0.5&distillate=0.5&bottoms=0.05&reflux=4",
        sheet: "McCabe-Thiele",
        expected: () =>
            desktop_block(
                [
                    "mccabe-thiele",
                    "--system",
                    "Hexane-Ethanol",
                    "--pressure",
                    "101.325",
                    "--unit",
                    "kPa",
                    "--feed",
                    "0.2",
                    "--q",
                    "0.5",
                    "--distillate",
                    "0.5",
                    "--bottoms",
                    "0.05",
                    "--reflux",
                    "4",
                ],
                "McCabe-Thiele",
            ),
    },
    {
        address: "#view=pxy&system=Ethanol-Water&temperature=70&unit=kPa&points=5",
        sheet: "P-X-Y",
        expected: () =>
            laid_out(
                [...info("P-X-Y", "Ethanol-Water", "Ethanol", "Water"), ["Temperature (°C)", 70], ["Number of Data Points", 5]],
                ["x (Ethanol)", "y (Ethanol)", "P (kPa)", "gamma1 (Ethanol)", "gamma2 (Water)"],
                csv_rows(["pxy", "--system", "Ethanol-Water", "--temperature", "70", "--unit", "kPa", "--points", "5"]),
            ),
    },
    {
        address: "#view=azeotrope&system=Ethanol-Water&unit=mmHg&pressure-range=20:800:3",
        sheet: "Azeotrope",
        expected: () => {
            const json = JSON.parse(
                execFileSync(
                    cli,
                    ["azeotrope", "--system", "Ethanol-Water", "--pressure-range", "20:800:3", "--format", "json"],
                    { encoding: "utf8" },
                ),
            );
            const rows = json.sweep.map(({ pressure, azeotropes: [a] }) =>
                a ? [pressure, a.x, a.T, a.kind] : [pressure, "-", "-", "none"],
            );
            const values = [
                ["Pressure From (mmHg)", 20],
                ["Pressure To (mmHg)", 800],
                ["Steps", 3],
                ["Enters the Range at (mmHg)", json.boundaries[0].pressure],
            ];
            return laid_out(
                [...info("Azeotrope", "Ethanol-Water", "Ethanol", "Water"), ...values],
                ["Pressure (mmHg)", "x (Ethanol)", "T (°C)", "Kind"],
                rows,
            );
        },
    },
];

test("Download Workbook on the Explore views holds the desktop's block of the view", async () => {
    for (const { address, sheet, expected } of kExploreWorkbooks) {
        const page = await browser.page(address);
        const { sheets, cells } = read_back(await download(page, "Download Workbook"), sheet);
        assert.deepEqual(sheets, [sheet], address);
        assert.deepEqual(cells, expected(), address);
        await page.context().close();
    }
});

test("an opened mixture's model stands in the diagram's workbook block as on the desktop", async () => {
    const file = join(repo, "examples", "acetone-chloroform.json");
    const page = await browser.page("#view=diagram&pressure=760&unit=mmHg&points=5");
    await page.getByLabel("Open Mixture…").setInputFiles(file);
    await page.waitForFunction(() => location.hash.includes("mixture="));
    const { cells } = read_back(await download(page, "Download Workbook"), "VLE_PLot");
    const expected = desktop_block(
        ["diagram", "--mixture", file, "--pressure", "760", "--unit", "mmHg", "--points", "5"],
        "VLE_PLot",
    );
    delete cells["2,1"]; // the runtime, measured where each ran
    delete expected["2,1"];
    assert.deepEqual(cells, expected);
    assert.deepEqual(cells["8,0"], ["Model", true]);
    await page.context().close();
});

test("a built-in system's diagram block is the desktop's, its system type and all", async () => {
    const page = await browser.page("#view=diagram&system=Hexane-Ethanol&pressure=101.325&unit=kPa&points=6");
    const { cells } = read_back(await download(page, "Download Workbook"), "VLE_PLot");
    const expected = desktop_block(
        ["diagram", "--system", "Hexane-Ethanol", "--pressure", "101.325", "--unit", "kPa", "--points", "6"],
        "VLE_PLot",
    );
    delete cells["2,1"]; // the runtime, measured where each ran
    delete expected["2,1"];
    assert.deepEqual(cells, expected);
    assert.deepEqual(cells["3,1"], ["Alkane-Alcohol", false]);
    await page.context().close();
});

test("the azeotrope at one pressure has no workbook block", async () => {
    const page = await browser.page("#view=azeotrope&system=Ethanol-Water&unit=mmHg&pressure=760");
    const disabled = (name) => page.getByRole("button", { name, exact: true }).isDisabled();
    assert.deepEqual([await disabled("Download CSV"), await disabled("Download Workbook")], [false, true]);
    await page.context().close();
});
