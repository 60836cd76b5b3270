// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What the views show beside their figures, one behaviour a row: the figure in view on a phone,
// what the core computes and the command prints (boundaries, rows, numbers, the dew point, the
// Herington areas), terms explained, a second condition compared, held axes, print and legends.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { cli, kViewports, repo, site, start } from "./harness.mjs";

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

const brevant = (args) => JSON.parse(execFileSync(cli, [...args, "--format", "json"], { encoding: "utf8" }));
const lines = (page, selector) => page.$$eval(selector, (all) => all.map((e) => e.textContent));
const table_rows = (page, selector) =>
    page.$$eval(`${selector} tbody tr`, (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
const text = (values) => values.map(String);

// The page's own full core module, loaded under node: what it answers is what the page drew from.
let full_core;
async function core_module() {
    if (!full_core) {
        const name = readdirSync(site).find((file) => /^brevant-page-core-[0-9a-f]+\.mjs$/.test(file));
        globalThis.require = createRequire(import.meta.url);
        globalThis.__dirname = site;
        const { default: create } = await import(join(site, name));
        full_core = await create({ wasmBinary: readFileSync(join(site, name.replace(/mjs$/, "wasm"))) });
    }
    return full_core;
}
async function point_still(args) {
    const core = await core_module();
    const list = new core.StringList();
    args.forEach((arg) => list.push_back(arg));
    const json = core.pointStill(list);
    list.delete();
    return JSON.parse(json);
}

// The value axis of each panel as drawn, from the figure's accessible name ("…, 70 to 100 …").
const value_ranges = (page) =>
    page.$$eval("#figure canvas", (canvases) =>
        canvases.map((canvas) =>
            canvas
                .getAttribute("aria-label")
                .match(/, (-?[\d.]+) to (-?[\d.]+) against/)
                ?.slice(1)
                .map(Number),
        ),
    );

// Pixels of one colour (within a tolerance) in each panel.
const ink_of = (page, [r, g, b]) =>
    page.$$eval(
        "#figure canvas",
        (canvases, [r, g, b]) =>
            canvases.map((canvas) => {
                const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
                let ink = 0;
                for (let i = 0; i < data.length; i += 4) {
                    ink += Math.abs(data[i] - r) + Math.abs(data[i + 1] - g) + Math.abs(data[i + 2] - b) < 30 ? 1 : 0;
                }
                return ink;
            }),
        [r, g, b],
    );

async function fitted_lab() {
    const page = await browser.page("#view=lab&system=Ethanol-Water&pressure=&unit=kPa");
    await page.waitForTimeout(200);
    await page.locator("#lab-cells").fill(readFileSync(join(repo, "examples", "ethanol-water-101.3kPa.tsv"), "utf8"));
    await page.getByRole("button", { name: "Fit", exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
    return page;
}

// [behaviour, address (or a function opening the page), options, check]
const kBehaviours = [
    [
        "on a phone the figure starts on the first screen, straight under the inputs, and the downloads and the link come after it",
        "#view=diagram&system=Ethanol-Water",
        { viewport: kViewports.phone, touch: true },
        async (page) => {
            const top = (selector) =>
                page
                    .locator(selector)
                    .first()
                    .evaluate((e) => e.getBoundingClientRect().top);
            const [figure, downloads, link, height] = [
                await top("#figure canvas"),
                await top("#downloads"),
                await top("#share-link"),
                kViewports.phone.height,
            ];
            assert.ok(figure < height * 0.6, `the figure starts ${figure} px down in ${height}`);
            assert.ok(downloads > figure && link > figure, `downloads at ${downloads}, link at ${link}, figure at ${figure}`);
            // A slider moved: its figure is on the same screen.
            const slider = page.getByRole("slider", { name: "Pressure slider" });
            await slider.focus();
            await page.keyboard.press("ArrowRight");
            const [slider_box, canvas_box] = [
                await slider.boundingBox(),
                await page.locator("#figure canvas").first().boundingBox(),
            ];
            assert.ok(slider_box.y >= 0 && canvas_box.y < height - 100, `slider at ${slider_box.y}, figure at ${canvas_box.y}`);
        },
    ],
    [
        "the McCabe-Thiele figure, under ten inputs, still starts on a phone's first screen",
        "#view=mccabe-thiele&system=Hexane-Ethanol",
        { viewport: kViewports.phone, touch: true },
        async (page) => {
            const figure = await page
                .locator("#figure canvas")
                .first()
                .evaluate((e) => e.getBoundingClientRect().top);
            assert.ok(figure < kViewports.phone.height - 150, `the figure starts ${figure} px down`);
        },
    ],
    [
        "the still's texts are the core's, each at its place, in its colour and slant, and the caption's results line beside it",
        "#view=point&system=Hexane-Ethanol&pressure=101.325&unit=kPa&composition=0.25&type=volume+fraction",
        {},
        async (page) => {
            const core = await point_still([
                "--system",
                "Hexane-Ethanol",
                "--pressure",
                "101.325",
                "--unit",
                "kPa",
                "--composition",
                "0.25",
                "--type",
                "volume fraction",
            ]);
            const drawn = await page.$$eval("svg.still text", (all) =>
                all.map((e) => ({
                    x: Number(e.getAttribute("x")),
                    y: Number(e.getAttribute("y")),
                    text: e.textContent,
                    italic: e.getAttribute("font-style") === "italic",
                    fill: e.getAttribute("fill"),
                })),
            );
            assert.deepEqual(
                drawn.map(({ x, y, text, italic }) => ({ x, y, text, italic })),
                core.items.map(({ x, y, text, italic }) => ({ x, y, text, italic })),
            );
            assert.ok(drawn.some((item) => item.text === "101.3 (kPa)"));
            // One fill per colour the core names.
            const fills = new Map(core.items.map((item, i) => [item.colour, drawn[i].fill]));
            assert.equal(fills.size, 2);
            core.items.forEach((item, i) => assert.equal(drawn[i].fill, fills.get(item.colour), item.text));
            assert.deepEqual(await lines(page, "#results .summary"), core.caption.slice(1));
        },
    ],
    [
        "the McCabe-Thiele words are the core's, as brevant-cli gives them, the inputs in the caption",
        "#view=mccabe-thiele&system=Ethanol-Water&pressure=760&unit=mmHg&feed=0.1&q=1&distillate=0.8&bottoms=0.01&reflux-factor=1.5",
        {},
        async (page) => {
            const column = "--feed 0.1 --q 1 --distillate 0.8 --bottoms 0.01 --reflux-factor 1.5";
            const json = brevant(["mccabe-thiele", "--system", "Ethanol-Water", "--pressure", "760", ...column.split(" ")]);
            assert.equal(json.sentences[2], "15 theoretical stages (14.19 fractional), feed stage 12; the reboiler is stage 15");
            assert.deepEqual(await lines(page, "#results .summary"), json.sentences.slice(1));
        },
    ],
    [
        "the azeotrope sweep's words are the core's, as brevant-cli prints them, headline first",
        "#view=azeotrope&system=Ethanol-Water&pressure-range=500:760:2",
        {},
        async (page) => {
            const json = brevant(["azeotrope", "--system", "Ethanol-Water", "--pressure-range", "500:760:2"]);
            assert.deepEqual(json.sentences, ["Azeotrope at Every Pressure Between 500 and 760 mmHg"]);
            assert.deepEqual(await lines(page, "#results .summary"), json.sentences);
        },
    ],
    [
        "the azeotrope sweep states where the azeotrope enters the range, in the core's sentence, and lists the pressures without one",
        "#view=azeotrope&system=Ethanol-Water&pressure-range=150:200:2",
        {},
        async (page) => {
            const json = brevant(["azeotrope", "--system", "Ethanol-Water", "--pressure-range", "150:200:2"]);
            assert.equal(json.boundaries.length, 1);
            assert.ok((await lines(page, "#results .summary")).includes(json.boundaries[0].sentence));
            assert.deepEqual(await table_rows(page, "#results"), json.rows.map(text));
            assert.deepEqual(
                (await table_rows(page, "#results")).slice(0, 2).map((row) => row[3]),
                ["none", "none"],
            );
        },
    ],
    [
        "a diagram's numbers are in a folded table under the figure, the command's own rows",
        "#view=diagram&system=Ethanol-Water&pressure=760&points=5",
        {},
        async (page) => {
            const fold = page.locator("details.numbers");
            assert.equal(await fold.locator("table").isVisible(), false, "folded at first");
            await fold.locator("summary").click();
            const json = brevant(["diagram", "--system", "Ethanol-Water", "--pressure", "760", "--points", "5"]);
            assert.deepEqual(await fold.locator("th").allTextContents(), json.headers);
            assert.deepEqual(await table_rows(page, "details.numbers"), json.rows.map(text));
        },
    ],
    [
        "the P-x-y figure has its numbers under it too",
        "#view=pxy&system=Acetone-Methanol&temperature=50&points=7",
        {},
        async (page) => {
            await page.locator("details.numbers summary").click();
            const json = brevant(["pxy", "--system", "Acetone-Methanol", "--temperature", "50", "--points", "7"]);
            assert.deepEqual(await table_rows(page, "details.numbers"), json.rows.map(text));
        },
    ],
    [
        "the Dew view shows the dew point brevant-cli dew computes",
        "#view=dew&system=Ethanol-Water&pressure=760&unit=mmHg&composition=0.3",
        {},
        async (page) => {
            const json = brevant([
                "dew",
                "--system",
                "Ethanol-Water",
                "--pressure",
                "760",
                "--unit",
                "mmHg",
                "--composition",
                "0.3",
            ]);
            assert.deepEqual(await table_rows(page, "#results"), [text(json.values)]);
            assert.match((await lines(page, "#results .summary")).join("\n"), new RegExp(`Td \\(°C\\): ${json.values[5]}`));
            assert.equal(await page.getByLabel("Vapour Comp. (Water)", { exact: true }).inputValue(), "0.3");
        },
    ],
    [
        "a refused dew point is told beside its field",
        "#view=dew&system=Ethanol-Water&pressure=760&composition=1.5",
        {},
        async (page) => {
            assert.notEqual(await page.locator("#refusal-composition").textContent(), "");
        },
    ],
    [
        "the Lab Data view gives Herington's D and J beside the verdict, as brevant-cli lab prints them",
        fitted_lab,
        {},
        async (page) => {
            const table = execFileSync(
                cli,
                [
                    "lab",
                    "--system",
                    "Ethanol-Water",
                    "--unit",
                    "kPa",
                    "--data",
                    join(repo, "examples", "ethanol-water-101.3kPa.tsv"),
                ],
                { encoding: "utf8" },
            );
            const verdict = table.match(/^Herington area test: (.*)$/m)[1];
            assert.match(verdict, /^D = [\d.]+, J = [\d.]+; /);
            assert.ok((await lines(page, "#results .summary")).includes(`Herington's area test: ${verdict}`));
        },
    ],
    [
        "a second pressure is drawn dashed over the diagram, in lighter colours, and kept in the address",
        "#view=diagram&system=Ethanol-Water&pressure=760",
        {},
        async (page) => {
            const pale = [0xe8, 0x95, 0x8c];
            const before = await ink_of(page, pale);
            await page.getByLabel("Compare with pressure", { exact: true }).fill("200");
            await page.waitForURL(/compare-pressure=200/, { timeout: 2000 });
            const after = await ink_of(page, pale);
            assert.ok(
                after.every((ink, i) => ink > before[i] + 200),
                `${before} -> ${after} pale pixels`,
            );
            assert.ok((await lines(page, "#results .summary")).includes("Compared with 200 mmHg (dashed)"));
            await page.getByLabel("Compare with pressure", { exact: true }).fill("-5");
            assert.match((await lines(page, "#results .warning")).join("\n"), /^Warning: Not compared: /);
        },
    ],
    [
        "held axes keep the value range while the pressure moves, and come back from the address",
        "#view=diagram&system=Ethanol-Water&pressure=760",
        {},
        async (page) => {
            const held = await value_ranges(page);
            await page.getByRole("checkbox", { name: "Hold the axes" }).check();
            await page.getByLabel("Pressure", { exact: true }).fill("300");
            await page.waitForURL(/pressure=300/, { timeout: 2000 });
            assert.deepEqual(await value_ranges(page), held, "held");
            await page.reload();
            await page.waitForSelector("body[data-ready=true]", { state: "attached" });
            assert.deepEqual(await value_ranges(page), held, "from the address");
            // Held axes are the diagram's own: the P-x-y view keeps its pressure axis.
            await page.getByRole("button", { name: "P-x-y", exact: true }).click();
            await page.waitForURL(/view=pxy/, { timeout: 2000 });
            const [pxy] = await value_ranges(page);
            assert.ok(pxy[1] > 100, `the P-x-y pressure axis ends at ${pxy[1]} mmHg`);
            await page.getByRole("button", { name: "Diagram", exact: true }).click();
            assert.deepEqual(await value_ranges(page), held, "back on the diagram");
            await page.getByRole("checkbox", { name: "Hold the axes" }).uncheck();
            assert.notDeepEqual((await value_ranges(page))[1], held[1], "let go, the T axis follows the pressure");
            // A new unit lets held axes go: they were in the old one.
            await page.getByRole("checkbox", { name: "Hold the axes" }).check();
            await page.getByLabel("Pressure unit").selectOption("kPa");
            assert.equal(await page.getByRole("checkbox", { name: "Hold the axes" }).isChecked(), false);
        },
    ],
    [
        "a printed page has the figure, its caption and the unfolded table, and no navigation or buttons",
        "#view=diagram&system=Ethanol-Water&points=5",
        {},
        async (page) => {
            await page.pdf(); // prints, so the page's print handlers run
            assert.equal(await page.locator("details.numbers[open]").count(), 1);
            await page.emulateMedia({ media: "print" });
            for (const hidden of ["#views", "#form", "#downloads", "#share-link"]) {
                assert.equal(await page.locator(hidden).isVisible(), false, hidden);
            }
            for (const shown of ["#figure canvas >> nth=0", "#results .summary >> nth=0", "details.numbers table"]) {
                assert.equal(await page.locator(shown).isVisible(), true, shown);
            }
        },
    ],
    [
        "a legend shows a dot for what is drawn as dots (the azeotrope), a line for a curve",
        "#view=diagram&system=Ethanol-Water&pressure=760",
        {},
        async (page) => {
            // The azeotrope's near-black marks in the legend strip at the bottom of the T-x-y panel.
            const box = await page.$$eval("#figure canvas", ([, canvas]) => {
                const context = canvas.getContext("2d");
                const top = Math.round(canvas.height * 0.85);
                const { data, width } = context.getImageData(0, top, canvas.width, canvas.height - top);
                const xs = [];
                const ys = [];
                for (let i = 0; i < data.length; i += 4) {
                    if (data[i] < 40 && data[i + 1] < 40 && data[i + 2] < 40) {
                        xs.push((i / 4) % width);
                        ys.push(Math.floor(i / 4 / width));
                    }
                }
                return xs.length ? [Math.max(...xs) - Math.min(...xs) + 1, Math.max(...ys) - Math.min(...ys) + 1] : [0, 0];
            });
            const [width, height] = box;
            assert.ok(height >= 6 && width <= 2 * height, `the azeotrope's legend mark is ${width} x ${height} px`);
        },
    ],
];

for (const [behaviour, address, options, check] of kBehaviours) {
    test(behaviour, async () => {
        const page = typeof address === "function" ? await address() : await browser.page(address, options);
        await check(page);
        await page.context().close();
    });
}

// [term, view where it stands, the words it is marked in]
const kTerms = [
    ["q", "#view=mccabe-thiele&system=Hexane-Ethanol", "Feed quality"],
    ["Rmin", "#view=mccabe-thiele&system=Hexane-Ethanol", "minimum reflux"],
    ["MVC", "#view=diagram&system=Ethanol-Water", "more volatile"],
    ["LVC", "#view=diagram&system=Ethanol-Water", "less volatile"],
    ["Cond. Mol. Frac", "#view=point&system=Hexane-Ethanol", "condensate"],
];

test("terms are explained on focus and on hover, through aria-describedby, from one text each", async () => {
    for (const [term, address, words] of kTerms) {
        const page = await browser.page(address);
        const mark = page.locator(".term", { hasText: term }).first();
        await mark.focus();
        const tip = await page.evaluate(
            (id) => document.getElementById(id)?.textContent ?? "",
            await mark.getAttribute("aria-describedby"),
        );
        assert.match(tip, new RegExp(words, "i"), `${term}: described`);
        assert.equal(await page.locator(".term-bubble").textContent(), tip, `${term}: shown on focus`);
        assert.ok(await page.locator(".term-bubble").isVisible(), term);
        await page.locator("h1").hover();
        await page
            .locator("#figure")
            .click({ position: { x: 2, y: 2 } })
            .catch(() => undefined);
        await mark.hover();
        assert.ok(await page.locator(".term-bubble").isVisible(), `${term}: shown on hover`);
        await page.context().close();
    }
    const lab = await fitted_lab();
    for (const [term, words] of [
        ["S", "sum of squares"],
        ["Herington's area test", "Gibbs-Duhem"],
        ["D", "net area"],
        ["J", "heat of mixing"],
        ["Point test", "mean \\|Δy\\|"],
    ]) {
        const mark = lab.locator(".term", { hasText: new RegExp(`^${term}$`) }).first();
        await mark.focus();
        assert.match(await lab.locator(".term-bubble").textContent(), new RegExp(words), term);
    }
    await lab.context().close();
});
