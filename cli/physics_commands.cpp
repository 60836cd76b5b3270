// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "physics_commands.hpp"

#include "cli_options.hpp"
#include "thermo/azeotrope_sweep.hpp"
#include "thermo/azeotropes.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/dew_point.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace cli {

namespace {

// Azeotropes are refined to 1e-9 in x; tables show x to 4 decimals and T to 3.
constexpr int kAzeotropeFractionDecimals = 4;
constexpr int kAzeotropeTemperatureDecimals = 3;
// Bounds the steps of --pressure-range, so a sweep covers at most 1001 pressures (the steps plus
// one).
constexpr int kMaxSweepSteps = 1000;

// One azeotrope as a JSON object. x and T are rounded with the same decimals as the table rows, so
// the JSON and the table agree.
std::string azeotrope_json(const thermo::Azeotrope& azeotrope) {
    return "{\"x\": " +
           thermo::shortest_text(thermo::round_scaled(azeotrope.x, kAzeotropeFractionDecimals)) +
           ", \"T\": " +
           thermo::shortest_text(thermo::round_scaled(azeotrope.T, kAzeotropeTemperatureDecimals)) +
           ", \"kind\": " + json_string(thermo::azeotrope_kind(azeotrope)) + "}";
}

std::string azeotropes_json(const std::vector<thermo::Azeotrope>& azeotropes) {
    return json_array(azeotropes, azeotrope_json);
}

std::string sentences_json(const std::vector<std::string>& sentences) {
    return json_array(sentences, [](const std::string& sentence) { return json_string(sentence); });
}

// Rows of the azeotrope table at one pressure: one per azeotrope, or one saying there is none.
void add_azeotrope_rows(thermo::ResultTable& table, const thermo::Cell& pressure,
                        const std::vector<thermo::Azeotrope>& azeotropes) {
    // A pressure with no azeotrope still gets a row, with dashes for x and T and "none" as its
    // kind. This keeps every pressure of a sweep visible.
    if (azeotropes.empty()) {
        table.rows.push_back({pressure, "-", "-", "none"});
    }
    for (const thermo::Azeotrope& azeotrope : azeotropes) {
        table.rows.push_back({pressure,
                              thermo::round_scaled(azeotrope.x, kAzeotropeFractionDecimals),
                              thermo::round_scaled(azeotrope.T, kAzeotropeTemperatureDecimals),
                              thermo::azeotrope_kind(azeotrope)});
    }
}

// The header names the pressure unit and the MVC whose fraction x is. The table's rows are filled
// in later by add_azeotrope_rows.
thermo::ResultTable azeotrope_table(const std::string& unit, const std::string& MVC) {
    thermo::ResultTable table;
    table.headers = {"Pressure (" + unit + ")", "x (" + MVC + ")", "T (°C)", "Kind"};
    return table;
}

// The azeotropes at `entered` (in `unit`), or Untrusted with the reason and the usable range.
std::vector<thermo::Azeotrope> azeotropes_at(const ChosenSystem& system, double entered,
                                             const std::string& unit) {
    // The entered pressure is converted from `unit` before the search, while the refusal below
    // still quotes it as entered.
    const thermo::AzeotropeSearch search =
        thermo::find_azeotropes(system.mixture, thermo::det_sys_pressure(entered, unit));
    // Any verdict other than Usable refuses the whole command: no table is printed.
    if (search.check.verdict != thermo::Verdict::Usable) {
        throw Untrusted("pressure", refusal_line(system.name, entered, unit, search.check));
    }
    return search.azeotropes;
}

// {"pressure": 187.654, "azeotrope": "enters", "sentence": "..."}: the pressure to 6 significant
// digits, as messages give it, since it is bisected to 1e-7 of itself.
std::string crossing_json(const thermo::RangeCrossing& crossing, const std::string& unit,
                          double mmHg_per_unit) {
    // crossing.pressure is in the search's unit; dividing it by mmHg_per_unit gives it back in the
    // user's unit.
    return "{\"pressure\": " + thermo::message_number(crossing.pressure / mmHg_per_unit) +
           ", \"azeotrope\": " + json_string(thermo::crossing_verb(crossing)) + ", \"sentence\": " +
           json_string(thermo::crossing_sentence(crossing, unit, mmHg_per_unit)) + "}";
}

} // namespace

