// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Every view draws at a laptop's and a phone's viewport without horizontal scrolling, and the
// figures give a read-out of the nearest point under the mouse and under a finger.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { drawn_canvases, kViewports, start } from "./harness.mjs";

// [view's address, panels it draws]; the point view writes on the still picture instead.
const kViews = [
  ["#view=diagram&system=Ethanol-Water", 2],
  ["#view=point&system=Hexane-Ethanol", 0],
  ["#view=mccabe-thiele&system=Hexane-Ethanol", 1],
  ["#view=pxy&system=Ethanol-Water&temperature=70", 2],
  ["#view=azeotrope&system=Ethanol-Water&pressure-range=200:1500:13", 2],
  ["#view=legal", 0],
];

let browser;
before(async () => {
  browser = await start();
});
after(async () => {
  await browser.stop();
});

for (const [name, viewport] of Object.entries(kViewports)) {
  test(`every view draws at the ${name} viewport without horizontal scrolling`, async () => {
    for (const [address, panels] of kViews) {
      const page = await browser.page(address, { viewport });
      const widths = await page.evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
      assert.ok(widths[0] <= widths[1], `${address}: page ${widths[0]} px wide in ${widths[1]} px`);
      const ink = await drawn_canvases(page);
      assert.equal(ink.length, panels, `${address}: panels`);
      for (const pixels of ink) {
        assert.ok(pixels > 2000, `${address}: a panel with only ${pixels} drawn pixels`);
      }
      if (address.includes("point")) {
        assert.equal(await page.locator("svg.still text").count(), 12);
        assert.match(await page.locator("svg.still").textContent(), /Boil\. Point: 59\.3 °C/);
      }
      if (address.includes("legal")) {
        assert.ok(await page.getByRole("heading", { name: "Legal Information" }).isVisible());
        assert.match(await page.locator("#legal").textContent(), /GPL-3\.0/);
      }
      await page.context().close();
    }
  });
}

// The read-out is drawn on the canvas: more ink near the point after the pointer came.
async function ink_after(page, act) {
  const canvas = page.locator("#figure canvas").first();
  await canvas.scrollIntoViewIfNeeded();
  const before = (await drawn_canvases(page))[0];
  const box = await canvas.boundingBox();
  await act(box.x + box.width * 0.5, box.y + box.height * 0.45);
  await page.waitForTimeout(100);
  return [before, (await drawn_canvases(page))[0]];
}

test("the figures read out the nearest point on hover and on tap", async () => {
  const mouse = await browser.page("#view=diagram&system=Ethanol-Water");
  const [plain, hovered] = await ink_after(mouse, (x, y) => mouse.mouse.move(x, y));
  assert.ok(hovered > plain + 300, `hover: ${plain} -> ${hovered} drawn pixels`);
  await mouse.context().close();

  const phone = await browser.page("#view=diagram&system=Ethanol-Water", { viewport: kViewports.phone, touch: true });
  const [untouched, tapped] = await ink_after(phone, (x, y) => phone.touchscreen.tap(x, y));
  assert.ok(tapped > untouched + 300, `tap: ${untouched} -> ${tapped} drawn pixels`);
  await phone.context().close();
});
