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
    ["#view=dew&system=Hexane-Ethanol", 0],
    ["#view=mccabe-thiele&system=Hexane-Ethanol", 1],
    ["#view=pxy&system=Ethanol-Water&temperature=70", 2],
    ["#view=azeotrope&system=Ethanol-Water&pressure-range=200:1500:13", 2],
    // The practice view shows its figure once the question before it is answered.
    ["#view=practice&system=Ethanol-Water&kind=mccabe-thiele&seed=5", 0],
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
                assert.equal(await page.locator("#work").isVisible(), false, "no calculation beside the legal text");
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

// Pixels of the ideal curves' grey (#6e6e6e) in each panel.
async function grey_ink(page) {
    return page.$$eval("#figure canvas", (canvases) =>
        canvases.map((canvas) => {
            const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
            let ink = 0;
            for (let i = 0; i < data.length; i += 4) {
                ink += Math.abs(data[i] - 110) + Math.abs(data[i + 1] - 110) + Math.abs(data[i + 2] - 110) < 12 ? 1 : 0;
            }
            return ink;
        }),
    );
}

test("the Raoult check box draws the ideal curves dashed over every panel, kept in the address", async () => {
    for (const address of ["#view=mccabe-thiele&system=Ethanol-Water", "#view=pxy&system=Acetone-Methanol&temperature=50"]) {
        const page = await browser.page(address);
        const box = page.getByRole("checkbox", { name: "Show Ideal Solution (Raoult's Law)" });
        const without = await grey_ink(page);
        await box.check();
        await page.waitForTimeout(100);
        const ideal = await grey_ink(page);
        // A curve across a panel is hundreds of pixels; an azeotrope's marker may cover a few of them.
        assert.ok(
            ideal.every((ink, i) => ink > without[i] + 200),
            `${address}: ${without} -> ${ideal} grey pixels`,
        );
        await page.waitForURL(/[#&]raoult=1(&|$)/, { timeout: 2000 });
        await page.reload();
        await page.waitForSelector("body[data-ready=true]", { state: "attached" });
        assert.equal(await page.getByRole("checkbox", { name: "Show Ideal Solution (Raoult's Law)" }).isChecked(), true, address);
        await page.context().close();
    }
    const azeotrope = await browser.page("#view=azeotrope&system=Ethanol-Water&raoult=1");
    assert.equal(await azeotrope.getByRole("checkbox").count(), 0);
    await azeotrope.context().close();
});

test("a new system on the McCabe-Thiele view proposes settings below its azeotrope and says so once", async () => {
    const page = await browser.page(
        "#view=mccabe-thiele&system=Ethanol-Water&pressure=760&unit=mmHg&feed=0.1&q=1&distillate=0.7&bottoms=0.05&reflux-factor=1.5",
    );
    const summary = () => page.$$eval("#results .summary", (lines) => lines.map((line) => line.textContent));
    assert.doesNotMatch((await summary()).join("\n"), /Proposed/, "an opened address keeps its settings");
    await page.getByLabel("System", { exact: true }).selectOption("Hexane-Ethanol");
    await page.waitForFunction(() => location.hash.includes("Hexane-Ethanol"));
    assert.deepEqual((await summary()).slice(0, 2), [
        "Hexane-Ethanol Has a Minimum-Boiling Azeotrope at x = 0.666 (58.2602 °C) at 760 mmHg",
        "Proposed xD 0.63 Below It.",
    ]);
    assert.equal(await page.getByLabel("Distillate xD", { exact: true }).inputValue(), "0.63");
    await page.waitForURL(/distillate=0\.63/, { timeout: 2000 });
    await page.getByLabel("Feed quality q", { exact: true }).fill("0.9");
    await page.waitForFunction(() => location.hash.includes("q=0.9"));
    assert.doesNotMatch((await summary()).join("\n"), /Proposed/, "said once");
    await page.context().close();
});
