// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_options.hpp"
#include "physics_commands.hpp"
#include "save_options.hpp"
#include "thermo/conversions.hpp"
#include "thermo/explore_tables.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"

#include <cmath>

namespace cli {

double temperature_option(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    if (!value || !std::isfinite(*value)) {
        throw BadInput("temperature \"" + echoed(text) + "\" is not a number of °C");
    }
    return *value;
}

int pxy_command(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const auto options =
        parse_options(args, with_save_options(with_compound_options(
                                {"system", "mixture", "temperature", "unit", "points", "format"})));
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
                  thermo::isothermal_table(result.points, system.mixture.mvc.name,
                                           system.mixture.lvc.name, unit,
                                           thermo::det_sys_pressure(1, unit)),
                  false, warnings_json(warnings));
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
