// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data view on the core: measured data pasted or opened and fitted give brevant-cli's
// CSV (fits within 1e-7 relative), its refusals in full, its fitted mixture file byte for byte,
// and figures that fit a laptop's and a phone's viewport.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { cli, drawn_canvases, kViewports, png_facts, read_back, read_file, repo, start } from "./harness.mjs";

const kExample = join(repo, "examples", "ethanol-water-101.3kPa.tsv");
const kExampleText = readFileSync(kExample, "utf8");
// The example as a European spreadsheet copies it: decimal commas, tabs, CRLF, no comments.
const kCommaText = kExampleText
    .split("\n")
    .filter((line) => line && !line.startsWith("#"))
    .map((line) => line.replaceAll(".", ","))
    .join("\r\n");
const folder = mkdtempSync(join(tmpdir(), "brevant-lab-"));

// A data file under the name the page gives it: an opened file's own name, "Data Table" for
// cells typed in.
function data_file(name, text) {
    const path = join(folder, `${Math.random().toString(36).slice(2)}`);
    execFileSync("mkdir", ["-p", path]);
    writeFileSync(join(path, name), text);
    return join(path, name);
}

// The command line of the view's address, as a user would type it.
function cli_args(options, data) {
    const args = ["lab"];
    for (const [name, value] of new URLSearchParams(options)) {
        if (value !== "") {
            args.push(`--${name}`, value);
        }
    }
    return [...args, "--data", data];
}

// The same text, and numbers that agree within 1e-7 of themselves or 1e-7 absolute (the fits'
// parameters agree to about 1.5e-8 across the two standard libraries; a mean of signed residuals
// near zero then differs by a few 1e-8 K).
function assert_close(actual, expected, message) {
    const [relative, absolute] = [1e-7, 1e-7];
    const number = /-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g;
    assert.deepEqual(actual.split(number), expected.split(number), `${message}: text`);
    const [a, b] = [actual.match(number) ?? [], expected.match(number) ?? []];
    a.forEach((x, i) => {
        const [p, q] = [Number(x), Number(b[i])];
        assert.ok(
            Math.abs(p - q) <= relative * Math.max(Math.abs(p), Math.abs(q)) + absolute,
            `${message}: ${x} against ${b[i]}`,
        );
    });
}

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

// Opens the lab view and fits data given as a file ("file") or typed into the cells ("paste").
async function fitted_page(options, how, name, text, viewport) {
    const page = await browser.page(`#view=lab&${options}`, { viewport });
    if (how === "file") {
        await page.getByLabel("Open Data…").setInputFiles({ name, mimeType: "text/plain", buffer: Buffer.from(text) });
        await page.waitForFunction(() => document.querySelector("#lab-cells").value.length > 0);
    } else {
        await page.locator("#lab-cells").fill(text);
    }
    await page.getByRole("button", { name: "Fit", exact: true }).click();
    return page;
}

async function download(page, button) {
    const [file] = await Promise.all([
        page.waitForEvent("download"),
        page.getByRole("button", { name: button, exact: true }).click(),
    ]);
    return readFileSync(await file.path());
}

const kOptions = "system=Ethanol-Water&pressure=&unit=kPa&alpha=0.3";

test("Download CSV equals brevant-cli lab --format csv within 1e-7", async () => {
    const cases = [
        ["file", "ethanol-water-101.3kPa.tsv", kExampleText, kOptions],
        ["paste", "Data Table", kCommaText, "system=Ethanol-Water&pressure=101.3&unit=kPa&alpha=0.2"],
    ];
    for (const [how, name, text, options] of cases) {
        const page = await fitted_page(options, how, name, text);
        const csv = (await download(page, "Download CSV")).toString("utf8");
        const expected = execFileSync(cli, [...cli_args(options, data_file(name, text)), "--format", "csv"]).toString("utf8");
        assert.ok(expected.split("\n").length > 6, `${how}: brevant-cli printed the models`);
        assert_close(csv, expected, how);
        await page.context().close();
    }
});

test("a fit belongs to its data: editing them takes it away until the next Fit", async () => {
    const page = await fitted_page(kOptions, "file", "ethanol-water-101.3kPa.tsv", kExampleText);
    await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
    await page.locator("#lab-cells").press("End");
    await page.locator("#lab-cells").pressSequentially("1");
    await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 0);
    assert.match(await page.locator("#results").textContent(), /press Fit/);
    for (const name of ["Download CSV", "Download PNG", "Download Workbook"]) {
        assert.ok(await page.getByRole("button", { name, exact: true }).isDisabled(), `${name} before the next Fit`);
    }
    await page.context().close();
});

