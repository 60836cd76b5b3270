// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "azeotropes.hpp"

#include "bracketing.hpp"

namespace thermo {

namespace {

constexpr int kScanSteps = 400;
constexpr double kCompositionTolerance = 1e-9;

// g1 P1 - g2 P2 on the bubble curve at x: the sign of y - x inside (0, 1).
double volatility_gap(const Mixture& mixture, double x, double P) {
    const double T = bubble_temperature_bisected(mixture, x, P);
    const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
    return gamma1 * antoine_pressure(mixture.mvc, T) - gamma2 * antoine_pressure(mixture.lvc, T);
}

} // namespace

double bubble_temperature_bisected(const Mixture& mixture, double x, double P) {
    // No model's γ depends on T (activity_model.hpp): worked out once, at the lower bracket.
    const double T_pole = higher_antoine_pole(mixture).celsius;
    // A named pair, not a structured binding: clang 14 (emscripten) cannot capture those.
    const Pair gamma = gammas(mixture.model, x, T_pole);
    auto excess = [&](double T) {
        return x * gamma.first * antoine_pressure(mixture.mvc, T) +
               (1 - x) * gamma.second * antoine_pressure(mixture.lvc, T) - P;
    };
    return bisect(excess, T_pole, lower_critical_temperature(mixture).celsius, true, 0);
}

std::string azeotrope_kind(const Azeotrope& azeotrope) {
    return azeotrope.minimum_boiling ? "minimum-boiling" : "maximum-boiling";
}

AzeotropeSearch find_azeotropes(const std::string& Binary_Sys, double P) {
    return find_azeotropes(resolve_system(Binary_Sys), P);
}

AzeotropeSearch find_azeotropes(const Mixture& mixture, double P) {
    AzeotropeSearch search{check_pressure(mixture, P, Scope::WholeRange), {}};
    if (search.check.verdict != Verdict::Usable) {
        return search;
    }
    auto gap = [&](double x) { return volatility_gap(mixture, x, P); };
    double left = 0;
    double left_gap = gap(left);
    for (int i = 1; i <= kScanSteps; ++i) {
        const double right = static_cast<double>(i) / kScanSteps;
        const double right_gap = gap(right);
        if ((left_gap < 0 && right_gap > 0) || (left_gap > 0 && right_gap < 0)) {
            const bool rising = left_gap < 0;
            const double x = bisect(gap, left, right, rising, kCompositionTolerance);
            search.azeotropes.push_back(
                {x, bubble_temperature_bisected(mixture, x, P), left_gap > 0});
        }
        left = right;
        left_gap = right_gap;
    }
    return search;
}

} // namespace thermo
