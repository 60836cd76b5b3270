// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Speed of the thermodynamic core: the computation of a whole diagram run and of a point run,
// and the four fits of a lab data set.
#include "tests/thermo/lab_data_support.hpp"
#include "thermo/component_data.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/lab_fit.hpp"
#include "thermo/mixture.hpp"
#include "thermo/model_bubble.hpp"
#include "thermo/phys_properties.hpp"
#include "thermo/vle_tables.hpp"

#include <benchmark/benchmark.h>
#include <cmath>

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

// The shipped example, examples/ethanol-water-101.3kPa.tsv, as the fit tests use it.
thermo::LabPoints lab_example() {
    return lab_test::ethanol_water_example();
}

// 34 points of the built-in ethanol-water Wilson model at 760 mmHg with a fixed scatter of up
// to 0.05 K and 0.003 in y; bench/python_lab_fit.py makes the same set.
thermo::LabPoints lab_34_points(const thermo::Mixture& mixture) {
    const thermo::ActivityModel& wilson = mixture.model;
    const thermo::GammaFunction gammas = [&wilson](double x1, double T) {
        return thermo::gammas(wilson, x1, T);
    };
    thermo::LabPoints data;
    data.P = 760;
    for (int i = 0; i < 34; ++i) {
        const double x = 0.02 + 0.96 * i / 33;
        const auto bubble = thermo::model_bubble_point(gammas, x, 760, 80, mixture);
        data.T_celsius.push_back(bubble.value.T + 0.05 * std::sin(1.7 * i + 0.3));
        data.x.push_back(x);
        data.y.push_back(bubble.value.xy.y + 0.003 * std::cos(2.3 * i));
    }
    return data;
}

// Wilson, NRTL, van Laar and Margules fitted to one data set, each from its grid of starts.
void BM_LabFit(benchmark::State& state) {
    const thermo::Mixture& mixture = thermo::resolve_system(kSystem);
    const thermo::LabPoints data = state.range(0) == 21 ? lab_example() : lab_34_points(mixture);
    int evaluations = 0;
    for (auto _ : state) {
        evaluations = 0;
        for (thermo::ModelKind kind : thermo::kFitModels) {
            const thermo::LabFit fit = thermo::fit_lab_model(kind, data, mixture);
            if (!fit.ok) {
                state.SkipWithError(fit.reason.c_str());
                return;
            }
            evaluations += fit.evaluations;
            benchmark::DoNotOptimize(fit.parameters.data());
        }
    }
    state.counters["residual_vectors"] = evaluations;
}
BENCHMARK(BM_LabFit)->Arg(21)->Arg(34)->Unit(benchmark::kMillisecond);

} // namespace
