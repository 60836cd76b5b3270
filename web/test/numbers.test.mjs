// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's "Download CSV" holds the bytes brevant-cli prints with --format csv for the same
// options, for several systems, pressures, units and views.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { after, before, test } from "node:test";
import { join } from "node:path";
import { cli, repo, start } from "./harness.mjs";

// An own mixture travels in the address as its file's bytes; brevant-cli reads the same file.
const kMixture = join(repo, "examples", "acetone-chloroform.json");
const kMixtureOption = `mixture=${readFileSync(kMixture).toString("base64url")}`;

const kCases = [
    ["diagram", "system=Ethanol-Water&pressure=760&unit=mmHg&points=50"],
    ["diagram", "system=Hexane-Ethanol&pressure=101.325&unit=kPa&points=100"],
    ["diagram", "system=Methanol-Ethyl+Acetate&pressure=0.5&unit=bar&points=7"],
    ["point", "system=Hexane-Ethanol&pressure=1.37&unit=atm&composition=0.3&type=mole+fraction"],
    ["point", "system=Acetone-Methanol&pressure=14.7&unit=psi&composition=0.25&type=volume+fraction"],
    ["mccabe-thiele", "system=Ethanol-Water&pressure=760&unit=mmHg&feed=0.1&q=1&distillate=0.8&bottoms=0.01&reflux-factor=1.5"],
    ["mccabe-thiele", "system=Methanol-2-Propanol&pressure=1013&unit=mbar&feed=0.4&q=0.5&distillate=0.95&bottoms=0.05&reflux=4"],
    ["pxy", "system=1-Propanol-Water&temperature=80&unit=kPa&points=21"],
    ["azeotrope", "system=Ethanol-Water&pressure=760&unit=mmHg"],
    ["azeotrope", "system=Ethanol-Water&unit=mmHg&pressure-range=200:1500:13"],
    ["diagram", `${kMixtureOption}&pressure=101.3&unit=kPa&points=30`],
    ["point", `${kMixtureOption}&pressure=760&unit=mmHg&composition=0.4&type=mass+fraction`],
];

// The command line of a view's options, as a user would type them.
function cli_args(view, options) {
    const args = [view];
    for (const [name, value] of new URLSearchParams(options)) {
        args.push(...(name === "mixture" ? ["--mixture", kMixture] : [`--${name}`, value]));
    }
    return [...args, "--format", "csv"];
}

let browser;
before(async () => {
    browser = await start();
});
after(async () => {
    await browser.stop();
});

test("Download CSV equals brevant-cli's CSV byte for byte", async () => {
    for (const [view, options] of kCases) {
        const page = await browser.page(`#view=${view}&${options}`);
        const [download] = await Promise.all([
            page.waitForEvent("download"),
            page.getByRole("button", { name: "Download CSV", exact: true }).click(),
        ]);
        const bytes = readFileSync(await download.path());
        const expected = execFileSync(cli, cli_args(view, options));
        assert.ok(expected.length > 40, `${view} ${options}: brevant-cli printed a table`);
        assert.equal(bytes.toString("utf8"), expected.toString("utf8"), `${view} ${options}`);
        await page.close();
    }
});
