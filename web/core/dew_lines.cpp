// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The dew line of a diagram or P-x-y command line solved on the grid of the vapour y, as the
// desktop draws it: through the vapours of the command's grid of x it would leave gaps where y
// rises steeply. In both modules, for the first diagram too. Nothing throws across the boundary.
#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/output_format.hpp"
#include "cli/system_option.hpp"
#include "thermo/conversions.hpp"
#include "thermo/dew_curves.hpp"
#include "thermo/numbers.hpp"

#include <cmath>
#include <emscripten/bind.h>
#include <exception>
#include <string>
#include <vector>

namespace {

std::string number_list(const std::vector<double>& values) {
    return cli::json_array(values, [](double v) { return thermo::shortest_text(v); });
}

// {"y": [...], "x": [...], "T": [...]} for `diagram` (°C), {"y", "x", "P"} for `pxy` (P in the
// command's unit); the refusal as its value (cli::refusal_json) for a refused command line; ""
// for another command or an untrusted solve.
std::string dew_line(const std::vector<std::string>& command) {
    try {
        if (command.empty() || (command.front() != "diagram" && command.front() != "pxy")) {
            return "";
        }
        const auto options =
            cli::parse_options(std::vector<std::string>(command.begin() + 1, command.end()),
                               {"system", "mixture", "pressure", "unit", "temperature", "points"});
        const thermo::Mixture mixture = cli::chosen_system(options).mixture;
        const double per_unit = thermo::det_sys_pressure(1, cli::unit_option(options));
        const int N = options.contains("points") ? cli::point_count(options.at("points")) : 50;
        const bool isobaric = command.front() == "diagram";
        const thermo::DewLine line =
            isobaric
                ? thermo::isobaric_dew_line(
                      mixture, cli::positive_pressure(cli::require(options, "pressure")) * per_unit,
                      N)
                : thermo::isothermal_dew_line(
                      mixture,
                      thermo::parse_decimal(cli::require(options, "temperature")).value_or(NAN), N);
        if (!line.trusted) {
            return "";
        }
        std::vector<double> y, x, value;
        for (const thermo::DewLinePoint& point : line.points) {
            y.push_back(point.y);
            x.push_back(point.x);
            value.push_back(isobaric ? point.value : point.value / per_unit);
        }
        return "{\"y\": " + number_list(y) + ", \"x\": " + number_list(x) + ", " +
               (isobaric ? "\"T\": " : "\"P\": ") + number_list(value) + "}";
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_dew_line) {
    emscripten::function("dewLine", &dew_line);
}
