// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "result_tables.hpp"
#include "vle_tables.hpp"

#include <string>
#include <vector>

namespace thermo {

// One text written on the picture of the equilibrium still, at its base place in the
// 492 x 650 picture: inputs in blue, results in purple and italic. `tag` names the group the
// desktop's canvas keeps it under.
struct StillOverlayItem {
    int x;
    int y;
    std::string text;
    std::string colour; // "blue" or "purple"
    bool italic;
    std::string tag;
};

// The point estimate's twelve texts on the still, in drawing order: the values as computed
// (Tb to 1 decimal, x and y to 3) and the inputs as entered (composition to 2, pressure to 1).
// `LVC` is the mixture's less volatile component.
std::vector<StillOverlayItem> still_overlay(const PointInputs& inputs, const PointResult& result,
                                            const std::string& LVC);

// The point's inputs and results in two lines, under the still's saved picture and beside it.
std::vector<std::string> still_caption(const PointInputs& inputs, const PointResult& result);

} // namespace thermo
