// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "lab_points.hpp"

#include <string>
#include <vector>

namespace thermo {

// Measured data that no fit should be tried on, found before fitting (a fit of them is a long
// search that can only end untrusted or, worse, with a verdict):
//  - a point whose temperature no liquid of the pair can have: below the lowest liquid
//    temperature (the lower melting point, or the higher Antoine pole) or above the lower
//    critical temperature; the first such row is named;
//  - a pressure that does not fit the data: the median of T_exp − T_bubble(x) of the mixture's
//    own model at the data's pressure exceeds kPressureSlipOffset, while at another pressure
//    the student may have meant (760 mmHg, or those the caller names, such as the simulator's)
//    it lies within kPressureFitOffset. The sentence names that pressure and asks whether it
//    was the one. (A wrong pressure shifts every bubble temperature the same way; data of
//    another system, or a poor model, do not come to lie on the model at 1 atm.)
//  - temperatures more than kLabRangeMargin outside the bubble temperatures of the mixture's
//    own model at the data's pressure (its extremes over 51 compositions from 0 to 1): data of
//    another system. When no point lies inside, the sentence quotes both ranges and asks
//    whether the system is the right one; otherwise it names the first row outside.
// A temperature is quoted as entered ("95.03 K (-178.12 °C)" from a K column), and where the
// number read in the other unit lies inside that range ± kLabRangeMargin the sentence asks
// whether the column is in that unit ("is this column in °C?").
inline constexpr double kLabRangeMargin = 10;    // K
inline constexpr double kPressureSlipOffset = 5; // K
inline constexpr double kPressureFitOffset = 2;  // K
inline constexpr double kStandardPressure = 760; // mmHg
inline constexpr double kSamePressure = 0.005;   // relative: the same pressure

struct LabRefusal {
    // One sentence with its full stop (or question mark), without the source's name; "" when
    // the data can be fitted.
    std::string sentence;
    int row = 0; // the row it names, as the source numbers it; 0 for the whole data
};

// A pressure the student may have meant, in mmHg and as they entered it ("500 mmHg").
struct MeantPressure {
    double mmHg;
    std::string text;
};

// The pressures a refusal may name besides the data's: the user's unit (760 mmHg is named in
// it) and any other the student may have meant, such as the simulator's.
struct LabPressures {
    std::string unit = "mmHg";
    std::vector<MeantPressure> others;
};

// `rows` numbers the points as their source does (a file's lines, a table's rows); `condition`
// is the pressure as the user sees it ("101.3 kPa").
LabRefusal lab_data_refusal(const LabPoints& data, const Mixture& mixture,
                            const std::vector<int>& rows, const std::string& condition,
                            const LabPressures& pressures = {});

} // namespace thermo