// Splits FROM:TO:STEPS at its first two colons, so "100:760:10" gives from 100, to 760 and 10
// steps. A text with fewer than two colons is refused. Both ends go through positive_pressure
// under the key "pressure-range"; the order of from and to is not checked here.
Sweep sweep_option(const std::string& text) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) {
        throw BadInput("pressure-range",
                       "pressure range \"" + echoed(text) + "\" is not FROM:TO:STEPS");
    }
    const auto steps = thermo::parse_decimal(text.substr(second + 1));
    // The negated range test also refuses a value that is not a number. The trunc test refuses
    // fractions such as 2.5, so only whole numbers from 1 to kMaxSweepSteps pass.
    if (!steps || !(*steps >= 1 && *steps <= kMaxSweepSteps) || std::trunc(*steps) != *steps) {
        throw BadInput("pressure-range", "steps of pressure range \"" + echoed(text) +
                                             "\" are not a whole number from 1 to " +
                                             std::to_string(kMaxSweepSteps));
    }
    return {positive_pressure(text.substr(0, first), "pressure-range"),
            positive_pressure(text.substr(first + 1, second - first - 1), "pressure-range"),
            static_cast<int>(*steps)};
}

// Joins the refusal's reason and its advice with a space, so the whole message fits on one line.
// The entered pressure is written with message_number, as the messages give numbers.
std::string refusal_line(const std::string& key, double entered, const std::string& unit,
                         const thermo::PressureCheck& check, int max_decimals) {
    const thermo::LimitMessage message =
        thermo::pressure_refusal(key, thermo::message_number(entered), unit, check, max_decimals);
    return message.reason + " " + message.advice;
}

// Writes a diagram table followed by the azeotropes found at P. In JSON these, their sentences and
// the warnings are added to the one object. Otherwise the warnings go to `err` first, then the
// table, then either a second csv block or the sentences as plain text.
void write_diagram(std::ostream& out, const std::string& format, const ChosenSystem& system,
                   const Header& header, const thermo::ResultTable& table, double P,
                   const std::vector<std::string>& warnings, std::ostream& err) {
    const std::vector<thermo::Azeotrope> azeotropes =
        thermo::find_azeotropes(system.mixture, P).azeotropes;
    if (format == "json") {
        out << render_json(header, table, false,
                           ", \"azeotropes\": " + azeotropes_json(azeotropes) +
                               ", \"azeotrope_sentences\": " +
                               sentences_json(thermo::azeotrope_sentences(
                                   azeotropes, header.MVC, header.condition, header.unit)) +
                               warnings_json(warnings));
        return;
    }
    print_warnings(warnings, err);
    out << render(format, header, table, false) << '\n';
    if (format == "csv") {
        thermo::ResultTable block;
        block.label_header = "Azeotrope";
        block.headers = {"x (" + header.MVC + ")", "T (°C)", "Kind"};
        for (const thermo::Azeotrope& azeotrope : azeotropes) {
            // The azeotropes are numbered 1, 2, 3 in the label column. With no azeotrope the block
            // is just its header line.
            block.row_labels.push_back(std::to_string(block.row_labels.size() + 1));
            block.rows.push_back({thermo::round_scaled(azeotrope.x, kAzeotropeFractionDecimals),
                                  thermo::round_scaled(azeotrope.T, kAzeotropeTemperatureDecimals),
                                  thermo::azeotrope_kind(azeotrope)});
        }
        // A second csv block, its label column named for what it counts.
        out << render_csv(block);
        return;
    }
    for (const std::string& sentence :
         thermo::azeotrope_sentences(azeotropes, header.MVC, header.condition, header.unit)) {
        out << sentence << '\n';
    }
}

