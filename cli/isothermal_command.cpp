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

// Accepts any finite number, with no range checked here; the refusal names the value as °C.
double temperature_option(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    if (!value || !std::isfinite(*value)) {
        throw BadInput("temperature", "temperature \"" + echoed(text) + "\" is not a number of °C");
    }
    return *value;
}

namespace {

// The diagram's azeotropes: x to 4 decimals, P in the user's unit to 3, as the table gives P.
constexpr int kFractionDecimals = 4;
// The JSON value and the csv block both use these decimals, so they show the same digits.
constexpr int kPressureDecimals = 3;

// per_unit is one of the user's units as det_sys_pressure gives it, so P / per_unit is P in the
// user's unit: if per_unit were 2, a P of 5 would show as 2.5. x is rounded to 4 decimals and P to
// 3.
std::string azeotrope_json(const thermo::IsothermalAzeotrope& azeotrope, const Header& header,
                           double per_unit) {
    return "{\"x\": " +
           thermo::shortest_text(thermo::round_scaled(azeotrope.x, kFractionDecimals)) +
           ", \"P\": " +
           thermo::shortest_text(thermo::round_scaled(azeotrope.P / per_unit, kPressureDecimals)) +
           ", \"kind\": " + json_string(thermo::azeotrope_kind(azeotrope)) + ", \"sentence\": " +
           json_string(thermo::isothermal_azeotrope_sentence(azeotrope, header.MVC, header.unit,
                                                             per_unit)) +
           "}";
}

// What follows the table: a csv block, or one line per azeotrope ("No azeotrope at 70 °C").
void write_azeotropes(std::ostream& out, const std::string& format, const Header& header,
                      const std::vector<thermo::IsothermalAzeotrope>& azeotropes, double per_unit) {
    // csv gets a block of its own, with one row per azeotrope numbered from 1. The sentences,
    // including the one for no azeotrope, are written only in the other formats.
    if (format == "csv") {
        thermo::ResultTable block;
        block.label_header = "Azeotrope";
        block.headers = {"x (" + header.MVC + ")", "P (" + header.unit + ")", "Kind"};
        for (const thermo::IsothermalAzeotrope& azeotrope : azeotropes) {
            block.row_labels.push_back(std::to_string(block.row_labels.size() + 1));
            block.rows.push_back({thermo::round_scaled(azeotrope.x, kFractionDecimals),
                                  thermo::round_scaled(azeotrope.P / per_unit, kPressureDecimals),
                                  thermo::azeotrope_kind(azeotrope)});
        }
        out << render_csv(block);
        return;
    }
    if (azeotropes.empty()) {
        out << thermo::no_isothermal_azeotrope_sentence(header.condition) << '\n';
    }
    for (const thermo::IsothermalAzeotrope& azeotrope : azeotropes) {
        out << thermo::isothermal_azeotrope_sentence(azeotrope, header.MVC, header.unit, per_unit)
            << '\n';
    }
}

} // namespace

int pxy_command(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const auto options =
        parse_options(args, with_save_options(with_compound_options(
                                {"system", "mixture", "temperature", "unit", "points", "format"})));
    const ChosenSystem system = chosen_system(options);
    const double T = temperature_option(require(options, "temperature"));
    const std::string unit = unit_option(options);
    const int N = points_option(options);
    const std::string format = format_option(options);
    const std::optional<SaveRequest> save = save_request(options, flags);

    const thermo::IsothermalResult result = thermo::compute_isothermal(system.mixture, T, N);
    // An unusable result ends the command as Untrusted on temperature, before anything is written;
    // its sentence is the refusal's reason and advice joined by a space.
    if (!result.usable) {
        const thermo::LimitMessage message = thermo::isothermal_refusal(system.name, T, result);
        throw Untrusted("temperature", message.reason + " " + message.advice);
    }
    const std::vector<std::string> warnings =
        warnings_of(thermo::melting_warning(system.mixture, T));
    // det_sys_pressure of 1 gives the size of one user unit; the table and the azeotrope output
    // divide each P by it.
    const double per_unit = thermo::det_sys_pressure(1, unit);
    const Header header = header_of(system, T, unit, "temperature");
    const thermo::ResultTable table = thermo::isothermal_table(
        result.points, system.mixture.mvc.name, system.mixture.lvc.name, unit, per_unit);
    // In JSON, the azeotropes and warnings go inside the one value as extra members, which is why
    // the fragment starts with ", ". In other formats the table is followed by the azeotrope lines
    // on out, and the warnings go to err.
    if (format == "json") {
        out << render_json(header, table, false,
                           ", \"azeotropes\": " +
                               json_array(result.azeotropes,
                                          [&](const thermo::IsothermalAzeotrope& a) {
                                              return azeotrope_json(a, header, per_unit);
                                          }) +
                               warnings_json(warnings));
    } else {
        out << render(format, header, table, false) << '\n';
        write_azeotropes(out, format, header, result.azeotropes, per_unit);
        print_warnings(warnings, err);
    }
    if (save) {
        // out is flushed before the save backend writes; when saving, the backend's code is the
        // command's exit code.
        out.flush();
        return save_backend().isothermal(*save, system, T, unit, result.points, err);
    }
    return 0;
}

} // namespace cli
