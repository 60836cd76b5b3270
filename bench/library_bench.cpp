// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Speed of the library's models: a 100-point diagram of one pair with UNIFAC, modified UNIFAC
// and the library's Wilson parameters. UNIFAC's γ depend on T, so they are worked out at every
// trial temperature; the target is at most three times Wilson's time.
#include "thermo/library_mixture.hpp"
#include "thermo/library_table.hpp"
#include "thermo/vle_tables.hpp"

#include <benchmark/benchmark.h>

namespace {

const char* const kModels[] = {"wilson", "unifac", "dortmund"};

void BM_LibraryDiagram(benchmark::State& state) {
    const char* model = kModels[state.range(0)];
    const thermo::Mixture mixture =
        thermo::make_library_mixture(thermo::compound_library(), "methanol", "water", model)
            .mixture.value();
    for (auto _ : state) {
        const thermo::DiagramResult result = thermo::compute_diagram(mixture, 760, 100);
        benchmark::DoNotOptimize(result.points.data());
    }
    state.SetLabel(model);
}
BENCHMARK(BM_LibraryDiagram)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
