// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "pressure_limits.hpp"

#include <string>

namespace thermo {

struct DewResult {
    double T;     // dew temperature, °C
    double x;     // MVC mole fraction of the first drop of liquid
    int info;     // MINPACK's status, or kNotSolved when the pressure was refused
    bool trusted; // the pressure was usable and the solve passed the checks below
    PressureCheck check;
};

// Dew point of a vapour of MVC mole fraction y at P mmHg: the liquid x whose bubble point at P
// gives that vapour, found with hybrd on  y_bubble(x) - y = 0  from x = y, each trial's bubble
// temperature solved by the checked bubble solve the diagram uses. The vapour over a stable
// liquid rises with x, so the root is unique. Trusted when the outer solve converged (info 1, or
// a residual within 1e-12), the bubble solves at the root are trusted and x lies within [0, 1]
// up to 1e-9. Nothing is solved at a pressure check_pressure refuses for this vapour.
DewResult dew_point(const std::string& Binary_Sys, double P, double y);
DewResult dew_point(const Mixture& mixture, double P, double y);

} // namespace thermo
