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
//  - temperatures more than kLabRangeMargin outside the bubble temperatures of the mixture's
//    own model at the data's pressure (its extremes over 51 compositions from 0 to 1): data of
//    another system. When no point lies inside, the sentence quotes both ranges and asks
//    whether the system is the right one; otherwise it names the first row outside.
inline constexpr double kLabRangeMargin = 10; // K

struct LabRefusal {
    // One sentence with its full stop (or question mark), without the source's name; "" when
    // the data can be fitted.
    std::string sentence;
    int row = 0; // the row it names, as the source numbers it; 0 for the whole data
};

// `rows` numbers the points as their source does (a file's lines, a table's rows); `condition`
// is the pressure as the user sees it ("101.3 kPa").
LabRefusal lab_data_refusal(const LabPoints& data, const Mixture& mixture,
                            const std::vector<int>& rows, const std::string& condition);

} // namespace thermo
