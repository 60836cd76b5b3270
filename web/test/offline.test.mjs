// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Offline use and releases: after the first visit the page works without the network; a new
// release reaches a returning user on the next load (an open page says it is ready); an open
// page of the older release keeps loading its views after the newer one took over; two
// deployments on one host keep their own offline copies; a view that cannot be loaded says so.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { make_release } from "../release.mjs";
import { drawn_canvases, repo, site, start } from "./harness.mjs";

const kExampleText = readFileSync(join(repo, "examples", "ethanol-water-101.3kPa.tsv"), "utf8");
const folder = mkdtempSync(join(tmpdir(), "brevant-releases-"));
const root = join(folder, "host");
const first = join(folder, "first");
const second = join(folder, "second");

// A later release made from the built one: every file loaded on first use gets a new name (as
// changed code would give it) and the release a new name.
function later_release(from, to) {
    cpSync(from, to, { recursive: true });
    const renamed = readdirSync(to)
        .filter((name) => /^(app-|style-|vle-still-|chunk-|core-worker-|brevant-page-core-)/.test(name))
        .map((name) => [name, name.replace(/(\.[a-z]+)$/, "-next$1")]);
    for (const [old, now] of renamed) {
        renameSync(join(to, old), join(to, now));
    }
    for (const name of readdirSync(to).filter((file) => /\.(m?js|html)$/.test(file))) {
        let text = readFileSync(join(to, name), "utf8");
        for (const [old, now] of renamed) {
            text = text.replaceAll(old, now);
        }
        writeFileSync(join(to, name), text);
    }
    return make_release(to, "9.9.9");
}

const release_in = (dir) => readFileSync(join(dir, "index.html"), "utf8").match(/name="brevant-release" content="([^"]+)"/)?.[1];
let kFirst;
let kSecond;

// Puts a release on the host under /<path>/, as a deployment replaces the files.
function deploy(release, path) {
    rmSync(join(root, path), { recursive: true, force: true });
    cpSync(release, join(root, path), { recursive: true });
}

let browser;
before(async () => {
    cpSync(site, first, { recursive: true });
    kFirst = release_in(first);
    kSecond = later_release(first, second);
    assert.ok(kFirst && kSecond && kFirst !== kSecond, "two releases");
    browser = await start(root);
});
after(async () => {
    await browser.stop();
    rmSync(folder, { recursive: true, force: true });
});

const ready = (page) => page.waitForSelector("body[data-ready=true]", { state: "attached", timeout: 20_000 });
const release_of = (page) => page.locator('meta[name="brevant-release"]').getAttribute("content");
const controlled = (page) =>
    page.waitForFunction(() => navigator.serviceWorker.controller !== null, undefined, { timeout: 20_000 });
// A first visit's worker has settled: Chromium keeps a just-installed worker busy for a moment
// (reloaded within it, a new release waits), as a visit long before a deployment never is.
async function visited(page) {
    await controlled(page);
    await page.waitForTimeout(3000);
}

// This host's caches under a scope's path, with how many files each holds.
function caches_of(page, path) {
    return page.evaluate(async (path) => {
        const names = (await caches.keys()).filter((name) => name.includes(`/${path}/ `));
        return Object.fromEntries(
            await Promise.all(names.map(async (name) => [name, (await (await caches.open(name)).keys()).length])),
        );
    }, path);
}

// Waits until the scope under `path` keeps only `release`'s cache: the new release's worker
// installs, takes over once the browser finds the older one idle (some seconds), and drops the
// caches no open page uses.
// The test's browser is driven through DevTools, which keeps a worker from ever counting as
// idle: the scope's older worker is stopped, as a browser stops an idle one, once a newer one
// waits to take over.
async function kept_only(page, path, release) {
    const scope = `${browser.base}${path}/`;
    const wanted = [`brevant ${scope} ${release}`];
    const devtools = await page.context().newCDPSession(page);
    const versions = new Map();
    devtools.on("ServiceWorker.workerVersionUpdated", ({ versions: updated }) => {
        for (const version of updated) {
            versions.set(version.versionId, version);
        }
    });
    const scopes = new Map();
    devtools.on("ServiceWorker.workerRegistrationUpdated", ({ registrations }) => {
        for (const registration of registrations) {
            scopes.set(registration.registrationId, registration.scopeURL);
        }
    });
    await devtools.send("ServiceWorker.enable");
    const deadline = Date.now() + 120_000;
    let kept;
    while (Date.now() < deadline) {
        kept = Object.keys(await caches_of(page, path));
        if (kept.join() === wanted.join()) {
            await devtools.detach();
            return;
        }
        const ours = [...versions.values()].filter((version) => scopes.get(version.registrationId) === scope);
        const older = ours.find((version) => version.status === "activated" && version.runningStatus === "running");
        if (older && ours.some((version) => version.status === "installed")) {
            await devtools.send("ServiceWorker.stopWorker", { versionId: older.versionId });
        }
        await page.waitForTimeout(500);
    }
    await devtools.detach();
    assert.deepEqual(kept, wanted, "only the new release's cache is kept");
}

