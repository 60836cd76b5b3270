// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "dew_point.hpp"

#include "equilibrium.hpp"
#include "root_finder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thermo {

namespace {

// y is a fraction: a residual this small is converged whatever MINPACK's relative test says
// (it cannot pass on a root at x = 0, a pure vapour of the LVC).
constexpr double kVapourTolerance = 1e-12;
constexpr double kFractionSlack = 1e-9;

} // namespace

DewResult dew_point(const std::string& Binary_Sys, double P, double y) {
    return dew_point(resolve_system(Binary_Sys), P, y);
}

DewResult dew_point(const Mixture& mixture, double P, double y) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    DewResult result{kNaN, kNaN, kNotSolved, false, check_pressure(mixture, P, Scope::Vapour, y)};
    if (result.check.verdict != Verdict::Usable) {
        return result;
    }
    auto start_T = [&](double x) { return mixture.mvc.Tb * x + mixture.lvc.Tb * (1 - x); };
    // Every trial liquid gets its bubble point solved as a diagram solves it, and the vapour over
    // it is compared with y. Outside [0, 1] the vapour is continued linearly: the activity models
    // are not defined there and the solver may step out while it searches.
    auto vapour_excess = [&](double x_trial) {
        const double x = std::clamp(x_trial, 0.0, 1.0);
        return EquilibriumXY_checked(x, P, start_T(x), mixture).value.y + (x_trial - x) - y;
    };
    const RootResult solve = solve_hybrd(vapour_excess, y);
    result.x = solve.root;
    result.info = solve.info;
    const double x = std::clamp(result.x, 0.0, 1.0);
    const auto liquid = EquilibriumXY_checked(x, P, start_T(x), mixture);
    const auto Tb = BP_checked(x, P, start_T(x), mixture);
    result.T = Tb.value;
    const bool converged = solve.info == 1 || std::abs(solve.residual) <= kVapourTolerance;
    result.trusted = converged && liquid.trusted && Tb.trusted && result.x >= -kFractionSlack &&
                     result.x <= 1 + kFractionSlack;
    return result;
}

} // namespace thermo
