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

// One of the sweep's boundaries and which way the azeotrope crosses it in the sweep's direction:
// it enters the composition range where the step before had none, it leaves where the step
// after has none. (Sweeping 50 to 800 mmHg, Ethanol-Water's azeotrope enters at 183.6 mmHg;
// sweeping back it leaves there.)
struct RangeCrossing {
    double pressure; // mmHg
    bool enters;
};

std::vector<RangeCrossing> range_crossings(const AzeotropeSweep& sweep);

// "enters" or "leaves".
std::string crossing_verb(const RangeCrossing& crossing);

// The one wording of a crossing on every front end: "The azeotrope enters the composition range
// at 183.576 mmHg" (no full stop), the pressure in `unit` as messages give numbers.
std::string crossing_sentence(const RangeCrossing& crossing, const std::string& unit,
                              double mmHg_per_unit);

// The sweep in words, the same on every front end: a headline, then each crossing's sentence.
// "No Azeotrope of KEY Between 20 and 120 kPa" when no pressure has one, "Azeotrope at Every
// Pressure Between ..." when all have, otherwise "Azeotrope Between ..." and the crossings.
// `from` and `to` as entered, in `unit`.
std::vector<std::string> sweep_sentences(const std::string& system, double from, double to,
                                         const std::string& unit, const AzeotropeSweep& sweep,
                                         double mmHg_per_unit);

} // namespace thermo