// Finds azeotropes either at one pressure or over a sweep. Every pressure is refused or accepted
// before any output is written. The JSON object is built up in `json` as the work proceeds, and it
// is closed only at the end, after the table members and warnings.
int azeotrope_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options =
        parse_options(args, with_compound_options({"system", "mixture", "pressure",
                                                   "pressure-range", "unit", "format"}));
    const ChosenSystem system = chosen_system(options);
    const std::string unit = unit_option(options);
    const std::string format = format_option(options);
    // Exactly one of the two options is required. If both are given, the complaint names
    // pressure-range; if neither is given, it names pressure.
    if (options.contains("pressure") == options.contains("pressure-range")) {
        throw BadInput(options.contains("pressure") ? "pressure-range" : "pressure",
                       "give either --pressure P or --pressure-range FROM:TO:STEPS");
    }
    const std::string& MVC = system.mixture.mvc.name;
    const std::string& LVC = system.mixture.lvc.name;
    // An opening brace with no closing one: the object is completed and closed where the JSON is
    // written out.
    const std::string named = "{\"system\": " + json_string(system.name);
    const std::string components = ", \"MVC\": " + json_string(MVC) +
                                   ", \"LVC\": " + json_string(LVC) +
                                   ", \"model\": " + model_json(system.mixture.model);
    thermo::ResultTable table = azeotrope_table(unit, MVC);
    std::vector<thermo::RangeCrossing> crossings;
    std::vector<std::string> sentences; // a sweep's, in words
    // Stays 1 for a single pressure; it is set and used only on the sweep path.
    double mmHg_per_unit = 1;
    std::ostringstream json;
    double coldest = std::numeric_limits<double>::infinity();
    // Passes each azeotrope list through unchanged while lowering `coldest` to its coldest T. The
    // melting warning is then judged on the coldest azeotrope of the whole run.
    auto note = [&coldest](const std::vector<thermo::Azeotrope>& azeotropes) {
        coldest = std::min(
            coldest, thermo::coldest(azeotropes, [](const thermo::Azeotrope& a) { return a.T; }));
        return azeotropes;
    };
    if (options.contains("pressure")) {
        const double pressure = positive_pressure(options.at("pressure"));
        const auto azeotropes = note(azeotropes_at(system, pressure, unit));
        add_azeotrope_rows(table, pressure, azeotropes);
        json << named << ", \"pressure\": " << thermo::shortest_text(pressure)
             << ", \"unit\": " << json_string(unit) << components
             << ", \"azeotropes\": " << azeotropes_json(azeotropes) << ", \"azeotrope_sentences\": "
             << sentences_json(thermo::azeotrope_sentences(azeotropes, MVC, pressure, unit));
    } else {
        const Sweep range = sweep_option(options.at("pressure-range"));
        // The number of mmHg in one of the user's units. The sweep ends are multiplied by it, and
        // refused or crossing pressures are divided by it to get back.
        mmHg_per_unit = thermo::det_sys_pressure(1, unit);
        const thermo::AzeotropeSweep sweep = thermo::sweep_azeotropes(
            system.mixture, range.from * mmHg_per_unit, range.to * mmHg_per_unit, range.steps);
        // Every pressure is checked before anything is printed: one refused pressure refuses all.
        if (sweep.refused) {
            throw Untrusted(
                "pressure-range",
                refusal_line(system.name, sweep.refused_at / mmHg_per_unit, unit, *sweep.refused));
        }
        std::vector<std::string> entries;
        // The loop runs from 0 to steps inclusive, giving steps + 1 pressures. For example,
        // 100:700:3 gives 100, 300, 500 and 700, so sweep.found must hold steps + 1 lists.
        for (int i = 0; i <= range.steps; ++i) {
            // The pressure as entered, stepped in the user's unit.
            const double pressure = range.from + (range.to - range.from) * i / range.steps;
            const auto& azeotropes = note(sweep.found[static_cast<std::size_t>(i)]);
            // The table shows a step as a person writes it; csv and JSON keep the exact value.
            add_azeotrope_rows(table,
                               format == "table" ? thermo::Cell{thermo::stepped_text(
                                                       pressure, range.from, range.to)}
                                                 : thermo::Cell{pressure},
                               azeotropes);
            entries.push_back("{\"pressure\": " + thermo::shortest_text(pressure) +
                              ", \"azeotropes\": " + azeotropes_json(azeotropes) + "}");
        }
        // Crossings and sentences exist only for a sweep; for a single pressure both stay empty.
        crossings = thermo::range_crossings(sweep);
        sentences =
            thermo::sweep_sentences(system.name, range.from, range.to, unit, sweep, mmHg_per_unit);
        json << named << ", \"unit\": " << json_string(unit) << components
             << ", \"sweep\": " << json_array(entries, [](const std::string& e) { return e; })
             << ", \"boundaries\": "
             << json_array(crossings,
                           [&](const thermo::RangeCrossing& crossing) {
                               return crossing_json(crossing, unit, mmHg_per_unit);
                           })
             << ", \"sentences\": " << json_array(sentences, json_string);
    }
    // The warning names "this azeotrope" and is judged against the coldest T noted across every
    // pressure.
    const std::vector<std::string> warnings =
        warnings_of(thermo::melting_warning(system.mixture, coldest, "this azeotrope"));
    if (format == "json") {
        // The table's rows too, the pressures without an azeotrope among them, as csv has them.
        out << json.str() << table_members(table, false) << warnings_json(warnings) << "}\n";
        return 0;
    }
    print_warnings(warnings, err);
    if (format == "csv") {
        out << render_csv(table);
        return 0;
    }
    // Only a sweep has sentences, so a single pressure in table form prints just the table.
    out << thermo::render_text(table);
    for (const std::string& sentence : sentences) {
        out << sentence << '\n';
    }
    return 0;
}

