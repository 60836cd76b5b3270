// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>
#include <vector>

// The McCabe-Thiele settings the desktop proposes for a mccabe-thiele command line whose system,
// pressure or unit has just changed, as JSON: {"feed", "distillate", "bottoms"} as the fields
// show them, "reflux" when a ratio replaces a multiple of Rmin, and "words", the lines the
// view says once. Empty when the settings stay as entered; the refusal as its value
// (cli::refusal_json) when the command line is refused.
std::string column_proposal(const std::vector<std::string>& command);
