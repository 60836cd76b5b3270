// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// How the inputs behave while a student works: a refusal over the last good figure, typing that
// is not refused mid-number, one reflux control, focus kept on a drop-down, a link box that
// follows the state, and the lab's long fits off the page's thread.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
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

// brevant-cli's CSV for the state in the page's address.
function cli_csv(hash) {
    const params = new URLSearchParams(hash.replace(/^#/, ""));
    const args = [params.get("view")];
    for (const [name, value] of params) {
        if (name !== "view" && value !== "") {
            args.push(`--${name}`, value);
        }
    }
    return execFileSync(cli, [...args, "--format", "csv"], { encoding: "utf8" });
}

async function page_csv(page) {
    const [file] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Download CSV" }).click()]);
    return readFileSync(await file.path(), "utf8");
}

const hash_of = (page) => page.evaluate(() => location.hash);

// Remembers every sentence a field's refusal showed, however briefly.
async function record_refusals(page, field) {
    await page.evaluate((field) => {
        window.refusals_shown = [];
        const slot = document.getElementById(`refusal-${field}`);
        new MutationObserver(() => slot.textContent && window.refusals_shown.push(slot.textContent)).observe(slot, {
            childList: true,
            characterData: true,
            subtree: true,
        });
    }, field);
}

const kExampleText = readFileSync(join(repo, "examples", "ethanol-water-101.3kPa.tsv"), "utf8");
const kLab = "#view=lab&system=Ethanol-Water&pressure=&unit=kPa&alpha=0.3";

const kBehaviours = [
    {
        what: "a refused value keeps the last figure, dimmed, with the refusal over it",
        address: "#view=diagram&system=Ethanol-Water&pressure=760",
        async check(page) {
            const results = await page.locator("#results").textContent();
            await page.getByLabel("Pressure", { exact: true }).fill("abc");
            await page.locator("#outputs.stale").waitFor();
            const refusal = await page.locator("#refusal-pressure").textContent();
            assert.ok(refusal.length > 10, "the refusal beside its field");
            assert.equal(await page.locator("#stale-reason").textContent(), refusal, "and over the figure");
            assert.ok(await page.locator("#stale-reason").isVisible());
            const ink = await drawn_canvases(page);
            assert.ok(ink.length === 2 && ink.every((pixels) => pixels > 2000), "the last figure stays");
            assert.equal(await page.locator("#results").textContent(), results, "and its results");
            assert.ok(
                await page.getByRole("button", { name: "Download CSV" }).isDisabled(),
                "nothing of the old state to download",
            );
            await page.getByLabel("Pressure", { exact: true }).fill("400");
            await page.waitForFunction(() => !document.getElementById("outputs").classList.contains("stale"));
            assert.notEqual(await page.locator("#results").textContent(), results);
        },
    },
    {
        what: "a refusal about several fields stands beside the one changed last",
        address: "#view=mccabe-thiele&system=Hexane-Ethanol&feed=0.1&distillate=0.6&bottoms=0.05",
        async check(page) {
            // The feed lies outside bottoms to distillate each time: the core names the feed first,
            // the bottoms and the distillate too.
            for (const [field, label, value] of [
                ["bottoms", "Bottoms xB", "0.3"],
                ["distillate", "Distillate xD", "0.5"],
            ]) {
                await page.getByLabel(label, { exact: true }).fill(value);
                await page
                    .locator(`#refusal-${field}`)
                    .filter({ hasText: /Out of Order/ })
                    .waitFor({ timeout: 5000 });
                assert.equal(await page.locator(".refusal:not(:empty)").count(), 1, `${field}: one field marked`);
                assert.equal(await page.locator(".field.refused").getAttribute("data-field"), field);
            }
        },
    },
    {
        what: "typing waits for a pause before refusing a number on its way",
        address: "#view=point&system=Hexane-Ethanol&composition=0.5",
        async check(page) {
            await record_refusals(page, "composition");
            const field = page.getByRole("textbox", { name: /^Initial Comp\./ });
            await field.fill("");
            await field.pressSequentially("0,6", { delay: 120 });
            await page.waitForTimeout(1200);
            assert.deepEqual(await page.evaluate(() => window.refusals_shown), [], "no refusal while typing 0,6");
            assert.equal(await field.inputValue(), "0.6");
            assert.equal(await page.locator("#outputs.stale").count(), 0);
            await field.fill("");
            await field.pressSequentially("0,", { delay: 120 });
            await page.locator("#refusal-composition").filter({ hasText: /\S/ }).waitFor({ timeout: 5000 });
            assert.equal(await page.locator("#outputs.stale").count(), 1, "refused after the pause");
        },
    },
    {
        what: "the reflux is given one way, chosen: only that way is in the address and the command",
        address:
            "#view=mccabe-thiele&system=Ethanol-Water&pressure=760&unit=mmHg&feed=0.1&q=1&distillate=0.7&bottoms=0.05&reflux-factor=1.5",
        async check(page) {
            assert.equal(await page.getByLabel("Reflux ratio R", { exact: true }).count(), 0);
            assert.equal(await page.getByLabel("Reflux as a multiple of Rmin", { exact: true }).inputValue(), "1.5");
            assert.equal(await page_csv(page), cli_csv(await hash_of(page)));
            await page.getByLabel("Reflux given as").selectOption("R");
            await page.getByLabel("Reflux ratio R", { exact: true }).fill("3");
            assert.equal(await page.getByLabel("Reflux as a multiple of Rmin", { exact: true }).count(), 0);
            await page.waitForFunction(() => location.hash.includes("reflux=3"));
            const hash = await hash_of(page);
            assert.ok(!hash.includes("reflux-factor") && !hash.includes("reflux-by"), hash);
            assert.equal(await page_csv(page), cli_csv(hash));
        },
    },
    {
        what: "an older link with both reflux options opens with a choice, not a refusal",
        address:
            "#view=mccabe-thiele&system=Ethanol-Water&pressure=760&unit=mmHg&feed=0.1&q=1&distillate=0.7&bottoms=0.05&reflux-factor=1.5&reflux=4",
        async check(page) {
            const choice = page.locator("#reflux-choice");
            assert.match(await choice.textContent(), /twice, as 1\.5 × Rmin and as R = 4; 1\.5 × Rmin is used/);
            assert.equal(await page.locator(".refusal:not(:empty)").count(), 0);
            assert.equal((await drawn_canvases(page)).length > 0, true);
            assert.ok(!(await hash_of(page)).includes("reflux=4"), "the address keeps one of them");
            await choice.getByRole("button", { name: "Use R = 4 instead" }).click();
            assert.equal(await choice.count(), 0);
            assert.equal(await page.getByLabel("Reflux ratio R", { exact: true }).inputValue(), "4");
            await page.waitForFunction(() => location.hash.includes("reflux=4") && !location.hash.includes("reflux-factor"));
            assert.equal(await page_csv(page), cli_csv(await hash_of(page)));
        },
    },
    {
        what: "focus stays on a drop-down while the arrow keys go through its values",
        address: "#view=diagram&system=Acetone-Water",
        async check(page) {
            const system = page.getByLabel("System", { exact: true });
            const count = await system.locator("option").count();
            assert.ok(count >= 18, `${count} systems`);
            await system.selectOption({ index: 0 });
            await system.focus();
            const seen = [await system.inputValue()];
            for (let i = 1; i < count; i += 1) {
                await page.keyboard.press("ArrowDown");
                assert.equal(await page.evaluate(() => document.activeElement?.id), "field-system", `after ${i} steps`);
                seen.push(await system.inputValue());
            }
            assert.equal(new Set(seen).size, count, "every system in turn");
            await page.waitForFunction((key) => new URLSearchParams(location.hash.slice(1)).get("system") === key, seen.at(-1));
            const unit = page.getByLabel("Pressure unit");
            await unit.focus();
            await page.keyboard.press("ArrowDown");
            assert.equal(await unit.inputValue(), "bar");
            assert.equal(await page.evaluate(() => document.activeElement?.id), "field-unit");
        },
    },
    {
        what: "the link box follows the state once it is shown",
        address: "#view=diagram&system=Ethanol-Water&pressure=760",
        async check(page) {
            await page.getByRole("button", { name: "Show link to this state" }).click();
            const link = page.getByLabel("Link to this state");
            assert.equal(await link.inputValue(), await page.evaluate(() => location.href));
            await page.getByLabel("Pressure", { exact: true }).fill("500");
            await page.waitForFunction(() => document.getElementById("link-text").value.includes("pressure=500"));
            assert.equal(await link.inputValue(), await page.evaluate(() => location.href));
        },
    },
    {
        what: "a fit of ten thousand rows runs off the page's thread: the page answers meanwhile",
        address: kLab,
        async check(page) {
            const lines = kExampleText.split("\n");
            const rows = lines.filter((line) => /^\d/.test(line));
            const header = lines.filter((line) => !/^\d/.test(line) && line.trim() !== "");
            const many = [...header, ...Array.from({ length: Math.floor(10000 / rows.length) }, () => rows).flat()].join("\n");
            await page
                .getByLabel("Open Data…")
                .setInputFiles({ name: "many.tsv", mimeType: "text/plain", buffer: Buffer.from(many) });
            await page.waitForFunction(() => document.querySelector("#lab-cells").value.length > 0);
            await page.getByRole("button", { name: "Fit", exact: true }).click();
            await page
                .locator("#working")
                .filter({ hasText: /Working/ })
                .waitFor();
            // The longest the page's thread was away while the fit runs.
            const longest = await page.evaluate(
                () =>
                    new Promise((resolve) => {
                        let last = performance.now();
                        let most = 0;
                        const until = last + 1500;
                        const tick = () => {
                            const now = performance.now();
                            most = Math.max(most, now - last);
                            last = now;
                            if (now < until) {
                                setTimeout(tick, 0);
                            } else {
                                resolve(most);
                            }
                        };
                        setTimeout(tick, 0);
                    }),
            );
            assert.ok(longest < 1000, `the page answered within ${longest.toFixed(0)} ms`);
            await page.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4, undefined, {
                timeout: 90_000,
            });
            assert.match(await page.locator("#results").textContent(), /^Best Fit /);
            assert.equal(await page.locator("#working").textContent(), "");
        },
    },
    {
        what: "a sweep over a thousand pressures runs off the page's thread, the page busy meanwhile",
        address: "#view=azeotrope&system=Ethanol-Water&unit=mmHg&pressure-range=100:1500:10",
        async check(page) {
            await page.getByLabel("Pressure range FROM:TO:STEPS").fill("100:1500:1000");
            await page.locator("#outputs[aria-busy=true]").waitFor();
            await page.locator("#outputs[aria-busy=false]").waitFor({ timeout: 30_000 });
            const rows = await page.locator("#results table tbody tr").count();
            const csv = execFileSync(
                cli,
                [
                    "azeotrope",
                    "--system",
                    "Ethanol-Water",
                    "--unit",
                    "mmHg",
                    "--pressure-range",
                    "100:1500:1000",
                    "--format",
                    "csv",
                ],
                { encoding: "utf8" },
            );
            assert.ok(rows > 900, `${rows} rows`);
            assert.equal(await page_csv(page), csv);
        },
    },
    {
        what: "a data file over the size limit is refused before it is read",
        address: kLab,
        async check(page) {
            const buffer = Buffer.alloc(5 * 1024 * 1024, "1\t0.5\t0.5\n");
            await page.getByLabel("Open Data…").setInputFiles({ name: "huge.tsv", mimeType: "text/plain", buffer });
            const refusal = page.locator("#lab-refusal");
            await refusal.waitFor({ state: "visible" });
            assert.match(
                await refusal.textContent(),
                /^huge\.tsv: the file is larger than 4 MiB, too large for a table of lab data\.$/,
            );
            assert.equal(await page.locator("#lab-cells").inputValue(), "", "not put into the cells");
        },
    },
];

test("inputs while a student works", async (t) => {
    for (const behaviour of kBehaviours) {
        await t.test(behaviour.what, async () => {
            const page = await browser.page(behaviour.address);
            try {
                await behaviour.check(page);
            } finally {
                await page.context().close();
            }
        });
    }
});