async function open(context, path) {
    const page = await context.newPage();
    await page.goto(browser.base + path);
    await ready(page);
    return page;
}

test("a reload with the network off still computes", async () => {
    deploy(first, "here");
    const page = await browser.page("here/#view=diagram&system=Ethanol-Water");
    await controlled(page);
    await page.context().setOffline(true);
    await page.reload();
    await ready(page);
    const before = await page.locator("#results").textContent();
    await page.getByLabel("Pressure", { exact: true }).fill("400");
    assert.notEqual(await page.locator("#results").textContent(), before);
    assert.match(await page.locator("#results").textContent(), /Azeotrope: x = 0\.95\d* \(Ethanol\)/);
    for (const ink of await drawn_canvases(page)) {
        assert.ok(ink > 2000);
    }
    await page.context().close();
});

test("a new release reaches a returning user on the next load, however quick the reloads", async () => {
    deploy(first, "a");
    const page = await browser.page("a/#view=diagram&system=Ethanol-Water");
    await visited(page);
    assert.equal(await release_of(page), kFirst);
    deploy(second, "a");
    for (const load of ["the next load", "a quick reload", "another quick reload"]) {
        // The new worker installs (and copies the whole release) during these loads: on a busy
        // machine a load may take longer than the driver's 30 s default, which is not what this
        // test is about; a load that never ends still fails it.
        await page.reload({ timeout: 90_000 });
        await ready(page);
        assert.equal(await release_of(page), kSecond, load);
    }
    const tab = await open(page.context(), "a/");
    assert.equal(await release_of(tab), kSecond, "a new tab");
    assert.equal(await tab.locator("#update").count(), 0, "nothing to tell in the new release");
    await kept_only(page, "a", kSecond);
    await page.context().setOffline(true);
    await page.reload();
    await ready(page);
    assert.equal(await release_of(page), kSecond, "offline, the new release");
    assert.match(await page.locator("#results").textContent(), /Azeotrope/);
    await page.context().close();
});

test("a page of the older release still loads its views after the newer release took over", async () => {
    deploy(first, "a");
    const old = await browser.page("a/#view=diagram&system=Ethanol-Water&pressure=&unit=kPa");
    await visited(old);
    deploy(second, "a");
    const other = await open(old.context(), "a/"); // looks for a new release, which takes over
    await old.locator("#update").getByRole("button", { name: "Reload" }).waitFor({ timeout: 20_000 });
    assert.equal(await release_of(old), kFirst);
    await old.getByRole("button", { name: "Lab Data", exact: true }).click();
    await old.locator("#lab-cells").fill(kExampleText);
    await old.getByRole("button", { name: "Fit", exact: true }).click();
    await old.waitForFunction(() => document.querySelectorAll("#figure canvas").length === 4, undefined, { timeout: 20_000 });
    assert.equal(await old.locator("#load-problem").count(), 0);
    assert.equal(Object.keys(await caches_of(old, "a")).length, 2, "both releases' caches while the old page is open");
    await old.close();
    await other.reload();
    await ready(other);
    assert.equal(await release_of(other), kSecond);
    await kept_only(other, "a", kSecond);
    await other.context().close();
});

test("two deployments on one host keep their own offline copies", async () => {
    deploy(first, "a");
    deploy(first, "b");
    const a = await browser.page("a/#view=diagram");
    await controlled(a);
    const b = await open(a.context(), "b/#view=diagram&system=Ethanol-Water");
    await visited(b);
    const b_caches = await caches_of(b, "b");
    assert.equal(Object.keys(b_caches).length, 1);
    assert.ok(Object.values(b_caches)[0] > 10, "every file of the release");
    deploy(second, "a");
    await a.reload();
    await ready(a);
    assert.equal(await release_of(a), kSecond);
    await kept_only(a, "a", kSecond);
    assert.deepEqual(await caches_of(b, "b"), b_caches, "the other deployment's cache as it was");
    await b.context().setOffline(true);
    await b.reload();
    await ready(b);
    assert.match(await b.locator("#results").textContent(), /Azeotrope/);
    await a.context().close();
});

test("a view whose code cannot be fetched says what happened", async () => {
    deploy(first, "a");
    const context = await browser.browser.newContext({ serviceWorkers: "block" });
    await context.route(/brevant-page-core-[0-9a-f]+\.mjs$/, (route) => route.abort());
    const page = await open(context, "a/#view=diagram");
    await page.getByRole("button", { name: "Lab Data", exact: true }).click();
    const problem = page.locator("#load-problem");
    await problem.waitFor();
    assert.match(await problem.textContent(), /^The Lab Data view could not be loaded \(.+\): .*Reload the page to try again\./);
    assert.equal(await problem.getByRole("button", { name: "Reload" }).count(), 1);
    await context.close();
});
