// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "output_format.hpp"
#include "system_option.hpp"
#include "thermo/pressure_limits.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// brevant-cli azeotrope: the azeotropes at one pressure, or over --pressure-range FROM:TO:STEPS.
// A pressure range FROM:TO:STEPS in the user's unit; throws BadInput naming what is wrong.
struct Sweep {
    double from;
    double to;
    int steps;
};
Sweep sweep_option(const std::string& text);

int azeotrope_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// brevant-cli dew: dew temperature and liquid of a vapour of the key's second component.
int dew_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// --temperature as °C; throws BadInput for what is not a finite number.
double temperature_option(const std::string& text);

// brevant-cli pxy: the isothermal P-x-y diagram on the diagram grid.
int pxy_command(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// The line for standard error when no trustworthy result exists at a pressure: the desktop's
// two-line message on one line, so both name the same reason and the same usable range.
std::string refusal_line(const std::string& key, double entered, const std::string& unit,
                         const thermo::PressureCheck& check, int max_decimals = -1);

// A diagram's table followed by its azeotropes at P mmHg: a JSON member "azeotropes" (an empty
// list when there is none), or lines after the table or csv; then its warnings (JSON
// "warnings", else standard error).
void write_diagram(std::ostream& out, const std::string& format, const ChosenSystem& system,
                   const Header& header, const thermo::ResultTable& table, double P,
                   const std::vector<std::string>& warnings, std::ostream& err);

} // namespace cli
