// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "azeotropes.hpp"

#include "bracketing.hpp"
#include "numbers.hpp"

#include <cmath>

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

// The bubble temperature at x by Newton's method from `T`, kept inside the bracket every step
// narrows (a step that leaves it bisects instead); NaN when it does not settle.
double bubble_temperature_newton(const Mixture& mixture, double x, double P, const Pair& gamma,
                                 double T) {
    const auto& [A1, B1, C1] = mixture.mvc.Pvap;
    const auto& [A2, B2, C2] = mixture.lvc.Pvap;
    double lo = higher_antoine_pole(mixture).celsius;
    double hi = lower_critical_temperature(mixture).celsius;
    T = T > lo && T < hi ? T : 0.5 * (lo + hi);
    for (int i = 0; i < 60; ++i) {
        const double p1 = x * gamma.first * antoine_pressure(mixture.mvc, T);
        const double p2 = (1 - x) * gamma.second * antoine_pressure(mixture.lvc, T);
        const double f = p1 + p2 - P;
        (f < 0 ? lo : hi) = T;
        const double slope =
            std::log(10.0) * (p1 * B1 / ((T + C1) * (T + C1)) + p2 * B2 / ((T + C2) * (T + C2)));
        double next = T - f / slope;
        if (!(next > lo && next < hi)) {
            next = 0.5 * (lo + hi);
        }
        if (std::abs(next - T) <= 1e-11 * (1 + std::abs(T))) {
            return next;
        }
        T = next;
    }
    return std::nan("");
}

// The volatility gap at a scan point, its bubble temperature found from the previous point's.
// The scan uses only the gap's sign; where the gap is too small for Newton's temperature (good
// to ~1e-11 K) to settle it, the bisected temperature decides, as everywhere else.
double scanned_gap(const Mixture& mixture, double x, double P, double& T) {
    // Newton's step below knows Antoine's slope and constant γ only.
    if (gammas_vary_with_T(mixture.model) || mixture.mvc.correlation || mixture.lvc.correlation) {
        T = bubble_temperature_bisected(mixture, x, P);
        return volatility_gap(mixture, x, P);
    }
    const Pair gamma = gammas(mixture.model, x, higher_antoine_pole(mixture).celsius);
    const double newton = bubble_temperature_newton(mixture, x, P, gamma, T);
    const double p1 = gamma.first * antoine_pressure(mixture.mvc, newton);
    const double p2 = gamma.second * antoine_pressure(mixture.lvc, newton);
    if (std::isfinite(p1 - p2) && std::abs(p1 - p2) > 1e-8 * (p1 + p2)) {
        T = newton;
        return p1 - p2;
    }
    T = bubble_temperature_bisected(mixture, x, P);
    return volatility_gap(mixture, x, P);
}

} // namespace

double bubble_temperature_bisected(const Mixture& mixture, double x, double P) {
    const double T_pole = higher_antoine_pole(mixture).celsius;
    if (gammas_vary_with_T(mixture.model)) {
        auto excess = [&](double T) {
            const Pair gamma = gammas(mixture.model, x, T);
            return x * gamma.first * antoine_pressure(mixture.mvc, T) +
                   (1 - x) * gamma.second * antoine_pressure(mixture.lvc, T) - P;
        };
        return bisect(excess, T_pole, lower_critical_temperature(mixture).celsius, true, 0);
    }
    // A model of ModelKind has γ independent of T: worked out once, at the lower bracket.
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
    double T = antoine_temperature(mixture.lvc, P); // the first point's, pure LVC
    double left = 0;
    double left_gap = scanned_gap(mixture, left, P, T);
    for (int i = 1; i <= kScanSteps; ++i) {
        const double right = static_cast<double>(i) / kScanSteps;
        const double right_gap = scanned_gap(mixture, right, P, T);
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

std::vector<std::string> azeotrope_sentences(const std::vector<Azeotrope>& azeotropes,
                                             const std::string& MVC, double pressure,
                                             const std::string& unit) {
    if (azeotropes.empty()) {
        return {"No azeotrope at " + shortest_text(pressure) + " " + unit};
    }
    std::vector<std::string> sentences;
    for (const Azeotrope& azeotrope : azeotropes) {
        sentences.push_back("Azeotrope: x = " + fixed_text(azeotrope.x, 4) + " (" + MVC + "), " +
                            fixed_text(azeotrope.T, 3) + " °C, " + azeotrope_kind(azeotrope));
    }
    return sentences;
}

} // namespace thermo
