// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>
#include <vector>

// The desktop's saved block of an Explore view (mccabe-thiele, pxy, azeotrope over a pressure
// range), for the same command line as brevant-cli's: {"sheet", "info", "table"} as JSON, each
// table with its headers, row labels and rows. The refusal as its value (cli::refusal_json)
// when the command refuses (the azeotrope at one pressure has no block: its --pressure-range
// is missing).
std::string explore_block(const std::vector<std::string>& command);

// The diagram's saved block for the diagram command's options, as the desktop's run saves it
// (thermo::diagram_info_table, then the points), run 1 taking `runtime_s` seconds: JSON as
// explore_block's, with the sheet "VLE_PLot"; the refusal as its value for options the
// command refuses, "" for a diagram that is not trusted.
std::string diagram_block(const std::vector<std::string>& args, double runtime_s);

// What the desktop's diagram and point blocks record of an opened mixture's model, for a view's
// options (without the command's name): [[label, value], ...] as JSON; [] for a built-in system
// or options the core refuses.
std::string block_model_values(const std::vector<std::string>& args);
