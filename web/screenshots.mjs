// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Retakes the pictures of the browser edition in docs/browser.md (docs/web-*.png) from build/web/ at a
// laptop's and a phone's viewport: node web/screenshots.mjs
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { kViewports, repo, start } from "./test/harness.mjs";

const kShots = [
    ["web-diagram", "#view=diagram&system=Ethanol-Water&pressure=760&unit=mmHg&points=50", "laptop"],
    ["web-point", "#view=point&system=Hexane-Ethanol&pressure=760&unit=mmHg&composition=0.5&type=volume+fraction", "laptop"],
    [
        "web-mccabe-thiele",
        "#view=mccabe-thiele&system=Ethanol-Water&pressure=760&unit=mmHg&feed=0.1&q=1&distillate=0.8&bottoms=0.01&reflux-factor=1.5&raoult=1",
        "laptop",
    ],
    ["web-diagram-phone", "#view=diagram&system=Hexane-Ethanol&pressure=760&unit=mmHg&points=50", "phone"],
    ["web-point-phone", "#view=point&system=Hexane-Ethanol&pressure=760&unit=mmHg&composition=0.5&type=volume+fraction", "phone"],
];

const browser = await start();
for (const [name, address, viewport] of kShots) {
    const page = await browser.page(address, { viewport: kViewports[viewport], touch: viewport === "phone" });
    await page.screenshot({ path: join(repo, "docs", `${name}.png`), fullPage: viewport === "phone" });
    await page.context().close();
}

// The Lab Data view with the shipped example opened and fitted.
const kExample = "ethanol-water-101.3kPa.tsv";
for (const [name, viewport] of [
    ["web-lab", "laptop"],
    ["web-lab-phone", "phone"],
]) {
    const page = await browser.page("#view=lab&system=Ethanol-Water&pressure=&unit=kPa&alpha=0.3", {
        viewport: kViewports[viewport],
        touch: viewport === "phone",
    });
    const buffer = readFileSync(join(repo, "examples", kExample));
    await page.getByLabel("Open Data…").setInputFiles({ name: kExample, mimeType: "text/plain", buffer });
    await page.waitForFunction(() => document.querySelector("#lab-cells").value.length > 0);
    await page.getByRole("button", { name: "Fit", exact: true }).click();
    await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4);
    await page.screenshot({ path: join(repo, "docs", `${name}.png`), fullPage: true });
    await page.context().close();
}
// The Practice view with a McCabe-Thiele problem: the question answered, two hints drawn and
// the answers checked.
{
    const page = await browser.page("#view=practice&system=Ethanol-Water&kind=mccabe-thiele&seed=21&unit=mmHg", {
        viewport: kViewports.laptop,
    });
    await page.waitForSelector("#practice-heading:not(:empty)");
    await page.locator("#practice-question button").first().click();
    for (let i = 0; i < 3; ++i) {
        await page.getByRole("button", { name: "Hint", exact: true }).click();
    }
    await page.locator("#practice-answer-rmin").fill("1.2");
    await page.locator("#practice-answer-stages").fill("9");
    await page.getByRole("button", { name: "Check", exact: true }).click();
    await page.screenshot({ path: join(repo, "docs", "web-practice.png"), fullPage: true });
    await page.context().close();
}
await browser.stop();
