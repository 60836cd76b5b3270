// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// brevant-cli's commands in process, as the browser page runs them in its module: the native
// side of the page's ratios in bench/web_bench.mjs (a process start would swamp them).
#include "cli/cli_app.hpp"

#include <benchmark/benchmark.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

void run_command(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (cli::run(args, out, err) != cli::kExitOk) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        benchmark::DoNotOptimize(out.str().data());
    }
}

void BM_DiagramCommand(benchmark::State& state) {
    run_command(state, {"diagram", "--system", "Ethanol-Water", "--pressure", "760", "--points",
                        "100", "--format", "csv"});
}
BENCHMARK(BM_DiagramCommand)->Unit(benchmark::kMillisecond);

// The four fits and both tests on the shipped example, its file read and parsed each time.
void BM_LabCommand(benchmark::State& state) {
    run_command(state,
                {"lab", "--system", "Ethanol-Water", "--data",
                 BREVANT_SOURCE_DIR "/examples/ethanol-water-101.3kPa.tsv", "--format", "csv"});
}
BENCHMARK(BM_LabCommand)->Unit(benchmark::kMillisecond);

} // namespace
