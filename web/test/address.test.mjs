// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The address's fragment holds the state: it follows the inputs without a history entry per
// slider move, restores exactly, and an option that is bad input shows the core's refusal
// beside its field with nothing drawn.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { cli, drawn_canvases, repo, start } from "./harness.mjs";

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

async function inputs_of(page) {
    return page.$$eval("#form input[type=text], #form select", (fields) => fields.map((f) => `${f.id}=${f.value}`));
}

test("the address follows the inputs and restores the same state and numbers", async () => {
    const page = await browser.page("#view=diagram");
    await page.getByLabel("System", { exact: true }).selectOption("Ethanol-Water");
    await page.getByLabel("Pressure unit").selectOption("kPa");
    await page.getByLabel("Pressure", { exact: true }).fill("90.5");
    const history_before = await page.evaluate(() => history.length);
    const slider = page.getByLabel("Number of Data Points (5-100) slider");
    await slider.focus();
    for (let i = 0; i < 5; i += 1) {
        await page.keyboard.press("ArrowRight");
    }
    // The address follows within a tenth of a second, replacing the entry it has.
    await page.waitForURL(/#view=diagram&system=Ethanol-Water&pressure=90\.5&unit=kPa&points=55$/, { timeout: 2000 });
    assert.equal(await page.evaluate(() => history.length), history_before, "no history entry per slider move");
    const address = page.url();
    const shown = [await inputs_of(page), await page.locator("#results").textContent(), await drawn_canvases(page)];

    const again = await browser.page(address.slice(address.indexOf("#")));
    assert.deepEqual([await inputs_of(again), await again.locator("#results").textContent(), await drawn_canvases(again)], shown);
    await page.context().close();
    await again.context().close();
});

test("the lab view keeps its data's pressure apart from the pressure the other views share", async () => {
    const page = await browser.page("#view=diagram&system=Ethanol-Water&pressure=500&unit=kPa");
    const pressure = page.getByLabel("Pressure", { exact: true });
    await page.getByRole("button", { name: "Lab Data", exact: true }).click();
    await page.locator("#lab-cells").waitFor();
    assert.equal(await pressure.inputValue(), "", "Lab Data starts from the data's pressure column");
    assert.match(page.url(), /#view=lab&system=Ethanol-Water&pressure=&unit=kPa/);
    await page.locator("#lab-cells").fill(readFileSync(join(repo, "examples", "ethanol-water-101.3kPa.tsv"), "utf8"));
    await page.getByRole("button", { name: "Fit", exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
    await pressure.fill("101.3");
    await page.getByRole("button", { name: "Diagram", exact: true }).click();
    assert.equal(await pressure.inputValue(), "500", "the diagram gets its own pressure back");
    await page.getByRole("button", { name: "Lab Data", exact: true }).click();
    assert.equal(await pressure.inputValue(), "101.3", "and the lab view its own");
    await page.context().close();
});

test("a new unit carries the pressures over, the lab view's own too", async () => {
    const page = await browser.page("#view=azeotrope&system=Ethanol-Water&pressure=760&unit=mmHg&pressure-range=100:1500:4");
    await page.getByLabel("Pressure unit").selectOption("kPa");
    await page.waitForURL(/pressure=101\.325&unit=kPa&pressure-range=13\.3322%3A199\.984%3A4$/, { timeout: 2000 });
    await page.getByRole("button", { name: "Diagram", exact: true }).click();
    assert.equal(await page.getByLabel("Pressure", { exact: true }).inputValue(), "101.325");
    await page.getByRole("button", { name: "Lab Data", exact: true }).click();
    await page.getByLabel("Pressure", { exact: true }).fill("760");
    await page.getByLabel("Pressure unit").selectOption("atm");
    assert.equal(await page.getByLabel("Pressure", { exact: true }).inputValue(), "7.50062");
    await page.getByRole("button", { name: "Diagram", exact: true }).click();
    assert.equal(await page.getByLabel("Pressure", { exact: true }).inputValue(), "1");
    await page.context().close();
});

// [address, field beside which the refusal stands, the same command for brevant-cli]
const kRefusals = [
    [
        "#view=diagram&system=Ethanol-Water&pressure=abc",
        "pressure",
        ["diagram", "--system", "Ethanol-Water", "--pressure", "abc"],
    ],
    [
        "#view=diagram&system=Ethanol-Water&pressure=100&unit=bar",
        "pressure",
        ["diagram", "--system", "Ethanol-Water", "--pressure", "100", "--unit", "bar"],
    ],
    [
        "#view=diagram&system=Ethanol-Water&points=3",
        "points",
        ["diagram", "--system", "Ethanol-Water", "--pressure", "760", "--points", "3"],
    ],
    [
        "#view=point&system=Hexane-Ethanol&composition=1.5",
        "composition",
        ["point", "--system", "Hexane-Ethanol", "--pressure", "760", "--composition", "1.5"],
    ],
    ["#view=diagram&system=Nonsense-Pair", "system", ["diagram", "--system", "Nonsense-Pair", "--pressure", "760"]],
    [
        "#view=mccabe-thiele&system=Hexane-Ethanol&distillate=0.8",
        "distillate",
        [
            "mccabe-thiele",
            "--system",
            "Hexane-Ethanol",
            "--pressure",
            "760",
            "--feed",
            "0.1",
            "--q",
            "1",
            "--distillate",
            "0.8",
            "--bottoms",
            "0.05",
            "--reflux-factor",
            "1.5",
        ],
    ],
    // The sentence says "composition", whichever of the column's fractions it refuses.
    [
        "#view=mccabe-thiele&system=Hexane-Ethanol&feed=1.5",
        "feed",
        [
            "mccabe-thiele",
            "--system",
            "Hexane-Ethanol",
            "--pressure",
            "760",
            "--feed",
            "1.5",
            "--q",
            "1",
            "--distillate",
            "0.6",
            "--bottoms",
            "0.05",
            "--reflux-factor",
            "1.5",
        ],
    ],
    [
        "#view=mccabe-thiele&system=Hexane-Ethanol&reflux-factor=-1",
        "reflux-factor",
        [
            "mccabe-thiele",
            "--system",
            "Hexane-Ethanol",
            "--pressure",
            "760",
            "--feed",
            "0.1",
            "--q",
            "1",
            "--distillate",
            "0.6",
            "--bottoms",
            "0.05",
            "--reflux-factor",
            "-1",
        ],
    ],
    [
        "#view=azeotrope&system=Ethanol-Water&pressure-range=760:100000:4",
        "pressure-range",
        ["azeotrope", "--system", "Ethanol-Water", "--pressure-range", "760:100000:4"],
    ],
    [
        "#view=pxy&system=Hexane-Ethanol&temperature=900",
        "temperature",
        ["pxy", "--system", "Hexane-Ethanol", "--temperature", "900"],
    ],
];

test("bad options in the address show the core's refusal beside their field and draw nothing", async () => {
    for (const [address, field, args] of kRefusals) {
        const page = await browser.page(address);
        const expected = spawnSync(cli, args, { encoding: "utf8" })
            .stderr.trim()
            .replace(/^brevant-cli: /, "");
        assert.ok(expected.length > 10, `${address}: brevant-cli refuses`);
        assert.equal(await page.locator(`#refusal-${field}`).textContent(), expected, address);
        assert.deepEqual(await drawn_canvases(page), [], `${address}: nothing drawn`);
        assert.ok(await page.getByRole("button", { name: "Download CSV" }).isDisabled());
        await page.context().close();
    }
    const unknown = await browser.page("#view=nowhere&colour=red&unit=furlong");
    assert.match(
        await unknown.locator("#address-problems").textContent(),
        /unknown view "nowhere".*unknown option "colour".*unit "furlong" is not one of mmHg/,
    );
    assert.equal(await unknown.getByLabel("Pressure unit").inputValue(), "mmHg");
    assert.equal((await drawn_canvases(unknown)).length, 2, "the rest of the address is drawn");
    await unknown.context().close();
});

test("a mixture file the core refuses opens nothing and says why", async () => {
    const page = await browser.page("#view=diagram&system=Ethanol-Water");
    const drawn = await drawn_canvases(page);
    await page
        .getByLabel("Open Mixture…")
        .setInputFiles({ name: "broken.json", mimeType: "application/json", buffer: Buffer.from('{"name": "x",') });
    await page.waitForFunction(() => document.querySelector("#mixture-status")?.textContent !== "");
    assert.match(await page.locator("#refusal-system").textContent(), /broken\.json/);
    assert.match(page.url(), /system=Ethanol-Water/);
    assert.doesNotMatch(page.url(), /mixture=/);
    assert.deepEqual(await drawn_canvases(page), drawn, "the figure of the system stays");
    await page.context().close();
});

test("an opened mixture goes into the address, and that link opens it again", async () => {
    const file = join(repo, "examples", "benzene-toluene.json");
    const page = await browser.page("#view=diagram&system=Ethanol-Water");
    await page.getByLabel("Open Mixture…").setInputFiles(file);
    await page.waitForFunction(() => location.hash.includes("mixture="));
    assert.equal(new URL(page.url()).hash.match(/mixture=([^&]*)/)[1], readFileSync(file).toString("base64url"));
    const shown = await page.locator("#results").textContent();
    assert.match(shown, /No azeotrope/);
    const label = await page.$eval("#field-system", (select) => select.selectedOptions[0].textContent);

    const link = await browser.page(new URL(page.url()).hash);
    assert.equal(await link.$eval("#field-system", (select) => select.selectedOptions[0].textContent), label);
    assert.equal(await link.locator("#results").textContent(), shown);
    assert.equal((await drawn_canvases(link)).length, 2);
    await page.context().close();
    await link.context().close();

    const broken = await browser.page(`#view=diagram&mixture=${Buffer.from('{"name": 1}').toString("base64url")}`);
    assert.match(await broken.locator("#address-problems").textContent(), /mixture-in-the-address\.json/);
    assert.equal((await drawn_canvases(broken)).length, 2, "the first system instead");
    await broken.context().close();
});
