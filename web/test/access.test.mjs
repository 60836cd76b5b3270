// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Accessibility: axe-core finds no serious or critical violation on any view, and the Tab key
// reaches every control.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { after, before, test } from "node:test";
import { start } from "./harness.mjs";

const axe_source = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const kViews = ["diagram", "point", "mccabe-thiele", "pxy", "azeotrope", "lab", "legal"];

let browser;
before(async () => {
  browser = await start();
});
after(async () => {
  await browser.stop();
});

test("axe-core reports no serious or critical violations on any view", async () => {
  for (const view of kViews) {
    const page = await browser.page(`#view=${view}`);
    await page.waitForTimeout(200); // the lab view's code arrives on first use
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
  for (const view of kViews) {
    const page = await browser.page(`#view=${view}`);
    await page.waitForTimeout(200);
    const controls = await page.$$eval("button, input, select, textarea, a[href], [tabindex='0']", (all) =>
      all.filter((e) => e.getClientRects().length > 0 && !e.disabled).map((e) => e.id || e.textContent.trim() || e.getAttribute("aria-label")),
    );
    const reached = new Set();
    for (let i = 0; i < controls.length + 5; i += 1) {
      await page.keyboard.press("Tab");
      reached.add(await page.evaluate(() => {
        const e = document.activeElement;
        return e.id || e.textContent.trim() || e.getAttribute("aria-label");
      }));
    }
    assert.deepEqual(controls.filter((c) => !reached.has(c)), [], `${view}: not reached`);
    const unnamed = await page.$$eval("button, input, select, textarea", (all) =>
      all.filter((e) => e.getClientRects().length > 0 && !e.labels?.length && !e.getAttribute("aria-label") && !(e.tagName === "BUTTON" && e.textContent.trim())).map((e) => e.outerHTML.slice(0, 80)),
    );
    assert.deepEqual(unnamed, [], `${view}: controls without a label`);
    await page.context().close();
  }
});
