// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mccabe_thiele.hpp"

#include <optional>

namespace thermo {

// Settings of a column that the McCabe-Thiele view can step off for this mixture at P mmHg,
// starting from `current`. They stay as they are unless an azeotrope at this pressure blocks
// them, or Rmin is 0 where a multiple of it is asked for. Blocked by an azeotrope, xB, zF and xD
// move into the widest composition range where the vapour is richer than the liquid (below a
// minimum-boiling azeotrope, above a maximum-boiling one), at two decimals: xD 5 % of that range
// inside its top, xB and zF kept where they still fit. While the feed's vapour is already richer
// than xD (Rmin 0), xD rises to that top, then the feed is lowered towards xB; failing both the
// reflux is given as the ratio R = 1. More stages than a column may have lower xD again.
struct ColumnProposal {
    ColumnSettings column;
    bool changed = false;
    std::optional<Azeotrope> azeotrope; // the one that blocked `current`
    ColumnRefusal refused;              // what `current` met: Azeotrope, ZeroMinimum or None
};

ColumnProposal propose_column(const Mixture& mixture, double P, const ColumnSettings& current);

} // namespace thermo
