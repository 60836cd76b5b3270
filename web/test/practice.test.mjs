// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Practice view: the page's problem is brevant-cli's for the same kind, system and seed; the
// core judges the typed answers; the log outlives a reload; the address sets the problem again.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { cli, drawn_canvases, kViewports, read_back, repo, start } from "./harness.mjs";

// [kind, system, seed]: a point read off a T-x-y, a flash, a column, a P-x-y and a yes/no answer.
const kProblems = [
    ["bubble-point", "Hexane-Ethanol", 7],
    ["flash", "Ethanol-Water", 42],
    ["mccabe-thiele", "Methanol-2-Propanol", 5],
    ["pxy", "Hexane-Ethanol", 11],
    ["azeotrope", "Ethanol-Water", 3],
];

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

function native(kind, system, seed, ...more) {
    return execFileSync(cli, ["practice", "--kind", kind, "--system", system, "--seed", String(seed), ...more], {
        encoding: "utf8",
    });
}

function address(kind, system, seed) {
    return `#view=practice&system=${system}&kind=${kind}&seed=${seed}`;
}

async function open_problem(address, options) {
    const page = await browser.page(address, options);
    await page.waitForSelector("#practice-heading:not(:empty)", { timeout: 20_000 });
    return page;
}

async function download(page, button) {
    const [file] = await Promise.all([
        page.waitForEvent("download"),
        page.getByRole("button", { name: button, exact: true }).click(),
    ]);
    return readFile(await file.path());
}

test("the page sets brevant-cli's problem and shows its solution", async () => {
    for (const [kind, system, seed] of kProblems) {
        const expected = JSON.parse(native(kind, system, seed, "--format", "json"));
        const page = await open_problem(address(kind, system, seed));
        const where = `${kind} ${system} ${seed}`;
        assert.equal(await page.locator("#practice-statement").textContent(), expected.statement, where);
        // No figure until the question is answered; then the whole construction and every value.
        assert.equal(await page.locator("#figure canvas").count(), 0, where);
        await page.locator("#practice-question button").first().click();
        // One more step at each Hint, until every step is shown.
        let steps = 0;
        for (;;) {
            await page.getByRole("button", { name: "Hint", exact: true }).click();
            const now = await page.locator("#practice-hints li").count();
            if (now === steps) {
                assert.equal(await page.locator("#practice-status").textContent(), "Every Step Is Shown.", where);
                break;
            }
            assert.equal(now, steps + 1, where);
            steps = now;
            assert.ok(steps <= 10, `${where}: hints never end`);
        }
        assert.ok(steps > 0, where);
        await page.getByRole("button", { name: "Show Solution" }).click();
        assert.equal(await page.locator("#practice-hints li").count(), steps, where);
        const lines = (await page.locator("#practice-solution-text").innerText()).split("\n");
        assert.equal(lines.length, Object.keys(expected.answers).length, where);
        Object.values(expected.answers).forEach(({ value }, i) => {
            const shown = lines[i].split(" = ")[1].split(" ")[0];
            assert.equal(typeof value === "boolean" ? shown === "yes" : Number(shown), value, `${where}: ${lines[i]}`);
        });
        assert.equal((await page.locator("#practice-hints li").count()) > 0, true, where);
        // The given values and the answers, as the core in the page prints them.
        assert.equal((await download(page, "Download CSV")).toString(), native(kind, system, seed, "--format", "csv"), where);
        assert.ok((await page.locator("#figure canvas").count()) >= 1, where);
        await page.context().close();
    }
});