// Finds the dew point of one vapour composition at one pressure, and writes it as a one-row table.
int dew_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options = parse_options(
        args,
        with_compound_options({"system", "mixture", "pressure", "unit", "composition", "format"}));
    const ChosenSystem system = chosen_system(options);
    const double pressure = positive_pressure(require(options, "pressure"));
    const std::string unit = unit_option(options);
    const double composition = fraction(require(options, "composition"));
    const std::string format = format_option(options);

    const std::string& MVC = system.mixture.mvc.name;
    const std::string& second = system.second;
    // The composition is entered as the mole fraction of system.second, while the dew point takes
    // the MVC's fraction. If the second component is the LVC and 0.3 is given, then y is 0.7.
    const double y = second == MVC ? composition : 1 - composition;
    const thermo::DewResult dew =
        thermo::dew_point(system.mixture, thermo::det_sys_pressure(pressure, unit), y);
    // An untrusted result is refused with the pressure as entered, not as converted.
    if (!dew.trusted) {
        throw Untrusted("pressure", refusal_line(system.name, pressure, unit, dew.check));
    }
    thermo::ResultTable table;
    table.headers = {"Binary System",
                     "Pressure (" + unit + ")",
                     "Vapour Comp. (" + second + " Mol. Frac.)",
                     "x (" + MVC + " Mol. Frac.)",
                     "y (" + MVC + " Mol. Frac.)",
                     "Td (°C)"};
    // The composition column keeps the value as entered. x and y are rounded to 3 decimals and Td
    // to 2.
    table.rows.push_back({system.name, pressure, composition, thermo::round_scaled(dew.x, 3),
                          thermo::round_scaled(y, 3), thermo::round_scaled(dew.T, 2)});
    const std::vector<std::string> warnings =
        warnings_of(thermo::melting_warning(system.mixture, dew.T, "this point"));
    // With one_row the JSON carries "values" instead of "rows". The warnings are added as a JSON
    // member and take effect only in JSON, since render drops `extra` for the other formats.
    out << render(format, header_of(system, pressure, unit), table, true, warnings_json(warnings));
    // Outside JSON the warnings go to `err` after the table has been written to `out`.
    if (format != "json") {
        print_warnings(warnings, err);
    }
    return 0;
}

} // namespace cli
