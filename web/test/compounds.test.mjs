// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The compound picker: a library pair in the address opens as a mixture whose downloads are
// brevant-cli's, the picker works by keyboard, a refusal is the core's sentence, and the first
// diagram does without the compound table.
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { cli, start } from "./harness.mjs";

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

const pair = ["--compound", "Benzene", "--compound", "Cyclohexane", "--model", "unifac"];

test("a library pair in the address opens, keeps the short address, and downloads brevant-cli's CSV", async () => {
    const page = await browser.page("#view=diagram&compound=Benzene&compound=Cyclohexane&model=unifac");
    assert.equal(await page.textContent("#address-problems"), "");
    await page.waitForFunction(() => !document.getElementById("download-csv").disabled);
    const [file] = await Promise.all([
        page.waitForEvent("download"),
        page.getByRole("button", { name: "Download CSV", exact: true }).click(),
    ]);
    const csv = readFileSync(await file.path(), "utf8");
    assert.equal(
        csv,
        execFileSync(cli, ["diagram", ...pair, "--pressure", "760", "--points", "50", "--format", "csv"], { encoding: "utf8" }),
    );
    const hash = await page.evaluate(() => decodeURIComponent(location.hash));
    assert.match(hash, /compound=Benzene&compound=Cyclohexane&model=unifac/);
    assert.doesNotMatch(hash, /mixture=/);
});

test("the picker by keyboard: two compounds picked, the pair used, its azeotrope shown", async () => {
    const page = await browser.page("#view=diagram");
    await page.getByRole("button", { name: "Compounds…" }).press("Enter");
    const search = page.locator("#compound-search");
    await search.waitFor();
    await search.pressSequentially("benz");
    await search.press("Enter");
    await search.pressSequentially("cyclohexane");
    await search.press("Enter");
    assert.equal(await page.textContent("#compound-pair"), "Compounds: Benzene + Cyclohexane");
    assert.deepEqual(await page.$$eval("#compound-model option", (options) => options.map((o) => o.value)), [
        "unifac",
        "dortmund",
    ]);
    assert.equal(await page.textContent("#compound-source"), "UNIFAC, ChemSep 8.32");
    await page.keyboard.press("Tab"); // the list
    await page.keyboard.press("Tab"); // the model
    await page.keyboard.press("ArrowDown"); // modified UNIFAC (Dortmund)
    assert.equal(await page.textContent("#compound-source"), "modified UNIFAC (Dortmund 2016), ChemSep 8.32");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter"); // Use these
    await page.waitForFunction(() => location.hash.includes("model=dortmund"));
    const json = JSON.parse(
        execFileSync(
            cli,
            [
                "diagram",
                "--compound",
                "Benzene",
                "--compound",
                "Cyclohexane",
                "--model",
                "dortmund",
                "--pressure",
                "760",
                "--points",
                "50",
                "--format",
                "json",
            ],
            { encoding: "utf8" },
        ),
    );
    const [sentence] = json.azeotrope_sentences;
    assert.match(sentence, /^Azeotrope: x = 0\.\d{4} \(\w+\), [\d.]+ °C, minimum-boiling$/);
    await page.waitForFunction((words) => document.getElementById("results").textContent.includes(words), sentence);
});

test("an unknown compound in the address is refused with the core's sentence", async () => {
    const page = await browser.page("#view=diagram&compound=Benzine&compound=Cyclohexane&model=unifac");
    const refused = spawnSync(cli, ["mixture", "--compound", "Benzine", "--compound", "Cyclohexane", "--model", "unifac"], {
        encoding: "utf8",
    });
    const sentence = refused.stderr.trim().replace(/^brevant-cli: /, "");
    assert.match(sentence, /Benzine/);
    assert.equal(await page.textContent("#address-problems"), `Not used from the address: ${sentence}`);
});

test("the first diagram does not fetch the compound table; the picker's first use does", async () => {
    const context = await browser.browser.newContext();
    const page = await context.newPage();
    const asked = [];
    page.on("request", (request) => asked.push(new URL(request.url()).pathname));
    await page.goto(browser.base + "#view=diagram&system=Ethanol-Water");
    await page.waitForSelector("body[data-ready=true]", { state: "attached" });
    await page.waitForFunction(() => !document.getElementById("download-csv").disabled);
    const table = (name) => /compound-library.*\.tsv$/.test(name);
    assert.deepEqual(asked.filter(table), []);
    await page.getByRole("button", { name: "Compounds…" }).click();
    await page.locator("#compound-search").waitFor();
    assert.equal(asked.filter(table).length, 1);
    await context.close();
});

test("a compound table that cannot be fetched is named in a sentence", async () => {
    const context = await browser.browser.newContext({ serviceWorkers: "block" });
    await context.route(/compound-library.*\.tsv$/, (route) => route.fulfill({ status: 404, body: "" }));
    const page = await context.newPage();
    await page.goto(browser.base + "#view=diagram");
    await page.waitForSelector("body[data-ready=true]", { state: "attached" });
    await page.getByRole("button", { name: "Compounds…" }).click();
    await page.waitForSelector("#load-problem");
    assert.match(
        await page.textContent("#load-problem"),
        /^The compound library could not be loaded \(compound-library-[0-9a-f]+\.tsv: HTTP 404\)/,
    );
    assert.equal(await page.isHidden("#compound-picker"), true);
    await context.close();
});

test("the legal view credits the compound data and links its licence text", async () => {
    const page = await browser.page("#view=legal");
    const credit = page.locator("#legal li", { hasText: "ChemSep 8.32" });
    assert.match(await credit.textContent(), /Copyright \(c\) Harry Kooijman and Ross Taylor \(2021\), Artistic License 2\.0/);
    const licence = await page.request.get(new URL(await credit.locator("a").getAttribute("href"), page.url()).href);
    assert.equal(await licence.text(), readFileSync(new URL("../../thermo/data/ChemSep-LICENSE.txt", import.meta.url), "utf8"));
});
