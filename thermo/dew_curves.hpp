// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mixture.hpp"

#include <vector>

namespace thermo {

// One point of a dew line: the vapour y (MVC mole fraction) on the grid, the liquid x of its
// first drop, and the dew temperature (°C, isobaric) or dew pressure (mmHg, isothermal).
struct DewLinePoint {
    double y;
    double x;
    double value;
};

// A dew line solved on the grid of y (diagram_grid(N)), so that it is as smooth where y rises
// steeply with x as where it rises slowly; a line through the vapours of a grid of x crowds its
// points where the vapour changes little and leaves gaps where it changes much.
struct DewLine {
    std::vector<DewLinePoint> points;
    bool trusted = true; // false: a solve was not trusted; `points` ends before it
};

// At P mmHg: each vapour's dew point (dew_point's solve and trust rule).
DewLine isobaric_dew_line(const Mixture& mixture, double P, int N);

// At T °C: the liquid x whose vapour is y,  x g1 P1(T) / bubble_pressure(x) - y = 0, found with
// hybrd from x = y; its bubble pressure is the dew pressure. Trusted when the solve converged
// (info 1, or a residual within 1e-12) and x lies within [0, 1] up to 1e-9. Nothing is solved
// at a temperature outside is_liquid_temperature (an empty, untrusted line).
DewLine isothermal_dew_line(const Mixture& mixture, double T, int N);

} // namespace thermo
