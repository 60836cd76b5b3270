// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "system_option.hpp"
#include "thermo/mccabe_thiele.hpp"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// A column as brevant-cli mccabe-thiele was asked for it, the pressure as entered.
struct ColumnRequest {
    ChosenSystem system;
    double pressure = 0;
    std::string unit;
    thermo::ColumnSettings column;
};

// Reads --system or --mixture, --pressure, --unit, --feed, --q, --distillate, --bottoms and one of
// --reflux and --reflux-factor; throws BadInput naming the problem.
ColumnRequest column_request(const std::map<std::string, std::string>& options);

// The stages, or Untrusted with the refusal on one line (the desktop's two lines joined).
thermo::ColumnResult solve_column(const ColumnRequest& request);

// The summary and the stage table as a table, csv (two blocks) or JSON (rmin, stages,
// fractional_stages, feed_stage, steps with x, y, T, the inputs and "warnings"); outside JSON a
// stage below the higher melting point is warned of on `err`.
void write_column(std::ostream& out, const std::string& format, const ColumnRequest& request,
                  const thermo::ColumnResult& result, std::ostream& err);

} // namespace cli
