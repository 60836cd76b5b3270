// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Names a built page's release after its version and its files' contents (the service worker's
// too), so any change is a new release: the name goes into the page (a meta element the page reads) and into the service
// worker, whose cache is named by it and holds exactly the folder's files.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const kMeta = /<meta name="brevant-release" content="[^"]*">\n?/;

export function content_hash(...buffers) {
    const hash = createHash("sha256");
    for (const buffer of buffers) {
        hash.update(buffer);
    }
    return hash.digest("hex").slice(0, 10);
}

// Returns the release's name.
export function make_release(out, version) {
    const names = readdirSync(out)
        .filter((name) => name !== "sw.js")
        .sort();
    const page = readFileSync(join(out, "index.html"), "utf8").replace(kMeta, "");
    const template = readFileSync(join(here, "static", "sw.js"), "utf8");
    const contents = names.flatMap((name) => [name, name === "index.html" ? page : readFileSync(join(out, name))]);
    const release = `${version}-${content_hash(template, ...contents)}`;
    writeFileSync(
        join(out, "index.html"),
        page.replace("<head>\n", `<head>\n<meta name="brevant-release" content="${release}">\n`),
    );
    const files = JSON.stringify(["./", ...names]);
    const worker = template.replace("@RELEASE@", release).replace("@FILES@", files);
    writeFileSync(join(out, "sw.js"), worker);
    return release;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
    console.log(make_release(process.argv[2], process.argv[3] ?? "0.0.0"));
}
