// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Builds the page's static files into one folder: the bundled TypeScript (the lab view and the
// workbook library in chunks of their own, loaded on first use), the core module, the still
// picture, the manifest and a service worker that caches exactly these files.
// Usage: node build.mjs --core DIR (brevant-page-core.mjs and .wasm) --out DIR --version X
import { build, transform } from "esbuild";
import { copyFileSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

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
await build({
  entryPoints: { app: join(here, "src", "main.ts") },
  bundle: true,
  splitting: true,
  format: "esm",
  minify: true,
  target: "es2020",
  outdir: out,
  chunkNames: "chunk-[hash]",
  external: ["./brevant-page-core.mjs"],
  legalComments: "none",
  logLevel: "warning",
});
for (const name of ["index.html", "style.css", "manifest.webmanifest"]) {
  copyFileSync(join(here, "static", name), join(out, name));
}
// The core's two modules (see web/CMakeLists.txt), their glue code minified.
for (const module of ["brevant-page-core", "brevant-page-core-lite"]) {
  copyFileSync(join(core, `${module}.wasm`), join(out, `${module}.wasm`));
  const glue = await transform(readFileSync(join(core, `${module}.mjs`), "utf8"), {
    minify: true,
    format: "esm",
    target: "es2020",
    logLevel: "error",
  });
  writeFileSync(join(out, `${module}.mjs`), glue.code);
}
copyFileSync(join(here, "..", "Assets", "src", "vle-still.svg"), join(out, "vle-still.svg"));
copyFileSync(join(here, "..", "Assets", "src", "hvicon.svg"), join(out, "icon.svg"));

const files = ["./", ...readdirSync(out).filter((name) => name !== "sw.js")].sort();
const worker = readFileSync(join(here, "static", "sw.js"), "utf8")
  .replace("@VERSION@", version)
  .replace("@FILES@", JSON.stringify(files));
writeFileSync(join(out, "sw.js"), worker);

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
const first = ["index.html", "style.css", "brevant-page-core-lite.mjs", "brevant-page-core-lite.wasm", ...static_imports("app.js")];
const gzip = (name) => gzipSync(readFileSync(join(out, name)), { level: 9 }).length;
const total = first.reduce((sum, name) => sum + gzip(name), 0);
writeFileSync(join(out, "..", "web-size.txt"), `${total}\n`);
console.log(`build: ${out} (the first diagram needs ${(total / 1000).toFixed(1)} kB gzip)`);
