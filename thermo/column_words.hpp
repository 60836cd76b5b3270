// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mccabe_thiele.hpp"

#include <string>
#include <vector>

namespace thermo {

// The McCabe-Thiele view in words, the same on every front end: the inputs, the reflux, the
// stages. `pressure` as entered, in `unit`.
// "Ethanol-Water at 760 mmHg: zF = 0.1, q = 1, xD = 0.8, xB = 0.01, R / Rmin = 1.5"
// "Rmin = 1.029, R = 1.543"
// "15 theoretical stages (14.19 fractional), feed stage 12; the reboiler is stage 15"
struct ColumnWords {
    std::string inputs;
    std::vector<std::string> results; // the reflux, then the stages
};

ColumnWords column_words(const std::string& system, double pressure, const std::string& unit,
                         const ColumnSettings& column, const ColumnResult& result);

// A corner of the staircase or of the operating lines on the x-y diagram.
struct ColumnPoint {
    double x;
    double y;
};

// The staircase as drawn: from (xD, xD) across to each stage's (x, y) and down to the next
// stage's vapour; the reboiler's step goes down to the diagonal. Two corners per stage after
// the first point.
std::vector<ColumnPoint> column_staircase(const ColumnResult& result);

} // namespace thermo
