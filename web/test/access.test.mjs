// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Accessibility: axe-core finds no serious or critical violation on any view, and the Tab key
// reaches every control.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { join } from "node:path";
import { repo, start } from "./harness.mjs";

const axe_source = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const kViews = ["diagram", "point", "dew", "mccabe-thiele", "pxy", "azeotrope", "lab", "practice", "legal"];
const kExample = readFileSync(join(repo, "examples", "ethanol-water-101.3kPa.tsv"), "utf8");

// Each view as first opened, and the lab view once its models, tests and figures are shown.
async function opened(view) {
    const page = await browser.page(`#view=${view}${view === "lab" ? "&system=Ethanol-Water&pressure=&unit=kPa" : ""}`);
    await page.waitForTimeout(200); // the lab view's code arrives on first use
    return page;
}

async function fitted_lab() {
    const page = await opened("lab");
    await page.locator("#lab-cells").fill(kExample);
    await page.getByRole("button", { name: "Fit", exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
    return page;
}
// A practice problem with its answer boxes, verdicts, hints and figure on show.
async function solved_practice() {
    const page = await browser.page("#view=practice&system=Ethanol-Water&kind=flash&seed=42");
    await page.waitForSelector("#practice-heading:not(:empty)");
    await page.locator("#practice-question button").first().click();
    await page.getByRole("button", { name: "Check", exact: true }).click();
    await page.getByRole("button", { name: "Show Solution" }).click();
    return page;
}
// The diagram view with the compound picker open and a pair picked.
async function picker_open() {
    const page = await opened("diagram");
    await page.getByRole("button", { name: "Compounds…" }).click();
    for (const name of ["Benzene", "Cyclohexane"]) {
        await page.locator("#compound-search").fill(name);
        await page.locator("#compound-search").press("Enter");
    }
    return page;
}
const kStates = [
    ...kViews.map((view) => [view, () => opened(view)]),
    ["lab, fitted", fitted_lab],
    ["practice, solved", solved_practice],
    ["compound picker", picker_open],
];

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

test("axe-core reports no serious or critical violations on any view", async () => {
    for (const [view, open] of kStates) {
        const page = await open();
        const violations = await page.evaluate(async (source) => {
            // Evaluated by the test driver, not by a script of the page: the page's policy stays.
            (0, eval)(source);
            const result = await globalThis.axe.run(document, { resultTypes: ["violations"] });
            return result.violations
                .filter((v) => v.impact === "serious" || v.impact === "critical")
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
        }, axe_source);
        assert.deepEqual(violations, [], view);
        await page.context().close();
    }
});

test("every control of every view is labelled and reachable with the Tab key", async () => {
    for (const [view, open] of kStates) {
        const page = await open();
        const controls = await page.$$eval("button, input, select, textarea, a[href], [tabindex='0']", (all) =>
            all
                .filter((e) => e.getClientRects().length > 0 && !e.disabled)
                .map((e) => e.id || e.textContent.trim() || e.getAttribute("aria-label")),
        );
        const reached = new Set();
        // Twice round: the browser adds stops of its own (the page itself, a scrolled table).
        for (let i = 0; i < 2 * controls.length + 5; i += 1) {
            await page.keyboard.press("Tab");
            reached.add(
                await page.evaluate(() => {
                    const e = document.activeElement;
                    return e.id || e.textContent.trim() || e.getAttribute("aria-label");
                }),
            );
        }
        assert.deepEqual(
            controls.filter((c) => !reached.has(c)),
            [],
            `${view}: not reached`,
        );
        const unnamed = await page.$$eval("button, input, select, textarea", (all) =>
            all
                .filter(
                    (e) =>
                        e.getClientRects().length > 0 &&
                        !e.labels?.length &&
                        !e.getAttribute("aria-label") &&
                        !(e.tagName === "BUTTON" && e.textContent.trim()),
                )
                .map((e) => e.outerHTML.slice(0, 80)),
        );
        assert.deepEqual(unnamed, [], `${view}: controls without a label`);
        await page.context().close();
    }
});
