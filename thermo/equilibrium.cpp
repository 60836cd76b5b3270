// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "equilibrium.hpp"

#include "mixture.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thermo {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The one formula of the model; both residuals and the public functions go through it, so
// the fast solver loops and the plain functions give bit-identical numbers.
double residual_of(double P, double x, const Pair& pressures, const Pair& activity) {
    const double Pcal =
        pressures.first * x * activity.first + pressures.second * (1 - x) * activity.second;
    return P - Pcal;
}

Pair vapour_pressures(const Mixture& mixture, double T) {
    return {antoine_pressure(mixture.mvc, T), antoine_pressure(mixture.lvc, T)};
}

// Bubble temperature of liquid x whose activity coefficients are `activity`. No model of
// ModelKind lets them depend on T, so they are worked out once per solve rather than once per
// trial temperature.
RootResult solve_bubble_temperature(const Mixture& mixture, double x, double P, double To,
                                    const Pair& activity) {
    auto residual = [&](double T) {
        return residual_of(P, x, vapour_pressures(mixture, T), activity);
    };
    return solve_hybrd(residual, To);
}

// The same for a model whose γ depend on T: worked out at every trial temperature.
RootResult solve_varying_bubble_temperature(const Mixture& mixture, double x, double P, double To) {
    auto residual = [&](double T) {
        return residual_of(P, x, vapour_pressures(mixture, T), gammas(mixture.model, x, T));
    };
    return solve_hybrd(residual, To);
}

RootResult solve_bubble_temperature(const Mixture& mixture, double x, double P, double To) {
    if (gammas_vary_with_T(mixture.model)) {
        return solve_varying_bubble_temperature(mixture, x, P, To);
    }
    return solve_bubble_temperature(mixture, x, P, To, gammas(mixture.model, x, To));
}

// Liquid composition in equilibrium at fixed T; the vapour pressures are fixed instead.
RootResult solve_liquid_fraction(const Mixture& mixture, double T, double P, double xo) {
    const Pair pressures = vapour_pressures(mixture, T);
    auto residual = [&](double x) {
        return residual_of(P, x, pressures, gammas(mixture.model, x, T));
    };
    return solve_hybrd(residual, xo);
}

double vapour_fraction(const Mixture& mixture, double x, double T, double P) {
    const double P1 = antoine_pressure(mixture.mvc, T);
    const double gamma1 = gammas(mixture.model, x, T).first;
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

bool above_poles(const Mixture& mixture, double T) {
    return std::isfinite(T) && T > -mixture.mvc.Pvap[2] && T > -mixture.lvc.Pvap[2];
}

XYResult xy_at(const Mixture& mixture, double x, double T, double P) {
    const double P1 = antoine_pressure(mixture.mvc, T);
    const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
    return {x * gamma1 * P1 / P, gamma1, gamma2};
}

} // namespace

double DeltaP(double T, double x, double P, const std::string& Binary_Sys) {
    const Mixture& mixture = resolve_system(Binary_Sys);
    return residual_of(P, x, vapour_pressures(mixture, T), gammas(mixture.model, x, T));
}

double DeltaP_TXY(double x, double T, double P, const std::string& Binary_Sys) {
    return DeltaP(T, x, P, Binary_Sys);
}

double BP(double x, double P, double To, const std::string& Binary_Sys) {
    return solve_bubble_temperature(resolve_system(Binary_Sys), x, P, To).root;
}

XYResult EquilibriumXY(double x, double P, double To, const std::string& Binary_Sys) {
    const Mixture& mixture = resolve_system(Binary_Sys);
    const double T = solve_bubble_temperature(mixture, x, P, To).root;
    return xy_at(mixture, x, T, P);
}

TXYResult EquilibriumT_XY(double T, double P, double xo, const std::string& Binary_Sys) {
    const Mixture& mixture = resolve_system(Binary_Sys);
    const double xeq = solve_liquid_fraction(mixture, T, P, xo).root;
    return {xeq, vapour_fraction(mixture, xeq, T, P)};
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

Checked<double> BP_checked(double x, double P, double To, const Mixture& mixture) {
    if (!is_usable_pressure(P)) {
        return {kNaN, kNotSolved, 0, false};
    }
    const RootResult solve = solve_bubble_temperature(mixture, x, P, To);
    const bool trusted = converged(solve, P) && above_poles(mixture, solve.root);
    return {solve.root, solve.info, solve.nfev, trusted};
}

Checked<XYResult> EquilibriumXY_checked(double x, double P, double To, const Mixture& mixture) {
    const Checked<BubblePoint> bubble = bubble_point_checked(x, P, To, mixture);
    return {bubble.value.xy, bubble.info, bubble.nfev, bubble.trusted};
}

Checked<BubblePoint> bubble_point_checked(double x, double P, double To, const Mixture& mixture) {
    if (!is_usable_pressure(P)) {
        return {{kNaN, {kNaN, kNaN, kNaN}}, kNotSolved, 0, false};
    }
    // What xy_at would work out again: the gammas of the solve, and only the MVC's pressure.
    const bool varying = gammas_vary_with_T(mixture.model);
    const Pair at_start = varying ? Pair{} : gammas(mixture.model, x, To);
    const RootResult solve = varying ? solve_varying_bubble_temperature(mixture, x, P, To)
                                     : solve_bubble_temperature(mixture, x, P, To, at_start);
    const Pair activity = varying ? gammas(mixture.model, x, solve.root) : at_start;
    const double P1 = antoine_pressure(mixture.mvc, solve.root);
    const BubblePoint point{solve.root,
                            {x * activity.first * P1 / P, activity.first, activity.second}};
    return {point, solve.info, solve.nfev, bubble_point_trusted(solve, P, point, mixture)};
}

bool bubble_point_trusted(const RootResult& solve, double P, const BubblePoint& point,
                          const Mixture& mixture) {
    return converged(solve, P) && above_poles(mixture, point.T) && std::isfinite(point.xy.y) &&
           std::isfinite(point.xy.gamma1) && std::isfinite(point.xy.gamma2);
}

Checked<TXYResult> EquilibriumT_XY_checked(double T, double P, double xo, const Mixture& mixture) {
    if (!is_usable_pressure(P) || !above_poles(mixture, T)) {
        return {{kNaN, kNaN}, kNotSolved, 0, false};
    }
    const RootResult solve = solve_liquid_fraction(mixture, T, P, xo);
    const TXYResult result{solve.root, vapour_fraction(mixture, solve.root, T, P)};
    const bool trusted =
        converged(solve, P) && std::isfinite(result.xeq) && std::isfinite(result.yeq);
    return {result, solve.info, solve.nfev, trusted};
}

} // namespace thermo
