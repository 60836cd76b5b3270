// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Speed of the thermodynamic core: the computation of a whole diagram run and of a point run.
#include "thermo/component_data.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/mixture.hpp"
#include "thermo/phys_properties.hpp"
#include "thermo/vle_tables.hpp"

#include <benchmark/benchmark.h>

namespace {

const std::string kSystem = "Ethanol-Water";

void BM_Diagram(benchmark::State& state) {
    const int N = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const thermo::DiagramResult result = thermo::compute_diagram(kSystem, 760, N);
        benchmark::DoNotOptimize(result.points.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_Diagram)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same diagram for a user's own Wilson mixture holding the built-in pair's constants, built
// from plain values: the record and the model interface must cost nothing measurable.
thermo::Mixture own_mixture() {
    const thermo::SystemPara& sys = thermo::system_dict.at(kSystem);
    const thermo::Pair density =
        thermo::Phys_properties(thermo::kFeedTemperature, kSystem).LiqDensity();
    auto component = [](const std::string& name, double density_25) {
        const thermo::ComponentPara& para = thermo::component_dict.at(name);
        return thermo::Component{"Own " + name,
                                 para.Pvap,
                                 para.MW,
                                 density_25,
                                 thermo::critical_temperature_dict.at(name),
                                 para.Tb,
                                 std::nullopt};
    };
    const thermo::ActivityModel wilson{thermo::ModelKind::Wilson,
                                       {sys.Wilson[0], sys.Wilson[1], 0}};
    return thermo::make_mixture("Own " + kSystem, component(sys.MVC, density.first),
                                component(sys.LVC, density.second), wilson)
        .mixture.value();
}

void BM_DiagramOwnMixture(benchmark::State& state) {
    const int N = static_cast<int>(state.range(0));
    const thermo::Mixture mixture = own_mixture();
    for (auto _ : state) {
        const thermo::DiagramResult result = thermo::compute_diagram(mixture, 760, N);
        benchmark::DoNotOptimize(result.points.data());
    }
    state.SetItemsProcessed(state.iterations() * N);
}
BENCHMARK(BM_DiagramOwnMixture)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_PointChain(benchmark::State& state) {
    for (auto _ : state) {
        const thermo::PointResult result =
            thermo::compute_point(kSystem, "Water", 760, 0.5, "volume fraction");
        benchmark::DoNotOptimize(result.y);
    }
}
BENCHMARK(BM_PointChain)->Unit(benchmark::kMicrosecond);

// One residual evaluation, for comparing a diagram with (evaluations x this cost).
void BM_ResidualEvaluation(benchmark::State& state) {
    const thermo::Mixture& records = thermo::resolve_system(kSystem);
    const auto gammas = thermo::gammas(records.model, 0.5, 80);
    double T = 80;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        const double residual =
            760 - (thermo::antoine_pressure(records.mvc, T) * 0.5 * gammas.first +
                   thermo::antoine_pressure(records.lvc, T) * 0.5 * gammas.second);
        benchmark::DoNotOptimize(residual);
    }
}
BENCHMARK(BM_ResidualEvaluation);

// Residual evaluations per solve over a 100-point diagram (both passes).
void BM_EvaluationsPerSolve(benchmark::State& state) {
    const thermo::Mixture& records = thermo::resolve_system(kSystem);
    double evaluations = 0;
    int solves = 0;
    for (auto _ : state) {
        evaluations = 0;
        solves = 0;
        for (double x : thermo::diagram_grid(100)) {
            const double To = records.mvc.Tb * x + records.lvc.Tb * (1 - x);
            evaluations += thermo::EquilibriumXY_checked(x, 760, To, kSystem).nfev;
            evaluations += thermo::BP_checked(x, 760, To, kSystem).nfev;
            solves += 2;
        }
    }
    state.counters["evaluations_per_solve"] = evaluations / solves;
}
BENCHMARK(BM_EvaluationsPerSolve)->Iterations(20)->Unit(benchmark::kMicrosecond);

} // namespace
