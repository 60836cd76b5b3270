// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The browser edition's speed, measured in Debian's Chromium on the built page (build/web/):
// - a slider move on a 100-point diagram: the core's command, both panels updated and drawn,
//   from the input event to the end of the redraw (one frame is 16.7 ms);
// - the core's diagram command alone (the fastest of 200 runs), against the same command run in
//   process natively (bench/cli_bench.cpp);
// - the lab command (four fits and both tests) on the shipped example, the same way.
// Usage: node bench/web_bench.mjs [build/web] [build/bin/brevant-cli-bench]
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "../web/node_modules/playwright-core/index.mjs";
import { serve } from "../web/serve.mjs";

const repo = join(dirname(fileURLToPath(import.meta.url)), "..");
const site = process.argv[2] ?? join(repo, "build", "web");
const bench = process.argv[3] ?? join(repo, "build", "bin", "brevant-cli-bench");
const example = join(repo, "examples", "ethanol-water-101.3kPa.tsv");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const p95 = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.95)];

// Milliseconds per native command, in process (build/bin/brevant-cli-bench, bench/cli_bench.cpp):
// CPU time, which the other work on a shared machine does not inflate.
function native_ms() {
  const report = JSON.parse(
    execFileSync(bench, ["--benchmark_format=json", "--benchmark_repetitions=3", "--benchmark_report_aggregates_only=true"]),
  );
  const median = (name) => {
    const row = report.benchmarks.find((b) => b.run_name === name && b.aggregate_name === "median");
    return row.cpu_time * { ms: 1, us: 1e-3, ns: 1e-6 }[row.time_unit];
  };
  return { diagram: median("BM_DiagramCommand"), lab: median("BM_LabCommand") };
}

const server = await serve(site, 0);
const browser = await chromium.launch({
  executablePath: "/usr/bin/chromium",
  args: ["--no-sandbox", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const page = await browser.newPage({ viewport: { width: 1366, height: 768 } });
const load_start = Date.now();
await page.goto(`http://127.0.0.1:${server.address().port}/#view=diagram&system=Ethanol-Water&points=100`);
await page.waitForSelector("body[data-ready=true]", { state: "attached" });
const load_ms = Date.now() - load_start;

// The page computes and draws inside the input event's handler, so its duration is the
// whole redraw. The first 100 moves warm the JavaScript engine up; 500 are measured.
const frames = await page.evaluate(() => {
  const slider = document.querySelector('input[aria-label="Pressure slider"]');
  const times = [];
  for (let i = 0; i < 600; i += 1) {
    slider.value = String(300 + (i % 60) * 15);
    const start = performance.now();
    slider.dispatchEvent(new Event("input"));
    times.push(performance.now() - start);
  }
  return times;
});

const core_args = ["diagram", "--system", "Ethanol-Water", "--pressure", "760", "--points", "100", "--format", "csv"];
const lab_args = ["lab", "--system", "Ethanol-Water", "--data", "/in/bench/example.tsv", "--format", "csv"];
const in_page = await page.evaluate(
  async ({ core_args, lab_args, data }) => {
    const core = await import(new URL("brevant-page-core.mjs", document.baseURI).href).then((m) => m.default());
    core.FS.mkdir("/in");
    core.FS.mkdir("/in/bench");
    core.FS.writeFile("/in/bench/example.tsv", data);
    const run = (args) => {
      const list = new core.StringList();
      args.forEach((arg) => list.push_back(arg));
      const outcome = core.runCommand(list);
      list.delete();
      return outcome;
    };
    // The fastest of `runs` runs: the one the shared machine disturbed least.
    const time = (args, runs) => {
      let fastest = Infinity;
      for (let i = 0; i < runs; i += 1) {
        const start = performance.now();
        run(args);
        fastest = Math.min(fastest, performance.now() - start);
      }
      return fastest;
    };
    run(core_args);
    const lab_ok = run(lab_args).code === 0;
    return { diagram: time(core_args, 200), lab: lab_ok ? time(lab_args, 20) : null, lab_refusal: lab_ok ? "" : run(lab_args).err };
  },
  { core_args, lab_args, data: readFileSync(example, "utf8") },
);
await browser.close();
server.close();

const native = native_ms();
console.log(`page load to first diagram: ${load_ms} ms`);
const [warming, warm] = [frames.slice(0, 100), frames.slice(100)];
console.log(`slider move, 100-point diagram recomputed and redrawn: median ${median(warm).toFixed(2)} ms, p95 ${p95(warm).toFixed(2)} ms (one frame: 16.7 ms)`);
console.log(`  its first 100 moves, while the engine warms up: median ${median(warming).toFixed(2)} ms, p95 ${p95(warming).toFixed(2)} ms`);
console.log(`diagram command (100 points, CSV): page ${in_page.diagram.toFixed(3)} ms, native ${native.diagram.toFixed(3)} ms, ratio ${(in_page.diagram / native.diagram).toFixed(2)}`);
if (in_page.lab !== null) {
  console.log(`lab command (four fits, both tests): page ${in_page.lab.toFixed(2)} ms, native ${native.lab.toFixed(2)} ms, ratio ${(in_page.lab / native.lab).toFixed(2)}`);
} else {
  console.log(`lab command: not in this build of the core (${in_page.lab_refusal.trim()})`);
}
