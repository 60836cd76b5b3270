// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "model_bubble.hpp"

#include "root_finder.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace thermo {

// Solves for T from the start guess To. The result carries the bubble point, the solver's info and
// evaluation count, and whether bubble_point_trusted accepts it.
Checked<BubblePoint> model_bubble_point(const GammaFunction& gammas, double x, double P, double To,
                                        const Mixture& mixture, bool gammas_vary_with_T) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // A pressure that is_usable_pressure rejects returns NaN T and y, kNotSolved, zero evaluations
    // and untrusted, before any γ or solve.
    if (!is_usable_pressure(P)) {
        return {{kNaN, {kNaN, kNaN, kNaN}}, kNotSolved, 0, false};
    }
    // Constant γ are taken once at To and reused by every residual call and by y; otherwise
    // `fixed` stays default and is never read.
    const Pair fixed = gammas_vary_with_T ? Pair{} : gammas(x, To);
    auto residual = [&](double T) {
        const Pair g = gammas_vary_with_T ? gammas(x, T) : fixed;
        return x * g.first * antoine_pressure(mixture.mvc, T) +
               (1 - x) * g.second * antoine_pressure(mixture.lvc, T) - P;
    };
    // hybrd's root is used whatever its info; only the trust flag tells whether it converged.
    const RootResult solve = solve_hybrd(residual, To);
    const double T = solve.root;
    const Pair g = gammas_vary_with_T ? gammas(x, T) : fixed;
    const BubblePoint point{
        T, {x * g.first * antoine_pressure(mixture.mvc, T) / P, g.first, g.second}};
    return {point, solve.info, solve.nfev, bubble_point_trusted(solve, P, point, mixture)};
}

double antoine_slope(const Component& comp, double t_celsius) {
    // correlation_slope takes kelvin and gives Pa/K; 101325/760 Pa per mmHg converts it.
    if (comp.correlation) { // Pa/K to mmHg/K
        return correlation_slope(*comp.correlation, t_celsius + 273.15) / (101325.0 / 760.0);
    }
    const double B = comp.Pvap[1];
    const double C = comp.Pvap[2];
    // A Celsius step equals a kelvin step, so the Celsius derivative needs no conversion.
    return antoine_pressure(comp, t_celsius) * std::numbers::ln10 * B /
           ((t_celsius + C) * (t_celsius + C));
}

} // namespace thermo
