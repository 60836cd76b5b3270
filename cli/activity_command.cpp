// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_app.hpp"
#include "cli_options.hpp"
#include "library_commands.hpp"
#include "output_format.hpp"
#include "physics_commands.hpp"
#include "system_option.hpp"
#include "thermo/activity_table.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"

namespace cli {

// Parses the options, computes the activity table at temperature T over N points and writes it in
// the chosen format; a result whose check is not usable throws Untrusted instead, so nothing
// reaches out.
int activity_command(const std::vector<std::string>& args, std::ostream& out) {
    const auto options = parse_options(
        args, with_compound_options({"system", "mixture", "temperature", "points", "format"}));
    const ChosenSystem system = chosen_system(options);
    const double T = temperature_option(require(options, "temperature"));
    const int N = points_option(options);
    const std::string format = format_option(options);
    const thermo::ActivityResult result = thermo::compute_activity(system.mixture, T, N);
    if (!result.check.usable) {
        const thermo::LimitMessage message =
            thermo::isothermal_refusal(system.name, T, result.check);
        // The refusal is charged to the "temperature" option, with the reason and the advice
        // joined by one space.
        throw Untrusted("temperature", message.reason + " " + message.advice);
    }
    // The same g1 and g2 text feeds both the extra fields and the table lines, so every format
    // shows identical numbers.
    const std::string g1 = thermo::shortest_text(thermo::round_scaled(result.gamma1_infinite, 4));
    const std::string g2 = thermo::shortest_text(thermo::round_scaled(result.gamma2_infinite, 4));
    const std::string extra = ", \"gamma1_infinite\": " + g1 + ", \"gamma2_infinite\": " + g2;
    out << render(format, header_of(system, T, "°C", "temperature"), result.table, false, extra);
    // Only the table format adds these lines after the rendered table, labelled with the first and
    // second compound names.
    if (format == "table") {
        out << "gamma1 at infinite dilution (" << system.mixture.mvc.name << "): " << g1 << '\n'
            << "gamma2 at infinite dilution (" << system.mixture.lvc.name << "): " << g2 << '\n';
    }
    return kExitOk;
}

} // namespace cli