test("the core's verdicts: right answers are right, a wrong one names the quantity and its direction", async () => {
    const [kind, system, seed] = ["flash", "Ethanol-Water", 42];
    const page = await open_problem(address(kind, system, seed));
    // [answers typed, status, the box whose verdict is looked at, its sentence]
    const cases = [
        [{ x: 0.154, y: 0.51, vapour_fraction: 0.578 }, "Every Answer Is Right!", "x", "x is right."],
        [{ x: 0.174, y: 0.51, vapour_fraction: 0.578 }, "Not Yet: See Beside Each Answer.", "x", "x is too high."],
        [{ x: 0.154, y: 0.49, vapour_fraction: 0.578 }, "Not Yet: See Beside Each Answer.", "y", "y is too low."],
        [{ x: 0.154, y: 0.51 }, "Not Yet: See Beside Each Answer.", "vapour_fraction", "V/F is not answered."],
    ];
    for (const [answers, status, name, sentence] of cases) {
        for (const box of ["x", "y", "vapour_fraction"]) {
            await page.locator(`#practice-answer-${box}`).fill(box in answers ? String(answers[box]) : "");
        }
        await page.getByRole("button", { name: "Check", exact: true }).click();
        assert.equal(await page.locator("#practice-status").textContent(), status);
        assert.equal(await page.locator(`[data-verdict="${name}"]`).textContent(), sentence);
        const wrong = await page.locator(".verdict.wrong").count();
        assert.equal(wrong, status === "Every Answer Is Right!" ? 0 : 1, JSON.stringify(answers));
    }
    await page.context().close();
});

test("the log outlives a reload, downloads as the core's CSV and workbook sheet, and Clear Log empties it", async () => {
    const page = await open_problem(address("bubble-point", "Hexane-Ethanol", 7));
    await page.locator("#practice-answer-temperature").fill("45");
    await page.locator("#practice-answer-y").fill("0.702");
    await page.getByRole("button", { name: "Check", exact: true }).click();
    await page.getByRole("button", { name: "Check", exact: true }).click();
    await page.reload();
    await page.waitForSelector("#practice-heading:not(:empty)", { timeout: 20_000 });
    assert.equal(
        await page.locator("#practice-log-count").textContent(),
        "1 problem (kept on this device)",
        "the same problem again is the same record",
    );
    const csv = (await download(page, "Download Log CSV")).toString();
    assert.equal(
        csv,
        "Problem,Kind,System,Seed,Unit,Given,Answers,Right,Tries,Solution shown\n" +
            "1,bubble-point,Hexane-Ethanol,7,mmHg,pressure=380 mmHg; composition=0.65,temperature=45; y=0.702,no,2,no\n",
    );
    const { cells } = read_back(await download(page, "Download Log Workbook"), "Practice Log");
    assert.deepEqual(cells["0,0"], ["Problem", true]);
    assert.deepEqual(cells["1,6"], ["temperature=45; y=0.702", false]);
    await page.getByRole("button", { name: "Clear Log" }).click();
    await page.reload();
    await page.waitForSelector("#practice-heading:not(:empty)", { timeout: 20_000 });
    // The problem on show is set again: one record, with no tries.
    assert.equal(await page.locator("#practice-log-count").textContent(), "1 problem (kept on this device)");
    assert.match((await download(page, "Download Log CSV")).toString(), /,no,0,no\n$/);
    await page.context().close();
});

test("New Problem writes its seed into the address, which sets the same problem again", async () => {
    const page = await browser.page("#view=practice&system=Ethanol-Water&kind=dew-point");
    await page.waitForSelector("#practice-new");
    assert.equal(await page.locator("#practice-statement").textContent(), "");
    assert.equal(await page.locator("#field-student").count(), 0, "no student's fields without a set");
    await page.getByRole("button", { name: "New Problem" }).click();
    await page.waitForSelector("#practice-heading:not(:empty)");
    const seed = await page.locator("#field-seed").inputValue();
    assert.match(seed, /^\d+$/);
    assert.match(page.url(), new RegExp(`seed=${seed}`));
    const statement = await page.locator("#practice-statement").textContent();
    assert.equal(statement, JSON.parse(native("dew-point", "Ethanol-Water", seed, "--format", "json")).statement);
    const again = await open_problem(new URL(page.url()).hash);
    assert.equal(await again.locator("#practice-statement").textContent(), statement);
    // Surprise Me: the kind, system and seed the core picks, in the address, are brevant-cli's problem.
    await again.getByRole("button", { name: "Surprise Me" }).click();
    await again.waitForFunction((before) => document.querySelector("#practice-statement")?.textContent !== before, statement);
    const picked = new URLSearchParams(new URL(again.url()).hash.slice(1));
    assert.equal(
        await again.locator("#practice-statement").textContent(),
        JSON.parse(native(picked.get("kind"), picked.get("system"), picked.get("seed"), "--format", "json")).statement,
    );
    await page.context().close();
    await again.context().close();
});

