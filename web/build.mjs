// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Builds the page's static files into one folder: the bundled TypeScript (the lab view and the
// workbook library in chunks of their own, loaded on first use), the core module, the still
// picture, the manifest and a service worker that caches exactly these files (release.mjs).
// Every file but the page itself carries its content's hash in its name, so a page of an older
// release still finds its own after a newer one took over, and a page fetched from the network
// never picks up an older release's file of the same name.
// Usage: node build.mjs --core DIR (brevant-page-core.mjs and .wasm) --out DIR --version X
import { build, transform } from "esbuild";
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";
import { content_hash, make_release } from "./release.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const option = (name, fallback) => {
    const at = process.argv.indexOf(`--${name}`);
    return at > 0 ? process.argv[at + 1] : fallback;
};
const core = option("core", join(here, "..", "build-wasm", "web"));
const out = option("out", join(here, "..", "build", "web"));
const version = option("version", "0.0.0");

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
// The core's two modules (see web/CMakeLists.txt), their glue code minified and pointed at the
// hashed name of its WebAssembly.
const cores = {};
for (const module of ["brevant-page-core", "brevant-page-core-lite"]) {
    const wasm = readFileSync(join(core, `${module}.wasm`));
    const source = readFileSync(join(core, `${module}.mjs`), "utf8");
    const name = `${module}-${content_hash(wasm, source)}`;
    if (!source.includes(`${module}.wasm`)) {
        throw new Error(`${module}.mjs does not name ${module}.wasm`);
    }
    const glue = await transform(source.replaceAll(`${module}.wasm`, `${name}.wasm`), {
        minify: true,
        format: "esm",
        target: "es2020",
        logLevel: "error",
    });
    writeFileSync(join(out, `${name}.wasm`), wasm);
    writeFileSync(join(out, `${name}.mjs`), glue.code);
    cores[module] = `${name}.mjs`;
}
// A static file (or `bytes` made from it) copied under a name carrying its content's hash;
// returns that name.
function copy_named(from, name, bytes = readFileSync(from)) {
    const named = name.replace(/(\.[a-z]+)$/, `-${content_hash(bytes)}$1`);
    writeFileSync(join(out, named), bytes);
    return named;
}
const still = copy_named(join(here, "..", "Assets", "src", "vle-still.svg"), "vle-still.svg");
// The stylesheet minified: the first diagram loads it.
const css = await transform(readFileSync(join(here, "static", "style.css"), "utf8"), {
    loader: "css",
    minify: true,
    logLevel: "error",
});
const style = copy_named(null, "style.css", Buffer.from(css.code));
// The compound library's table and its licence, fetched when the compound picker is first used.
const compound_table = copy_named(join(here, "..", "thermo", "data", "compound-library.tsv"), "compound-library.tsv");
const compound_licence = copy_named(join(here, "..", "thermo", "data", "ChemSep-LICENSE.txt"), "ChemSep-LICENSE.txt");
const defines = {
    BREVANT_CORE_FULL: JSON.stringify(cores["brevant-page-core"]),
    BREVANT_CORE_LITE: JSON.stringify(cores["brevant-page-core-lite"]),
    BREVANT_STILL_PICTURE: JSON.stringify(still),
    BREVANT_COMPOUND_TABLE: JSON.stringify(compound_table),
};
// The core's worker, a script of its own, named by its content.
const worker = await build({
    entryPoints: { "core-worker": join(here, "src", "core_worker.ts") },
    entryNames: "[name]-[hash]",
    bundle: true,
    format: "esm",
    minify: true,
    target: "es2020",
    outdir: out,
    define: defines,
    metafile: true,
    legalComments: "none",
    logLevel: "warning",
});
const worker_file = Object.keys(worker.metafile.outputs).map((path) => path.split("/").pop())[0];
const page = await build({
    entryPoints: { app: join(here, "src", "main.ts") },
    entryNames: "[name]-[hash]",
    metafile: true,
    bundle: true,
    splitting: true,
    format: "esm",
    minify: true,
    target: "es2020",
    outdir: out,
    chunkNames: "chunk-[hash]",
    define: { ...defines, BREVANT_CORE_WORKER: JSON.stringify(worker_file) },
    legalComments: "none",
    logLevel: "warning",
});
const app = Object.entries(page.metafile.outputs)
    .find(([, output]) => output.entryPoint)[0]
    .split("/")
    .pop();
const index = readFileSync(join(here, "static", "index.html"), "utf8");
if (!index.includes('href="style.css"') || !index.includes('src="app.js"') || !index.includes('href="ChemSep-LICENSE.txt"')) {
    throw new Error("index.html does not name style.css, app.js and ChemSep-LICENSE.txt");
}
writeFileSync(
    join(out, "index.html"),
    index
        .replace('href="style.css"', `href="${style}"`)
        .replace('src="app.js"', `src="${app}"`)
        .replace('href="ChemSep-LICENSE.txt"', `href="${compound_licence}"`),
);
copyFileSync(join(here, "static", "manifest.webmanifest"), join(out, "manifest.webmanifest"));
copyFileSync(join(here, "..", "Assets", "src", "hvicon.svg"), join(out, "icon.svg"));

const release = make_release(out, version);

// What the first diagram needs, compressed as a static host sends it: the page, its static
// imports (not the chunks loaded on first use) and the core.
function static_imports(name, seen = new Set([name])) {
    const code = readFileSync(join(out, name), "utf8");
    for (const [, chunk] of code.matchAll(/from\s*"\.\/(chunk-[^"]+)"/g)) {
        if (!seen.has(chunk)) {
            seen.add(chunk);
            static_imports(chunk, seen);
        }
    }
    return seen;
}
const first = [
    "index.html",
    style,
    cores["brevant-page-core-lite"],
    cores["brevant-page-core-lite"].replace(/mjs$/, "wasm"),
    ...static_imports(app),
];
const gzip = (name) => gzipSync(readFileSync(join(out, name)), { level: 9 }).length;
const total = first.reduce((sum, name) => sum + gzip(name), 0);
writeFileSync(join(out, "..", "web-size.txt"), `${total}\n`);
console.log(`build: ${out}, release ${release} (the first diagram needs ${(total / 1000).toFixed(1)} kB gzip)`);
