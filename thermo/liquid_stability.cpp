// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "liquid_stability.hpp"

#include "bracketing.hpp"
#include "library_models.hpp"
#include "numbers.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace thermo {

namespace {

constexpr int kScanSteps = 400;
constexpr double kSlopeStep = 1e-6;
constexpr double kEdgeTolerance = 1e-9;
constexpr int kRangeTemperatures = 5;
constexpr double kNormalPressure = 760;

double log_gamma_ratio(const GammaFunction& gammas, double x, double T) {
    const auto [gamma1, gamma2] = gammas(x, T);
    return std::log(gamma1) - std::log(gamma2);
}

bool unstable(const GammaFunction& gammas, double x, double T) {
    // Also a curvature that is not a number: a model that fails there has no result either.
    return !(mixing_curvature(gammas, x, T) > 0);
}

// The edge between a stable x and an unstable one, refined by bisection.
double split_edge(const GammaFunction& gammas, double T, double stable_x, double unstable_x) {
    const auto instability = [&](double x) { return unstable(gammas, x, T) ? 1.0 : -1.0; };
    const bool rising = stable_x < unstable_x;
    return bisect(instability, std::min(stable_x, unstable_x), std::max(stable_x, unstable_x),
                  rising, kEdgeTolerance);
}

// Whether the model's γ differ between the two temperatures. No model here has γ depending on T
// (activity_model.hpp), so one scan decides for the whole range and the run pays for one.
bool varies_with_T(const ActivityModel& model, double T_low, double T_high) {
    for (const double x : {0.25, 0.5, 0.75}) {
        if (gammas(model, x, T_low) != gammas(model, x, T_high)) {
            return true;
        }
    }
    return false;
}

// Models whose liquid provably stays one phase, so no scan is needed. Ideal: the curvature is
// 1/(x x2). Wilson with a = x1 + Λ12 x2, b = x2 + Λ21 x1: ΔG_mix/RT = x1 ln(x1/a) + x2 ln(x2/b),
// whose curvature Λ12²/(x1 a²) + Λ21²/(x2 b²) is positive for every finite Λ12, Λ21 > 0, at
// every T when the Λ depend on T.
bool never_splits(const ActivityModel& model) {
    if (model.varying) {
        return model.varying->stays_one_liquid();
    }
    const auto positive = [](double lambda) { return std::isfinite(lambda) && lambda > 0; };
    return model.kind == ModelKind::Ideal ||
           (model.kind == ModelKind::Wilson && positive(model.parameters[0]) &&
            positive(model.parameters[1]));
}

double range_temperature(double T_low, double T_high, int k) {
    return T_low + (T_high - T_low) * k / (kRangeTemperatures - 1);
}

} // namespace

double mixing_curvature(const GammaFunction& gammas, double x, double T_celsius) {
    const double h = std::min({kSlopeStep, x / 2, (1 - x) / 2});
    const double slope =
        (log_gamma_ratio(gammas, x + h, T_celsius) - log_gamma_ratio(gammas, x - h, T_celsius)) /
        (2 * h);
    return 1 / (x * (1 - x)) + slope;
}

std::optional<LiquidSplit> liquid_split(const GammaFunction& gammas, double T_celsius) {
    // The scan takes the slope from its neighbours (one γ evaluation per step); the edges it
    // finds are refined with mixing_curvature itself.
    const auto at = [](int i) { return static_cast<double>(i) / kScanSteps; };
    std::vector<double> ratio(kScanSteps + 1);
    for (int i = 0; i <= kScanSteps; ++i) {
        ratio[i] = log_gamma_ratio(gammas, at(i), T_celsius);
    }
    int first = -1;
    int last = -1;
    for (int i = 1; i < kScanSteps; ++i) {
        const double slope = (ratio[i + 1] - ratio[i - 1]) * kScanSteps / 2;
        if (!(1 / (at(i) * (1 - at(i))) + slope > 0)) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    // The scan's ends 0 and 1 are stable: 1/(x x2) grows without bound there.
    return LiquidSplit{split_edge(gammas, T_celsius, at(first - 1), at(first)),
                       split_edge(gammas, T_celsius, at(last + 1), at(last)), T_celsius};
}

std::optional<LiquidSplit> liquid_split(const ActivityModel& model, double T_celsius) {
    if (never_splits(model)) {
        return std::nullopt;
    }
    return liquid_split([&model](double x, double T) { return gammas(model, x, T); }, T_celsius);
}

std::optional<LiquidSplit> liquid_split_between(const ActivityModel& model, double T_low,
                                                double T_high) {
    if (never_splits(model)) {
        return std::nullopt;
    }
    const int temperatures = varies_with_T(model, T_low, T_high) ? kRangeTemperatures : 1;
    for (int k = 0; k < temperatures; ++k) {
        if (auto split = liquid_split(model, range_temperature(T_low, T_high, k))) {
            return split;
        }
    }
    return std::nullopt;
}

std::string liquid_split_text(const LiquidSplit& split) {
    return "the liquid splits into two phases from x = " + fixed_text(split.x_low, 4) + " to " +
           fixed_text(split.x_high, 4) + " at " + message_number(split.T_celsius) + " °C";
}

std::string mixture_split_problem(const Mixture& mixture) {
    const double low = antoine_temperature(mixture.mvc, kNormalPressure);
    const double high = antoine_temperature(mixture.lvc, kNormalPressure);
    std::optional<LiquidSplit> first;
    for (int k = 0; k < kRangeTemperatures; ++k) {
        const std::optional<LiquidSplit> split =
            liquid_split(mixture.model, range_temperature(low, high, k));
        if (!split) {
            return {};
        }
        first = first ? first : split;
    }
    return "model: the liquid splits into two phases between x = " + fixed_text(first->x_low, 4) +
           " and " + fixed_text(first->x_high, 4) + " of " + mixture.mvc.name +
           " at every temperature from " + fixed_text(low, 1) + " to " + fixed_text(high, 1) +
           " °C, so no result of this model could be trusted";
}

} // namespace thermo
