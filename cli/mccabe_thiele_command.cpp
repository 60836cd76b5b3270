// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "mccabe_thiele_command.hpp"

#include "cli_options.hpp"
#include "output_format.hpp"
#include "physics_commands.hpp"
#include "thermo/column_words.hpp"
#include "thermo/conversions.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>
#include <vector>

namespace cli {

namespace {

// `option` as on the command line; `name` as the sentence calls it ("reflux factor").
double number_option(const std::string& option, const std::string& name, const std::string& text) {
    // NaN and infinities are refused with the same sentence as text that is not a number.
    const auto value = thermo::parse_decimal(text);
    if (!value || !std::isfinite(*value)) {
        throw BadInput(option, name + " \"" + echoed(text) + "\" is not a number");
    }
    return *value;
}

double positive_option(const std::string& option, const std::string& name,
                       const std::string& text) {
    const double value = number_option(option, name, text);
    // Zero and negative values are both refused.
    if (value <= 0) {
        throw BadInput(option, name + " \"" + echoed(text) + "\" is not a number greater than 0");
    }
    return value;
}

// The setting a refused column is about, and the others its sentence names.
std::pair<std::string, std::vector<std::string>>
column_refusal_options(const thermo::ColumnSettings& column, const thermo::ColumnResult& result) {
    // The reflux option named in a refusal is whichever form the user gave: --reflux for a ratio,
    // --reflux-factor for a multiple of the minimum.
    const std::string reflux =
        column.spec == thermo::RefluxSetting::Ratio ? "reflux" : "reflux-factor";
    switch (result.refusal) {
    case thermo::ColumnRefusal::FeedQuality:
        return {"q", {}};
    case thermo::ColumnRefusal::CompositionOrder:
        // The feed when bottoms and distillate are in order, else the distillate (not above the
        // bottoms).
        if (column.xB < column.xD) {
            return {"feed", {"bottoms", "distillate"}};
        }
        return {"distillate", {"bottoms", "feed"}};
    case thermo::ColumnRefusal::Azeotrope:
        // An azeotrope refusal always names the distillate. It also names the bottoms when a known
        // azeotrope is not minimum-boiling.
        return {"distillate", result.azeotrope && !result.azeotrope->minimum_boiling
                                  ? std::vector<std::string>{"bottoms"}
                                  : std::vector<std::string>{}};
    case thermo::ColumnRefusal::ZeroMinimum:
        return {"reflux-factor", {}};
    case thermo::ColumnRefusal::RefluxTooSmall:
    // Both refusals are about the reflux setting, so they name whichever reflux option was given.
    case thermo::ColumnRefusal::TooManyStages:
        return {reflux, {}};
    case thermo::ColumnRefusal::Pressure:
    case thermo::ColumnRefusal::Untrusted:
    case thermo::ColumnRefusal::None:
        // Pressure, Untrusted and None all fall through to "pressure".
        break;
    }
    return {"pressure", {}};
}

std::string number_json(double value) {
    return thermo::shortest_text(value);
}

std::string steps_json(const std::vector<thermo::Stage>& stages) {
    std::string text = "[";
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // A separator goes before every object but the first, and stages are numbered from 1. x
        // and y keep 4 decimals and T keeps 3, e.g. {"stage": 1, "x": 0.9512, "y": 0.9801, "T":
        // 79.123}.
        text += (i > 0 ? ", " : "") + std::string("{\"stage\": ") + std::to_string(i + 1) +
                ", \"x\": " + number_json(thermo::round_scaled(stages[i].x, 4)) +
                ", \"y\": " + number_json(thermo::round_scaled(stages[i].y, 4)) +
                ", \"T\": " + number_json(thermo::round_scaled(stages[i].T, 3)) + "}";
    }
    return text + "]";
}

// Corners for drawing: 6 decimals is finer than any screen.
std::string corners_json(const std::vector<thermo::ColumnPoint>& corners) {
    std::string text = "[";
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Each corner becomes a two-element array [x, y], with the same
        // first-element-without-separator rule as the steps.
        text += (i > 0 ? ", [" : "[") + number_json(thermo::round_scaled(corners[i].x, 6)) + ", " +
                number_json(thermo::round_scaled(corners[i].y, 6)) + "]";
    }
    return text + "]";
}

std::string sentences_json(const ColumnRequest& request, const thermo::ColumnResult& result) {
    const thermo::ColumnWords words = thermo::column_words(request.system.name, request.pressure,
                                                           request.unit, request.column, result);
    // The inputs first, as the caption opens; the results after them.
    std::vector<std::string> lines{words.inputs};
    // The result sentences are appended after the input sentences in their own order.
    lines.insert(lines.end(), words.results.begin(), words.results.end());
    return json_array(lines, [](const std::string& line) { return json_string(line); });
}

