// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// After the first visit the page works without the network: reloaded offline, it still
// computes and redraws.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { drawn_canvases, start } from "./harness.mjs";

let browser;
before(async () => {
  browser = await start();
});
after(async () => {
  await browser.stop();
});

test("a reload with the network off still computes", async () => {
  const page = await browser.page("#view=diagram&system=Ethanol-Water");
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  await page.context().setOffline(true);
  await page.reload();
  await page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 20_000 });
  const before = await page.locator("#results").textContent();
  await page.getByLabel("Pressure", { exact: true }).fill("400");
  assert.notEqual(await page.locator("#results").textContent(), before);
  assert.match(await page.locator("#results").textContent(), /Azeotrope .* at x = 0\.95/);
  for (const ink of await drawn_canvases(page)) {
    assert.ok(ink > 2000);
  }
  await page.context().close();
});
