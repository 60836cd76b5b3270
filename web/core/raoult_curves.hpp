// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>
#include <vector>

// The ideal-solution (Raoult) curves of the same two components for an Explore view's command
// line, as the desktop's overlay draws them (201 points): for mccabe-thiele {"x", "y"} at the
// pressure, for pxy {"x", "y", "P"} at the temperature, P in the view's unit. Empty where the
// ideal solve is not trusted; the refusal as its value (cli::refusal_json) for a refused
// command line.
std::string raoult_curves(const std::vector<std::string>& command);