std::string column_json(const ColumnRequest& request, const thermo::ColumnResult& result,
                        const std::vector<std::string>& warnings) {
    const thermo::Mixture& mixture = request.system.mixture;
    const thermo::ColumnSettings& column = request.column;
    const thermo::OperatingLines& k = result.lines;
    // Rectifying line from the distillate to the q-line, stripping line on to the bottoms.
    const std::vector<thermo::ColumnPoint> lines{{k.xD, k.xD}, {k.x_i, k.y_i}, {k.xB, k.xB}};
    std::ostringstream out;
    // The reflux key is "reflux" or "reflux_factor" to match the form given. "stages" is the count
    // of stepped stages and "fractional_stages" is rounded to 3 decimals.
    out << "{\"system\": " << json_string(request.system.name)
        << ", \"pressure\": " << number_json(request.pressure)
        << ", \"unit\": " << json_string(request.unit)
        << ", \"MVC\": " << json_string(mixture.mvc.name)
        << ", \"LVC\": " << json_string(mixture.lvc.name)
        << ", \"model\": " << model_json(mixture.model)
        << ", \"sentences\": " << sentences_json(request, result)
        << ", \"operating_lines\": " << corners_json(lines)
        << ", \"staircase\": " << corners_json(thermo::column_staircase(result))
        << ", \"feed\": " << number_json(column.zF) << ", \"q\": " << number_json(column.q)
        << ", \"distillate\": " << number_json(column.xD)
        << ", \"bottoms\": " << number_json(column.xB) << ", "
        << (column.spec == thermo::RefluxSetting::Ratio ? "\"reflux\": " : "\"reflux_factor\": ")
        << number_json(column.reflux)
        << ", \"rmin\": " << number_json(thermo::round_scaled(result.Rmin, 4))
        << ", \"R\": " << number_json(thermo::round_scaled(result.R, 4))
        << ", \"stages\": " << result.stages.size() << ", \"fractional_stages\": "
        << number_json(thermo::round_scaled(result.fractional_stages, 3))
        << ", \"feed_stage\": " << result.feed_stage << ", \"steps\": " << steps_json(result.stages)
        << warnings_json(warnings) << "}\n";
    return out.str();
}

} // namespace

ColumnRequest column_request(const std::map<std::string, std::string>& options) {
    ColumnRequest request;
    request.system = chosen_system(options);
    // Options are checked in the order read here, and the first failure throws, so that order
    // decides which problem is reported.
    request.pressure = positive_pressure(require(options, "pressure"));
    request.unit = unit_option(options);
    thermo::ColumnSettings& column = request.column;
    column.zF = fraction(require(options, "feed"), "feed");
    column.q = number_option("q", "q", require(options, "q"));
    // q is checked as soon as it is read, before the distillate and bottoms are.
    if (const auto refusal = thermo::feed_quality_refusal(column.q)) {
        throw BadInput("q", refusal->reason + " " + refusal->advice);
    }
    column.xD = fraction(require(options, "distillate"), "distillate");
    column.xB = fraction(require(options, "bottoms"), "bottoms");
    // Giving both forms or neither is refused. With both, the refusal names reflux-factor; with
    // neither, it names reflux.
    if (options.contains("reflux") == options.contains("reflux-factor")) {
        throw BadInput(options.contains("reflux") ? "reflux-factor" : "reflux",
                       "give either --reflux R or --reflux-factor F");
    }
    if (options.contains("reflux")) {
        column.spec = thermo::RefluxSetting::Ratio;
        column.reflux = positive_option("reflux", "reflux", options.at("reflux"));
    } else {
        column.spec = thermo::RefluxSetting::MultipleOfMinimum;
        column.reflux =
            positive_option("reflux-factor", "reflux factor", options.at("reflux-factor"));
    }
    return request;
}

thermo::ColumnResult solve_column(const ColumnRequest& request) {
    const std::string& name = request.system.name;
    // The entered pressure is converted from its unit with det_sys_pressure before the stages are
    // stepped off.
    const thermo::ColumnResult result = thermo::step_off_stages(
        request.system.mixture, thermo::det_sys_pressure(request.pressure, request.unit),
        request.column);
    // A pressure refusal is reported with the line built from the pressure check. Every other
    // refusal takes its sentence from column_refusal and its options from column_refusal_options.
    if (result.refusal == thermo::ColumnRefusal::Pressure) {
        throw Untrusted("pressure",
                        refusal_line(name, request.pressure, request.unit, result.check));
    }
    if (result.refusal != thermo::ColumnRefusal::None) {
        const thermo::LimitMessage message = thermo::column_refusal(name, request.column, result);
        const auto [option, also] = column_refusal_options(request.column, result);
        throw Untrusted(option, message.reason + " " + message.advice, also);
    }
    return result;
}

void write_column(std::ostream& out, const std::string& format, const ColumnRequest& request,
                  const thermo::ColumnResult& result, std::ostream& err) {
    const std::string& MVC = request.system.mixture.mvc.name;
    // The coldest stage temperature is what the melting warning tests against.
    const double coldest =
        thermo::coldest(result.stages, [](const thermo::Stage& stage) { return stage.T; });
    const std::vector<std::string> warnings = warnings_of(
        thermo::melting_warning(request.system.mixture, coldest, "part of this column"));
    const thermo::ResultTable summary = thermo::column_summary_table(request.column, result, MVC);
    const thermo::ResultTable stages = thermo::stage_table(result.stages, MVC);
    // JSON carries the warnings inside the object. The csv and table formats print them to err
    // before their output.
    if (format == "json") {
        out << column_json(request, result, warnings);
        return;
    }
    print_warnings(warnings, err);
    if (format == "csv") {
        out << "Quantity,Value\n";
        // Each summary row is written as its label and the text of its first cell.
        for (std::size_t i = 0; i < summary.rows.size(); ++i) {
            out << summary.row_labels[i] << ',' << thermo::cell_text(summary.rows[i][0]) << '\n';
        }
        // The stage table follows as a second csv block.
        out << '\n' << render_csv(stages);
        return;
    }
    // The table gives the system and pressure as entered, then the summary table and the stage
    // table.
    out << request.system.name << " at " << thermo::shortest_text(request.pressure) << ' '
        << request.unit << "\n\n"
        << thermo::render_text(summary) << "\nStages, top down (the last is the reboiler):\n"
        << thermo::render_text(stages);
}

} // namespace cli
