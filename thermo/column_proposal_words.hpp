// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/column_proposal.hpp"

#include <string>

namespace thermo {

// What the McCabe-Thiele view says once when it proposes settings: why (the azeotrope that
// blocks the entered settings, or Rmin 0), on its first line; the settings it changed and
// where they lie on the second, without a full stop (what to do next is the view's to say).
// `SysP` in `unit` as entered.
std::string proposal_words(const std::string& system, double SysP, const std::string& unit,
                           const ColumnSettings& entered, const ColumnProposal& proposal);

} // namespace thermo