test("on a phone the inputs, the answer boxes and the figure fit without horizontal scrolling", async () => {
    const page = await open_problem(address("mccabe-thiele", "Methanol-2-Propanol", 5), {
        viewport: kViewports.phone,
        touch: true,
    });
    await page.locator("#practice-question button").first().tap();
    await page.getByRole("button", { name: "Show Solution" }).tap();
    const [width, inner] = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
    assert.ok(width <= inner, `page ${width} px wide in ${inner} px`);
    const box = await page.locator("#practice-answer-rmin").boundingBox();
    assert.ok(box.x >= 0 && box.x + box.width <= inner, "the answer box in sight");
    const ink = await drawn_canvases(page);
    assert.equal(ink.length, 1);
    assert.ok(ink[0] > 2000, `a figure with only ${ink[0]} drawn pixels`);
    await page.context().close();
});

test("an exercise set travels in the link, and the student's number seeds their problems as brevant-cli's", async () => {
    const file = join(repo, "examples", "exercise-set-week5.json");
    const set = readFileSync(file).toString("base64url");
    const sheet = JSON.parse(
        execFileSync(cli, ["practice", "--set", file, "--student", "s1001", "--format", "json"], { encoding: "utf8" }),
    );
    const expected = sheet.problems[1];
    const page = await open_problem(`#view=practice&set=${set}&student=s1001&problem=2`);
    assert.equal(await page.locator("#practice-statement").textContent(), expected.statement);
    assert.equal(await page.locator("#practice-set").textContent(), `${sheet.title}: problem 2 of ${sheet.problems.length}`);
    // The set names the kinds and systems: only the student's fields are asked for.
    assert.deepEqual(await page.locator("#form input, #form select").evaluateAll((fields) => fields.map((field) => field.id)), [
        "field-student",
        "field-problem",
    ]);
    // The set's own tolerances and numbers judge the answers.
    for (const [name, { value }] of Object.entries(expected.answers)) {
        await page.locator(`#practice-answer-${name}`).fill(String(value));
    }
    await page.getByRole("button", { name: "Check", exact: true }).click();
    assert.equal(await page.locator("#practice-status").textContent(), "Every Answer Is Right!");
    // Another student, other numbers.
    await page.locator("#field-student").fill("s1002");
    await page.waitForFunction(
        (before) => document.querySelector("#practice-statement")?.textContent !== before,
        expected.statement,
    );
    const other = JSON.parse(
        execFileSync(cli, ["practice", "--set", file, "--student", "s1002", "--format", "json"], { encoding: "utf8" }),
    ).problems[1];
    assert.equal(await page.locator("#practice-statement").textContent(), other.statement);
    // A set with a bad field, opened by the teacher: the core's sentence names the file and field.
    const bad = JSON.parse(readFileSync(file, "utf8"));
    bad.ranges.pressure = [110, 90];
    await page
        .getByLabel("Open Exercise Set…")
        .setInputFiles({ name: "week5-bad.json", mimeType: "application/json", buffer: Buffer.from(JSON.stringify(bad)) });
    await page.waitForFunction(() => document.querySelector("#practice-status")?.textContent?.includes("week5-bad.json"));
    assert.equal(
        await page.locator("#practice-status").textContent(),
        "week5-bad.json: ranges.pressure: the lowest value comes first, found [110,90].",
    );
    assert.equal(await page.locator("#practice-statement").textContent(), "");
    await page.context().close();
});
