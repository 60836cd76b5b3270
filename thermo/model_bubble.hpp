// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "equilibrium.hpp"
#include "lab_points.hpp"

namespace thermo {

// Bubble point of a liquid of MVC fraction x at P (mmHg) under any activity model, with the
// mixture's Antoine equations:
//     F(T) = x γ1(x, T) P1sat(T) + (1 − x) γ2(x, T) P2sat(T) − P = 0,   y = x γ1 P1sat(T) / P
// solved for T (°C) by hybrd from To. Trusted by bubble_point_trusted, as bubble_point_checked.
// When the γ do not depend on T (`gammas_vary_with_T` false, as for every model with constant
// parameters) they are worked out once per solve instead of once per trial temperature.
Checked<BubblePoint> model_bubble_point(const GammaFunction& gammas, double x, double P, double To,
                                        const Mixture& mixture, bool gammas_vary_with_T = true);

// dPsat/dT (mmHg/K) of the Antoine equation log10 Psat = A − B/(T + C): Psat ln10 B/(T + C)².
double antoine_slope(const Component& comp, double t_celsius);

} // namespace thermo
