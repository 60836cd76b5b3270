// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "dew_curves.hpp"

#include "dew_point.hpp"
#include "isothermal.hpp"
#include "pressure_limits.hpp"
#include "root_finder.hpp"
#include "vle_tables.hpp"

#include <algorithm>
#include <cmath>

namespace thermo {

namespace {

// As dew_point: a vapour fraction this close is converged whatever MINPACK's relative test says.
constexpr double kVapourTolerance = 1e-12;
constexpr double kFractionSlack = 1e-9;

} // namespace

DewLine isobaric_dew_line(const Mixture& mixture, double P, int N) {
    DewLine line;
    for (const double y : diagram_grid(N)) {
        const DewResult dew = dew_point(mixture, P, y);
        if (!dew.trusted) {
            line.trusted = false;
            break;
        }
        line.points.push_back({y, std::clamp(dew.x, 0.0, 1.0), dew.T});
    }
    return line;
}

DewLine isothermal_dew_line(const Mixture& mixture, double T, int N) {
    DewLine line;
    if (!is_liquid_temperature(mixture, T)) {
        line.trusted = false;
        return line;
    }
    for (const double y : diagram_grid(N)) {
        // Outside [0, 1] the vapour is continued linearly, as in dew_point: the models are not
        // defined there and the solver may step out while it searches.
        const auto vapour_excess = [&](double x_trial) {
            const double x = std::clamp(x_trial, 0.0, 1.0);
            return vapour_over_liquid(mixture, x, T) + (x_trial - x) - y;
        };
        const RootResult solve = solve_hybrd(vapour_excess, y);
        const bool converged = solve.info == 1 || std::abs(solve.residual) <= kVapourTolerance;
        const double x = std::clamp(solve.root, 0.0, 1.0);
        const double P = bubble_pressure(mixture, x, T);
        if (!converged || !std::isfinite(P) || solve.root < -kFractionSlack ||
            solve.root > 1 + kFractionSlack) {
            line.trusted = false;
            break;
        }
        line.points.push_back({y, x, P});
    }
    return line;
}

} // namespace thermo
