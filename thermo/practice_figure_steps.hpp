// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "practice.hpp"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace thermo {

// A y that stands for the bottom of the panel's axis, wherever a front end's axis ends: the
// construction's lines come up from the composition axis and go down to it.
inline constexpr double kPracticeFloor = -std::numeric_limits<double>::infinity();

struct PracticeXY {
    double x;
    double y; // kPracticeFloor: the bottom of the axis
};

// One stroke of a practice problem's construction, shown once the student has asked for
// `first_step` hints and until `last_step`.
struct PracticeStroke {
    // "Construction" (the dashed lines and the points read), or a curve of the column's figure:
    // "q-Line", "Rectifying Line", "Stripping Line", "Theoretical Stages", "Feed Stage",
    // "Reboiler".
    std::string name;
    bool on_xy;  // on the X-Y panel; otherwise the T-X-Y (P-X-Y) one
    bool points; // points read (discs), not a line through them
    std::vector<PracticeXY> at;
    std::size_t first_step;
    std::size_t last_step = std::numeric_limits<std::size_t>::max();
};

inline const std::string kConstructionStroke = "Construction";

// Every stroke of the problem's construction, in drawing order, each with the hint steps it is
// shown at: the desktop's figure and the page both draw the strokes shown at their step.
std::vector<PracticeStroke> practice_strokes(const PracticeProblem& problem);

// Whether `stroke` is drawn once `steps` hint steps are shown.
bool shown_at(const PracticeStroke& stroke, std::size_t steps);

} // namespace thermo
