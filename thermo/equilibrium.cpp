// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "equilibrium.hpp"

#include "phys_properties.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thermo {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The one formula of the model; both residuals and the public functions go through it, so
// the fast solver loops and the plain functions give bit-identical numbers.
double residual_of(double P, double x, const Pair& pressures, const Pair& gammas) {
    const double Pcal =
        pressures.first * x * gammas.first + pressures.second * (1 - x) * gammas.second;
    return P - Pcal;
}

Pair vapour_pressures(const SystemRecords& records, double T) {
    return {antoine_pressure(records.mvc, T), antoine_pressure(records.lvc, T)};
}

// Bubble temperature of liquid x whose activity coefficients are `gammas`. They do not depend
// on T, so they are worked out once per solve rather than once per trial temperature.
RootResult solve_bubble_temperature(const SystemRecords& records, double x, double P, double To,
                                    const Pair& gammas) {
    auto residual = [&](double T) {
        return residual_of(P, x, vapour_pressures(records, T), gammas);
    };
    return solve_hybrd(residual, To);
}

RootResult solve_bubble_temperature(const SystemRecords& records, double x, double P, double To) {
    return solve_bubble_temperature(records, x, P, To, wilson_gammas(records.sys, x));
}

// Liquid composition in equilibrium at fixed T; the vapour pressures are fixed instead.
RootResult solve_liquid_fraction(const SystemRecords& records, double T, double P, double xo) {
    const Pair pressures = vapour_pressures(records, T);
    auto residual = [&](double x) {
        return residual_of(P, x, pressures, wilson_gammas(records.sys, x));
    };
    return solve_hybrd(residual, xo);
}

double vapour_fraction(const SystemRecords& records, double x, double T, double P) {
    const Phys_properties props(T, records);
    const double P1 = props.VaporPressure().first;
    const double gamma1 = props.Wilson(x).first;
    return x * gamma1 * P1 / P;
}

// MINPACK's own test (info 1) is relative to the size of the unknown, so it can never pass
// for a root at x = 0 (a pure liquid of the LVC) or a bubble point at 0 °C: there it stops
// with info 4 or 5 on the exact root. A residual within rounding noise of P is then proof
// enough. This needs P > 0, which the callers have checked: at P = 0 a vanishing residual
// says nothing.
constexpr double kRelativeResidual = 1e-9;

bool converged(const RootResult& solve, double P) {
    return solve.info == 1 || std::abs(solve.residual) <= kRelativeResidual * P;
}

bool above_poles(const SystemRecords& records, double T) {
    return std::isfinite(T) && T > -records.mvc.Pvap[2] && T > -records.lvc.Pvap[2];
}

XYResult xy_at(const SystemRecords& records, double x, double T, double P) {
    const Phys_properties props(T, records);
    const double P1 = props.VaporPressure().first;
    const auto [gamma1, gamma2] = props.Wilson(x);
    return {x * gamma1 * P1 / P, gamma1, gamma2};
}

} // namespace

double DeltaP(double T, double x, double P, const std::string& Binary_Sys) {
    const Phys_properties props(T, Binary_Sys);
    return residual_of(P, x, props.VaporPressure(), props.Wilson(x));
}

double DeltaP_TXY(double x, double T, double P, const std::string& Binary_Sys) {
    return DeltaP(T, x, P, Binary_Sys);
}

double BP(double x, double P, double To, const std::string& Binary_Sys) {
    return solve_bubble_temperature(resolve_system(Binary_Sys), x, P, To).root;
}

XYResult EquilibriumXY(double x, double P, double To, const std::string& Binary_Sys) {
    const SystemRecords records = resolve_system(Binary_Sys);
    const double T = solve_bubble_temperature(records, x, P, To).root;
    return xy_at(records, x, T, P);
}

TXYResult EquilibriumT_XY(double T, double P, double xo, const std::string& Binary_Sys) {
    const SystemRecords records = resolve_system(Binary_Sys);
    const double xeq = solve_liquid_fraction(records, T, P, xo).root;
    return {xeq, vapour_fraction(records, xeq, T, P)};
}

bool is_usable_pressure(double P) {
    return std::isfinite(P) && P > 0;
}

Checked<double> BP_checked(double x, double P, double To, const std::string& Binary_Sys) {
    return BP_checked(x, P, To, resolve_system(Binary_Sys));
}

Checked<XYResult> EquilibriumXY_checked(double x, double P, double To,
                                        const std::string& Binary_Sys) {
    return EquilibriumXY_checked(x, P, To, resolve_system(Binary_Sys));
}

Checked<TXYResult> EquilibriumT_XY_checked(double T, double P, double xo,
                                           const std::string& Binary_Sys) {
    return EquilibriumT_XY_checked(T, P, xo, resolve_system(Binary_Sys));
}

Checked<double> BP_checked(double x, double P, double To, const SystemRecords& records) {
    if (!is_usable_pressure(P)) {
        return {kNaN, kNotSolved, 0, false};
    }
    const RootResult solve = solve_bubble_temperature(records, x, P, To);
    const bool trusted = converged(solve, P) && above_poles(records, solve.root);
    return {solve.root, solve.info, solve.nfev, trusted};
}

Checked<XYResult> EquilibriumXY_checked(double x, double P, double To,
                                        const SystemRecords& records) {
    const Checked<BubblePoint> bubble = bubble_point_checked(x, P, To, records);
    return {bubble.value.xy, bubble.info, bubble.nfev, bubble.trusted};
}

Checked<BubblePoint> bubble_point_checked(double x, double P, double To,
                                          const SystemRecords& records) {
    if (!is_usable_pressure(P)) {
        return {{kNaN, {kNaN, kNaN, kNaN}}, kNotSolved, 0, false};
    }
    // What xy_at would work out again: the gammas of the solve, and only the MVC's pressure.
    const Pair gammas = wilson_gammas(records.sys, x);
    const RootResult solve = solve_bubble_temperature(records, x, P, To, gammas);
    const double P1 = antoine_pressure(records.mvc, solve.root);
    const XYResult result{x * gammas.first * P1 / P, gammas.first, gammas.second};
    const bool trusted = converged(solve, P) && above_poles(records, solve.root) &&
                         std::isfinite(result.y) && std::isfinite(result.gamma1) &&
                         std::isfinite(result.gamma2);
    return {{solve.root, result}, solve.info, solve.nfev, trusted};
}

Checked<TXYResult> EquilibriumT_XY_checked(double T, double P, double xo,
                                           const SystemRecords& records) {
    if (!is_usable_pressure(P) || !above_poles(records, T)) {
        return {{kNaN, kNaN}, kNotSolved, 0, false};
    }
    const RootResult solve = solve_liquid_fraction(records, T, P, xo);
    const TXYResult result{solve.root, vapour_fraction(records, solve.root, T, P)};
    const bool trusted =
        converged(solve, P) && std::isfinite(result.xeq) && std::isfinite(result.yeq);
    return {result, solve.info, solve.nfev, trusted};
}

} // namespace thermo
