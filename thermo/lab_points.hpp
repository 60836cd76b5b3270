// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"
#include "mixture.hpp"

#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace thermo {

// Isobaric T-x-y points measured at one pressure, component 1 = the MVC of the mixture whose
// Antoine equations the tests and fits use (the caller converts compositions to MVC fractions).
struct LabPoints {
    std::vector<double> T_celsius;
    std::vector<double> x; // liquid, MVC mole fraction
    std::vector<double>
        y;        // vapour, MVC mole fraction; NaN where only the bubble point was measured
    double P = 0; // mmHg
    bool T_entered_in_kelvin = false; // so that a message quotes a temperature as entered

    std::size_t size() const { return x.size(); }
    bool has_y(std::size_t i) const { return !std::isnan(y[i]); }
};

// Activity coefficients (γ1, γ2), MVC first, of a liquid of MVC fraction x1 at T (°C).
using GammaFunction = std::function<Pair(double x1, double T_celsius)>;

} // namespace thermo