// [what, options, cells, brevant-cli's exit code]: bad input (2) is refused before any fit; data
// that cannot determine a fit (3) also keep the models table, "Not a Result" with the reason.
const kRefused = [
    ["bad cell", kOptions, "T/K\tx1\ty1\tp/kPa\n351,5\t0,5\tabc\t101,3\n", 2],
    ["another system's data", "system=Hexane-Ethanol&pressure=&unit=kPa&alpha=0.3", kExampleText, 2],
    [
        "impossible temperature",
        kOptions,
        "T/K,x1,y1,p/kPa\n368.18,0.018,0.18,101.3\n95.03,0.079,0.418,101.3\n359.7,0.09,0.441,101.3\n",
        2,
    ],
    ["one composition", kOptions, "T/°C,x1,y1,p/kPa\n81.5,0.3,0.575,101.3\n81.6,0.3,0.58,101.3\n81.4,0.3,0.57,101.3\n", 3],
];

test("refused data show brevant-cli's sentence in full beside the data", async () => {
    for (const [what, options, text, code] of kRefused) {
        const page = await fitted_page(options, "paste", "Data Table", text);
        const refusal = page.locator("#lab-refusal");
        await refusal.waitFor({ state: "visible" });
        const done = spawnSync(cli, cli_args(options, data_file("Data Table", text)));
        assert.equal(done.status, code, `${what}: brevant-cli's exit code`);
        const sentence = done.stderr
            .toString("utf8")
            .replace(/^brevant-cli: /, "")
            .trim();
        assert.equal((await refusal.locator("p").first().textContent()).trim(), sentence, what);
        assert.equal(await page.locator("#figure canvas").count(), 0, `${what}: nothing drawn`);
        const not_a_result = await refusal.getByText(/^Not a Result: /).count();
        assert.equal(not_a_result > 0, code === 3, `${what}: models that are no result in the table`);
        await page.context().close();
    }
});

// The desktop's block: what brevant-cli lab --save writes in the "Lab Data" sheet.
function saved_block(args) {
    const root = mkdtempSync(join(tmpdir(), "brevant-lab-save-"));
    try {
        execFileSync(cli, [...args, "--save", "Web", "--results-root", root], { stdio: "ignore" });
        return read_file(join(root, "Results", "VLE_Calculation_Web", "VLE_Calculation_Web_Results.xlsx"), "Lab Data");
    } finally {
        rmSync(root, { recursive: true, force: true });
    }
}

test("Download Workbook holds the desktop's Lab Data block: same cells, fits within 1e-7", async () => {
    const cases = [
        ["file", "ethanol-water-101.3kPa.tsv", kExampleText, kOptions],
        ["paste", "Data Table", kCommaText, "system=Ethanol-Water&pressure=101.3&unit=kPa&alpha=0.2"],
    ];
    for (const [how, name, text, options] of cases) {
        const page = await fitted_page(options, how, name, text);
        const { sheets, cells } = read_back(await download(page, "Download Workbook"), "Lab Data");
        const expected = saved_block(cli_args(options, data_file(name, text)));
        assert.deepEqual(sheets, ["Lab Data"], how);
        assert.deepEqual(Object.keys(cells).sort(), Object.keys(expected.cells).sort(), `${how}: the same cells are filled`);
        assert.ok(
            Object.values(cells).some(([value]) => String(value).startsWith("Row / ")),
            `${how}: the fits' point tables`,
        );
        for (const [at, [value, bold]] of Object.entries(expected.cells)) {
            assert.equal(cells[at][1], bold, `${how}: ${at} bold`);
            assert_close(String(cells[at][0]), String(value), `${how}: cell ${at}`);
        }
        await page.context().close();
    }
});

// brevant-cli of the WebAssembly build, under node: the page's own core as a program.
const kWasmCli = join(repo, "build-wasm", "bin", "brevant-cli.js");

