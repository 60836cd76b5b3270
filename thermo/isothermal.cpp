// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "isothermal.hpp"

#include "bracketing.hpp"
#include "numbers.hpp"
#include "vle_tables.hpp"

#include <cmath>

namespace thermo {

namespace {

// The composition axis is scanned in 400 equal steps of 0.0025. A gap that changes sign twice
// within one step shows no change at the step's ends and so is missed.
constexpr int kScanSteps = 400;
constexpr double kCompositionTolerance = 1e-9;

// γ1 P1sat − γ2 P2sat at x and T: y − x = x (1 − x) (γ1 P1sat − γ2 P2sat) / P.
double volatility_gap(const Mixture& mixture, double x, double T) {
    const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
    return gamma1 * antoine_pressure(mixture.mvc, T) - gamma2 * antoine_pressure(mixture.lvc, T);
}

std::vector<IsothermalAzeotrope> isothermal_azeotropes(const Mixture& mixture, double T) {
    std::vector<IsothermalAzeotrope> found;
    // A step is bisected only on a strict sign change. An end where the gap is exactly zero
    // matches neither test, so an azeotrope landing exactly on a grid point is not recorded.
    auto gap = [&](double x) { return volatility_gap(mixture, x, T); };
    double left = 0;
    double left_gap = gap(left);
    for (int i = 1; i <= kScanSteps; ++i) {
        const double right = static_cast<double>(i) / kScanSteps;
        const double right_gap = gap(right);
        if ((left_gap < 0 && right_gap > 0) || (left_gap > 0 && right_gap < 0)) {
            // The fourth argument tells bisect that the gap rises across the step, as it does when
            // the left end is negative.
            const double x = bisect(gap, left, right, left_gap < 0, kCompositionTolerance);
            // y > x on the MVC-poor side: the pressure rises to the azeotrope, a maximum.
            found.push_back({x, bubble_pressure(mixture, x, T), left_gap > 0});
        }
        // The right end is carried over as the next left end, so the gap is worked out once per
        // grid point, 401 times in all, plus the bisections.
        left = right;
        left_gap = right_gap;
    }
    return found;
}

} // namespace

std::string azeotrope_kind(const IsothermalAzeotrope& azeotrope) {
    // A pressure maximum at fixed T is a minimum-boiling azeotrope, and a pressure minimum is a
    // maximum-boiling one.
    return azeotrope.pressure_maximum ? "minimum-boiling" : "maximum-boiling";
}

std::string isothermal_azeotrope_sentence(const IsothermalAzeotrope& azeotrope,
                                          const std::string& MVC, const std::string& unit,
                                          double mmHg_per_unit) {
    // The pressure is divided by mmHg_per_unit and printed to 3 decimals, and x to 4.
    return "Azeotrope: x = " + fixed_text(azeotrope.x, 4) + " (" + MVC +
           "), P = " + fixed_text(azeotrope.P / mmHg_per_unit, 3) + " " + unit + ", " +
           azeotrope_kind(azeotrope) + " (pressure " +
           (azeotrope.pressure_maximum ? "maximum" : "minimum") + ")";
}

std::string no_isothermal_azeotrope_sentence(double T) {
    return "No azeotrope at " + shortest_text(T) + " °C";
}

bool is_liquid_temperature(const Mixture& mixture, double T) {
    // The upper limit is the lower critical temperature rounded to 2 decimals, so a T equal to
    // that rounded figure is still accepted.
    return std::isfinite(T) && above_lower_bound(lowest_liquid_temperature(mixture), T) &&
           T <= round_scaled(lower_critical_temperature(mixture).celsius, 2);
}

IsothermalResult compute_isothermal(const std::string& Binary_Sys, double T, int N) {
    return compute_isothermal(resolve_system(Binary_Sys), T, N);
}

IsothermalResult compute_isothermal(const Mixture& mixture, double T, int N) {
    // The critical and lowest temperatures are recorded even when T is refused, so
    // isothermal_refusal can quote them.
    IsothermalResult result{{},
                            {},
                            is_liquid_temperature(mixture, T),
                            lower_critical_temperature(mixture),
                            lowest_liquid_temperature(mixture),
                            std::nullopt};
    if (!result.usable) {
        return result;
    }
    // Assigns the split and tests it in one step. A split marks the result unusable and returns
    // before any points are worked out.
    if ((result.split = liquid_split(mixture.model, T))) {
        result.usable = false;
        return result;
    }
    for (double x : diagram_grid(N)) {
        const double P = bubble_pressure(mixture, x, T);
        // The γ are worked out again at x and T to give y = x γ1 P1sat / P and to store them with
        // the point.
        const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
        result.points.push_back(
            {x, x * gamma1 * antoine_pressure(mixture.mvc, T) / P, P, gamma1, gamma2});
    }
    result.azeotropes = isothermal_azeotropes(mixture, T);
    return result;
}

LimitMessage isothermal_refusal(const std::string& Binary_Sys, double T,
                                const IsothermalResult& result) {
    // A liquid split is reported ahead of any temperature limit.
    if (result.split) {
        return split_refusal("P-X-Y Diagram of " + Binary_Sys, *result.split);
    }
    return temperature_refusal(Binary_Sys, T, result.critical, result.lowest);
}

} // namespace thermo
