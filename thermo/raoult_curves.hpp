// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mixture.hpp"

#include <vector>

namespace thermo {

// The ideal-solution (Raoult's law, γ = 1) curves of a mixture's two components, which the
// Explore views draw dashed over the real ones so that a class sees what the activity
// coefficients do: kRaoultPoints points, all empty where the ideal solve is not trusted.
inline constexpr int kRaoultPoints = 201;

struct RaoultCurves {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> P; // raoult_pxy only: the bubble pressures, in the unit asked for
};

// The ideal X-Y curve at P mmHg.
RaoultCurves raoult_xy(const Mixture& mixture, double P_mmHg);

// The ideal bubble pressures and X-Y curve at T °C, P in the unit of which one is
// `mmHg_per_unit` mmHg.
RaoultCurves raoult_pxy(const Mixture& mixture, double T_celsius, double mmHg_per_unit);

} // namespace thermo