test("Download Mixture holds the bytes of brevant-cli lab --write-mixture", async () => {
    const name = "ethanol-water-101.3kPa.tsv";
    const page = await fitted_page(kOptions, "file", name, kExampleText);
    await page.getByLabel("Fitted model drawn and written").selectOption("nrtl");
    const bytes = (await download(page, "Download Mixture")).toString("utf8");
    const written = (program) => {
        const path = join(folder, `fit-${Math.random().toString(36).slice(2)}.json`);
        execFileSync(program[0], [
            ...program.slice(1),
            ...cli_args(kOptions, data_file(name, kExampleText)),
            "--write-mixture",
            path,
            "--model",
            "nrtl",
        ]);
        return readFileSync(path, "utf8");
    };
    // The fitted parameters' last digits differ between the two standard libraries.
    assert_close(bytes, written([cli]), "native");
    if (existsSync(kWasmCli)) {
        assert.equal(bytes, written([process.execPath, "--no-experimental-fetch", kWasmCli]), "WebAssembly");
    }
    await page.context().close();
});

for (const [size, viewport] of Object.entries(kViewports)) {
    test(`the fitted lab view draws its four panels at the ${size} viewport without horizontal scrolling`, async () => {
        const page = await fitted_page(kOptions, "file", "ethanol-water-101.3kPa.tsv", kExampleText, viewport);
        await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
        const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
        assert.ok(widths[0] <= widths[1], `page ${widths[0]} px wide in ${widths[1]} px`);
        for (const pixels of await drawn_canvases(page)) {
            assert.ok(pixels > 2000, `a panel with only ${pixels} drawn pixels`);
        }
        assert.match(await page.locator("#results").textContent(), /Herington's area test: .*Point test: /s);
        const png = await png_facts(page, await download(page, "Download PNG"));
        assert.ok(png.width >= 2400, `the PNG is ${png.width} px wide`);
        assert.deepEqual(png.corners, Array(4).fill("255,255,255,255"));
        await page.context().close();
    });
}

// Cells pasted with Ctrl+V where the caret is (`at`: an index into the text; the end without).
async function paste(page, text, at) {
    await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
    await page.evaluate((t) => navigator.clipboard.writeText(t), text);
    const cells = page.locator("#lab-cells");
    await cells.evaluate((area, at) => {
        area.focus();
        area.setSelectionRange(at ?? area.value.length, at ?? area.value.length);
    }, at);
    await cells.press("Control+V");
}

async function opened_page(options = kOptions) {
    const page = await browser.page(`#view=lab&${options}`);
    await page.getByLabel("Open Data…").setInputFiles({ name: kName, mimeType: "text/plain", buffer: Buffer.from(kExampleText) });
    await page.waitForFunction(() => document.querySelector("#lab-cells").value.length > 0);
    return page;
}

const kName = "ethanol-water-101.3kPa.tsv";
const kLines = kExampleText.trim().split("\n");
// Ten rows measured elsewhere: the example's last ten, each 0.3 K warmer.
const kOtherRows = kLines
    .slice(-10)
    .map((line) =>
        line
            .split("\t")
            .map((cell, i) => (i === 1 ? (Number(cell) + 0.3).toFixed(2) : cell))
            .join("\t"),
    )
    .join("\n");
const kMixed =
    `Rows of different sources are mixed (10 rows pasted, 21 rows from ${kName}): paste a whole table with its header row ` +
    "to replace the data, or delete the rows that do not belong.";

test("a pasted table replaces the data (Undo Paste brings them back); rows of two sources are counted and not fitted", async () => {
    const cases = [
        // [what, pasted, where, the provenance line, what Fit shows: panels drawn or the refusal]
        [
            "a table with its header",
            `# Another still, 2026\np/kPa\tT/K\tx1\ty1\n${kOtherRows}\n`,
            undefined,
            "Data: Pasted Cells, cited as Another still, 2026 (10 rows pasted).",
            4,
        ],
        [
            "rows without a header before the first row",
            `${kOtherRows}\n`,
            kExampleText.indexOf("101.3\t368.18"),
            `Rows: 10 rows pasted, 21 rows from ${kName}.`,
            kMixed,
        ],
    ];
    for (const [what, pasted, at, provenance, fitted] of cases) {
        const page = await opened_page();
        await paste(page, pasted, at);
        assert.equal(await page.locator("#lab-provenance").textContent(), provenance, what);
        if (at === undefined) {
            assert.equal(await page.locator("#lab-cells").inputValue(), pasted, `${what}: the whole text replaced`);
        }
        await page.getByRole("button", { name: "Fit", exact: true }).click();
        if (typeof fitted === "number") {
            await page.waitForFunction((n) => document.querySelectorAll("#figure canvas").length === n, fitted);
        } else {
            await page.locator("#lab-refusal").waitFor({ state: "visible" });
            assert.equal((await page.locator("#lab-refusal p").first().textContent()).trim(), fitted, what);
            assert.equal(await page.locator("#figure canvas").count(), 0, `${what}: nothing drawn`);
        }
        await page.getByRole("button", { name: "Undo Paste", exact: true }).click();
        assert.equal(await page.locator("#lab-cells").inputValue(), kExampleText, `${what}: undone`);
        assert.match(
            await page.locator("#lab-provenance").textContent(),
            new RegExp(`^Data: ${kName}, cited as .*Kamihama`),
            what,
        );
        assert.ok(await page.locator("#lab-refusal").isHidden(), `${what}: no refusal after the undo`);
        await page.context().close();
    }
});

// The value beside a label of a saved block's first column.
function beside(cells, label) {
    const at = Object.entries(cells).find(([ref, [value]]) => ref.endsWith(",0") && value === label)?.[0];
    return at && cells[at.replace(/,0$/, ",1")]?.[0];
}

test("a citation is saved only with its own file's data", async () => {
    const cases = [
        // [what, change, the data's name, points, cited]
        ["the file as opened", async () => {}, kName, 21, true],
        [
            "a value edited",
            async (page) => {
                const at = kExampleText.indexOf("0.418") + 5;
                await page.locator("#lab-cells").evaluate((area, at) => area.setSelectionRange(at, at), at);
                await page.locator("#lab-cells").press("Backspace");
            },
            `edited from ${kName}`,
            21,
            false,
        ],
        [
            "a row deleted",
            async (page) => {
                const start = kExampleText.indexOf("101.3\t360.5");
                await page
                    .locator("#lab-cells")
                    .evaluate(
                        (area, [from, to]) => area.setSelectionRange(from, to),
                        [start, kExampleText.indexOf("\n", start) + 1],
                    );
                await page.locator("#lab-cells").press("Delete");
            },
            `edited from ${kName}`,
            20,
            false,
        ],
    ];
    for (const [what, change, name, points, cited] of cases) {
        const page = await opened_page();
        await change(page);
        await page.getByRole("button", { name: "Fit", exact: true }).click();
        await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
        const { cells } = read_back(await download(page, "Download Workbook"), "Lab Data");
        assert.equal(beside(cells, "Data"), name, `${what}: the block's data`);
        assert.equal(String(beside(cells, "Citation")).includes("Kamihama"), cited, `${what}: the block's citation`);
        const source = JSON.parse((await download(page, "Download Mixture")).toString("utf8")).source;
        assert.ok(source.includes(`${points} points of ${name} at `), `${what}: ${source}`);
        assert.equal(source.includes("Kamihama"), cited, `${what}: ${source}`);
        await page.context().close();
    }
});

test("a message about other data or settings goes with them", async () => {
    const type_in_cells = (page) =>
        page
            .locator("#lab-cells")
            .press("End")
            .then(() => page.locator("#lab-cells").press("Enter"));
    const cases = [
        // [what, options, leaves a message (its element), the change]
        ["the file written, then the data changed", kOptions, "#lab-status", type_in_cells],
        [
            "the file written, then α changed",
            kOptions,
            "#lab-status",
            (page) => page.getByLabel("NRTL alpha", { exact: true }).fill("0.25"),
        ],
        [
            "a refusal naming the system, then the data changed",
            "system=Hexane-Ethanol&pressure=&unit=kPa&alpha=0.3",
            "#lab-refusal",
            type_in_cells,
        ],
    ];
    for (const [what, options, element, change] of cases) {
        const page = await opened_page(options);
        await page.getByRole("button", { name: "Fit", exact: true }).click();
        if (element === "#lab-status") {
            await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
            await download(page, "Download Mixture");
            assert.match(await page.locator(element).textContent(), /^Wrote fitted-/, what);
        } else {
            await page.locator(element).waitFor({ state: "visible" });
            assert.match(await page.locator(element).textContent(), /Hexane-Ethanol/, what);
        }
        await change(page);
        await page.waitForFunction((selector) => {
            const box = document.querySelector(selector);
            return box.hidden || box.textContent === "";
        }, element);
        await page.context().close();
    }
});
