// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "azeotropes.hpp"

#include <optional>
#include <string>
#include <vector>

namespace thermo {

// The azeotropes over `steps` equal steps of pressure from `from` to `to` (mmHg, both ends
// included), and where the azeotrope appears or leaves the composition range between two
// neighbouring pressures, bisected on the presence of an azeotrope to 1e-7 of the pressure.
struct AzeotropeSweep {
    std::vector<double> pressures;             // mmHg
    std::vector<std::vector<Azeotrope>> found; // at each pressure
    std::vector<double> boundaries;            // mmHg, in the order of the sweep
    // The first pressure check that refused, if any; nothing is swept then.
    std::optional<PressureCheck> refused;
    double refused_at = 0;
};

AzeotropeSweep sweep_azeotropes(const std::string& Binary_Sys, double from, double to, int steps);
AzeotropeSweep sweep_azeotropes(const Mixture& mixture, double from, double to, int steps);

} // namespace thermo
