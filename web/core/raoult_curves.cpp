// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "web/core/raoult_curves.hpp"

#include "cli/cli_options.hpp"
#include "cli/output_format.hpp"
#include "cli/system_option.hpp"
#include "thermo/conversions.hpp"
#include "thermo/ideal_mixture.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/numbers.hpp"
#include "thermo/vle_tables.hpp"

#include <cmath>
#include <map>

namespace {

// As many points as the desktop's overlay.
constexpr int kIdealPoints = 201;

using Columns = std::vector<std::pair<std::string, std::vector<double>>>;

std::string columns_json(const Columns& columns) {
    std::string json = "{";
    for (const auto& [name, values] : columns) {
        json += (json.size() > 1 ? ", " : "") + cli::json_string(name) + ": " +
                cli::json_array(values, [](double v) { return thermo::shortest_text(v); });
    }
    return json + "}";
}

std::string unit_of(const std::map<std::string, std::string>& options) {
    return options.contains("unit") ? options.at("unit") : "mmHg";
}

std::string xy_at_pressure(const std::map<std::string, std::string>& options,
                           const thermo::Mixture& ideal) {
    const double P = thermo::det_sys_pressure(
        cli::positive_pressure(cli::require(options, "pressure")), unit_of(options));
    const thermo::DiagramResult curve = thermo::compute_diagram(ideal, P, kIdealPoints);
    if (!curve.trusted) {
        return "";
    }
    Columns columns = {{"x", {}}, {"y", {}}};
    for (const thermo::DiagramPoint& point : curve.points) {
        columns[0].second.push_back(point.x);
        columns[1].second.push_back(point.y);
    }
    return columns_json(columns);
}

std::string pxy_at_temperature(const std::map<std::string, std::string>& options,
                               const thermo::Mixture& ideal) {
    const double T = thermo::parse_decimal(cli::require(options, "temperature")).value_or(NAN);
    const double per_unit = thermo::det_sys_pressure(1, unit_of(options));
    const thermo::IsothermalResult curve = thermo::compute_isothermal(ideal, T, kIdealPoints);
    if (!curve.usable) {
        return "";
    }
    Columns columns = {{"x", {}}, {"y", {}}, {"P", {}}};
    for (const thermo::IsothermalPoint& point : curve.points) {
        columns[0].second.push_back(point.x);
        columns[1].second.push_back(point.y);
        columns[2].second.push_back(point.P / per_unit);
    }
    return columns_json(columns);
}

} // namespace

std::string raoult_curves(const std::vector<std::string>& command) {
    try {
        if (command.empty()) {
            return "";
        }
        const auto options =
            cli::parse_options(std::vector<std::string>(command.begin() + 1, command.end()),
                               {"system", "mixture", "pressure", "unit", "temperature", "points",
                                "feed", "q", "distillate", "bottoms", "reflux", "reflux-factor"});
        const thermo::Mixture ideal = thermo::ideal_of(cli::chosen_system(options).mixture);
        if (command.front() == "mccabe-thiele") {
            return xy_at_pressure(options, ideal);
        }
        return command.front() == "pxy" ? pxy_at_temperature(options, ideal) : "";
    } catch (const std::exception&) {
        return "";
    }
}
