// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_options.hpp"
#include "physics_commands.hpp"
#include "save_options.hpp"
#include "thermo/conversions.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"

#include <cmath>

namespace cli {

namespace {

double temperature_option(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    if (!value || !std::isfinite(*value)) {
        throw BadInput("temperature \"" + echoed(text) + "\" is not a number of °C");
    }
    return *value;
}

// x, y, the bubble pressure in `unit` and the gammas, rounded to 3 decimals, rows 1 to N.
thermo::ResultTable isothermal_table(const thermo::IsothermalResult& result,
                                     const std::string& unit, const thermo::Mixture& mixture) {
    const std::string& MVC = mixture.mvc.name;
    const double mmHg_per_unit = thermo::det_sys_pressure(1, unit);
    thermo::ResultTable table;
    table.headers = {"x (" + MVC + ")", "y (" + MVC + ")", "P (" + unit + ")",
                     "gamma1 (" + MVC + ")", "gamma2 (" + mixture.lvc.name + ")"};
    for (const thermo::IsothermalPoint& point : result.points) {
        table.row_labels.push_back(std::to_string(table.row_labels.size() + 1));
        table.rows.push_back({thermo::round_scaled(point.x, 3), thermo::round_scaled(point.y, 3),
                              thermo::round_scaled(point.P / mmHg_per_unit, 3),
                              thermo::round_scaled(point.gamma1, 3),
                              thermo::round_scaled(point.gamma2, 3)});
    }
    return table;
}

} // namespace

int pxy_command(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const auto options = parse_options(
        args, with_save_options({"system", "mixture", "temperature", "unit", "points", "format"}));
    const ChosenSystem system = chosen_system(options);
    const double T = temperature_option(require(options, "temperature"));
    const std::string unit = unit_option(options);
    const int N = options.contains("points") ? point_count(options.at("points")) : 50;
    const std::string format = format_option(options);
    [[maybe_unused]] const std::optional<SaveRequest> save = save_request(options, flags);

    const thermo::IsothermalResult result = thermo::compute_isothermal(system.mixture, T, N);
    if (!result.usable) {
        const thermo::LimitMessage message = thermo::isothermal_refusal(system.name, T, result);
        throw Untrusted(message.reason + " " + message.advice);
    }
    const std::vector<std::string> warnings =
        warnings_of(thermo::melting_warning(system.mixture, T));
    out << render(format, header_of(system, T, unit, "temperature"),
                  isothermal_table(result, unit, system.mixture), false, warnings_json(warnings));
    if (format != "json") {
        print_warnings(warnings, err);
    }
#ifdef BREVANT_WITH_SAVE
    if (save) {
        out.flush();
        return save_isothermal(*save, system, T, unit, result.points, err);
    }
#endif
    return 0;
}

} // namespace cli
