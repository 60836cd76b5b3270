// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "web/core/raoult_curves.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/output_format.hpp"
#include "cli/system_option.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/raoult_curves.hpp"

#include <cmath>
#include <map>

namespace {

using Columns = std::vector<std::pair<std::string, std::vector<double>>>;

// Writes each column as a name and an array of shortest-text numbers, in the given order, and
// answers "" when the first column has no values. Both callers pass two or three columns, so
// front() always has a column to read.
std::string columns_json(const Columns& columns) {
    if (columns.front().second.empty()) { // the ideal solve is not trusted
        return "";
    }
    std::string json = "{";
    for (const auto& [name, values] : columns) {
        // json.size() > 1 means a pair already follows the "{", so only the first pair goes
        // without a leading ", ".
        json += (json.size() > 1 ? ", " : "") + cli::json_string(name) + ": " +
                cli::json_array(values, [](double v) { return thermo::shortest_text(v); });
    }
    return json + "}";
}

std::string xy_at_pressure(const std::map<std::string, std::string>& options,
                           const thermo::Mixture& mixture) {
    // The pressure option is required and must pass positive_pressure before it is converted with
    // the chosen unit. Anything thrown here reaches the catch in raoult_curves and comes back as a
    // refusal.
    const double P = thermo::det_sys_pressure(
        cli::positive_pressure(cli::require(options, "pressure")), cli::unit_option(options));
    thermo::RaoultCurves curves = thermo::raoult_xy(mixture, P);
    return columns_json({{"x", std::move(curves.x)}, {"y", std::move(curves.y)}});
}

std::string pxy_at_temperature(const std::map<std::string, std::string>& options,
                               const thermo::Mixture& mixture) {
    // An unreadable temperature is not refused here. It is passed on to raoult_pxy as NaN.
    const double T = thermo::parse_decimal(cli::require(options, "temperature")).value_or(NAN);
    // Converting one of the view's units gives a scale factor, which raoult_pxy receives so that
    // the P column can come back in that unit.
    const double per_unit = thermo::det_sys_pressure(1, cli::unit_option(options));
    thermo::RaoultCurves curves = thermo::raoult_pxy(mixture, T, per_unit);
    return columns_json(
        {{"x", std::move(curves.x)}, {"y", std::move(curves.y)}, {"P", std::move(curves.P)}});
}

} // namespace

std::string raoult_curves(const std::vector<std::string>& command) {
    try {
        if (command.empty()) {
            return "";
        }
        // The first word picks the curve and is not an option, so only the words after it are
        // parsed. The accepted names cover a whole Explore command line, not only the ones read
        // here.
        const auto options =
            cli::parse_options(std::vector<std::string>(command.begin() + 1, command.end()),
                               {"system", "mixture", "pressure", "unit", "temperature", "points",
                                "feed", "q", "distillate", "bottoms", "reflux", "reflux-factor"});
        // The system is chosen before the dispatch, so even an unknown command word can be refused
        // if its system option is bad.
        const thermo::Mixture mixture = cli::chosen_system(options).mixture;
        if (command.front() == "mccabe-thiele") {
            return xy_at_pressure(options, mixture);
        }
        // Any command word other than mccabe-thiele or pxy yields "".
        return command.front() == "pxy" ? pxy_at_temperature(options, mixture) : "";
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}
