// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_app.hpp"

#include "cli_options.hpp"
#include "lab_command.hpp"
#include "library_commands.hpp"
#include "mccabe_thiele_command.hpp"
#include "output_format.hpp"
#include "physics_commands.hpp"
#include "practice_command.hpp"
#include "save_options.hpp"
#include "save_results.hpp"
#include "system_option.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/model_text.hpp"
#include "thermo/numbers.hpp"
#include "thermo/result_tables.hpp"
#include "thermo/view_inputs.hpp"
#include "thermo/vle_tables.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace cli {

namespace {

// With --mixture, the only option allowed here, prints one tab-separated line for the system that
// chosen_system builds from the options: type, name, the two component names and the model key.
// Without it, prints one line per entry of thermo::system_dict. Both paths return kExitOk.
int list_systems(const std::vector<std::string>& args, std::ostream& out) {
    const auto options = parse_options(args, {"mixture"});
    if (options.contains("mixture")) {
        const ChosenSystem system = chosen_system(options);
        out << system.type << '\t' << system.name << '\t' << system.mixture.mvc.name << '\t'
            << system.mixture.lvc.name << '\t' << thermo::model_key_text(system.mixture.model)
            << '\n';
        return kExitOk;
    }
    // One line per dictionary entry, in the dictionary's own iteration order: type, key, then the
    // record's MVC and LVC.
    for (const auto& [key, record] : thermo::system_dict) {
        out << thermo::system_type_of(key) << '\t' << key << '\t' << record.MVC << '\t'
            << record.LVC << '\n';
    }
    return kExitOk;
}

int diagram(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    // args is taken by value so the save flags can be taken out of it before parse_options, which
    // reads what remains strictly as "--name value" pairs.
    const SaveFlags flags = take_save_flags(args);
    const auto options =
        parse_options(args, with_save_options(with_compound_options(
                                {"system", "mixture", "pressure", "unit", "points", "format"})));
    const ChosenSystem system = chosen_system(options);
    const double entered = positive_pressure(require(options, "pressure"));
    const std::string unit = unit_option(options);
    const int N = points_option(options);
    const std::string format = format_option(options);
    // positive_pressure accepts any value above 0, but the pressure used is rounded to 3 decimals.
    // "0.0004" passes there, rounds to 0 here and is refused with its own sentence instead of
    // reaching compute_diagram.
    const double SysP = thermo::round_decimal(entered, 3);
    if (SysP <= 0) {
        throw BadInput("pressure",
                       "pressure \"" + echoed(options.at("pressure")) + "\" is 0 at 3 decimals");
    }
    // The save request is taken before computing, so anything it throws comes before the timing
    // starts and before anything is written to out.
    const std::optional<SaveRequest> save = save_request(options, flags);
    // Only compute_diagram is timed; the seconds are handed to the save backend together with the
    // points.
    const auto start = std::chrono::steady_clock::now();
    const thermo::DiagramResult result =
        thermo::compute_diagram(system.mixture, thermo::det_sys_pressure(SysP, unit), N);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    // An untrusted result ends the command with Untrusted (exit 3 through run) before any table is
    // written; the sentence quotes the rounded pressure.
    if (!result.trusted) {
        throw Untrusted("pressure", refusal_line(system.name, SysP, unit, result.check, 3));
    }
    const auto table = thermo::diagram_point_table(result.points, system.mixture.mvc.name,
                                                   system.mixture.lvc.name);
    // The lowest Tb over all points is the value the melting warning is checked against.
    const double coldest =
        thermo::coldest(result.points, [](const thermo::DiagramPoint& point) { return point.Tb; });
    write_diagram(out, format, system, header_of(system, SysP, unit), table,
                  thermo::det_sys_pressure(SysP, unit),
                  warnings_of(thermo::melting_warning(system.mixture, coldest)), err);
    // out is flushed so the table is on its stream before the save backend writes; when saving,
    // the command's exit code is the backend's.
    if (save) {
        out.flush();
        return save_backend().diagram(*save, system, SysP, unit, seconds.count(), result.points,
                                      err);
    }
    return kExitOk;
}

// Follows the same order as diagram: flags out, options parsed and checked, save request taken,
// one point computed, refused when untrusted, rendered, then saved. The composition must lie
// within the composition field's bounds (fraction). --type is checked against
// thermo::choices_of("type"), with omitted_text("type") as its default.
int point(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const auto options = parse_options(
        args, with_save_options(with_compound_options(
                  {"system", "mixture", "pressure", "unit", "composition", "type", "format"})));
    const ChosenSystem system = chosen_system(options);
    const double pressure = positive_pressure(require(options, "pressure"));
    const std::string unit = unit_option(options);
    const double composition = fraction(require(options, "composition"));
    const std::string type =
        one_of("type", "composition type", option_or(options, "type", thermo::omitted_text("type")),
               thermo::choices_of("type"));
    const std::string format = format_option(options);

    const std::optional<SaveRequest> save = save_request(options, flags);
    const thermo::PointResult result = thermo::compute_point(
        system.mixture, system.second, thermo::det_sys_pressure(pressure, unit), composition, type);
    if (!result.trusted) {
        throw Untrusted("pressure", refusal_line(system.name, pressure, unit, result.check));
    }
    const thermo::PointInputs inputs{1,        system.name, system.second, system.mixture.mvc.name,
                                     pressure, unit,        composition,   type};
    const std::vector<std::string> warnings =
        warnings_of(thermo::melting_warning(system.mixture, result.Tb, "this point"));
    out << render(format, header_of(system, pressure, unit), thermo::point_table(inputs, result),
                  true, warnings_json(warnings));
    // In JSON the warnings are already in the value passed to render through warnings_json, so
    // only the other formats also print them on err.
    if (format != "json") {
        print_warnings(warnings, err);
    }
    if (save) {
        out.flush();
        return save_backend().point(*save, system, inputs, result, err);
    }
    return kExitOk;
}

int mccabe_thiele(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const auto options =
        parse_options(args, with_save_options(with_compound_options(
                                {"system", "mixture", "pressure", "unit", "feed", "q", "distillate",
                                 "bottoms", "reflux", "reflux-factor", "format"})));
    const ColumnRequest request = column_request(options);
    const std::string format = format_option(options);
    const std::optional<SaveRequest> save = save_request(options, flags);
    const thermo::ColumnResult result = solve_column(request);
    write_column(out, format, request, result, err);
    if (save) {
        out.flush();
        return save_backend().mccabe_thiele(*save, request, result, err);
    }
    return kExitOk;
}

// Dispatches on the first argument and hands the rest, without it, to the command; --help and
// --version ignore any further arguments. Both refusals here are BadInput with option "", since no
// one option is at fault.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        throw BadInput("", "missing command; valid commands: systems, diagram, point, azeotrope, "
                           "dew, pxy, mccabe-thiele, lab, practice, compounds, mixture, "
                           "activity, --help, --version");
    }
    const std::string& command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        out << usage_text();
        return kExitOk;
    }
    if (command == "--version") {
        out << "brevant-cli " << BREVANT_VERSION << '\n';
        return kExitOk;
    }
    if (command == "systems") {
        return list_systems(rest, out);
    }
    if (command == "diagram") {
        return diagram(rest, out, err);
    }
    if (command == "point") {
        return point(rest, out, err);
    }
    if (command == "azeotrope") {
        return azeotrope_command(rest, out, err);
    }
    if (command == "dew") {
        return dew_command(rest, out, err);
    }
    if (command == "pxy") {
        return pxy_command(rest, out, err);
    }
    if (command == "mccabe-thiele") {
        return mccabe_thiele(rest, out, err);
    }
    if (command == "lab") {
        return lab_command(rest, out, err);
    }
    if (command == "practice") {
        return practice_command(rest, out, err);
    }
    if (command == "compounds") {
        return compounds_command(rest, out);
    }
    if (command == "activity") {
        return activity_command(rest, out);
    }
    if (command == "mixture") {
        return mixture_command(rest, out, err);
    }
    throw BadInput("", "unknown command \"" + echoed(command) +
                           "\"; valid commands: systems, diagram, point, azeotrope, dew, pxy, "
                           "mccabe-thiele, lab, practice, compounds, mixture, activity, --help, "
                           "--version");
}

// Whether the command asks for JSON: then a refusal is a JSON value on standard output too.
bool asks_for_json(const std::vector<std::string>& args) {
    // Scans the raw arguments, not parsed options, so JSON is detected even when parse_options
    // itself refused them. Index 0, the command, is skipped, and i + 1 < size keeps args[i + 1] in
    // range. For ["point", "--format", "json"], the match is at i = 1.
    for (std::size_t i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--format" && args[i + 1] == "json") {
            return true;
        }
    }
    return false;
}

} // namespace

// Builds the object by hand: code as a number, option and sentence as JSON strings, and "also"
// only when that list is non-empty. A missing command therefore gives {"code": 2, "option": "",
// "sentence": "..."}.
std::string refusal_json(const Refusal& refusal) {
    return "{\"code\": " + std::to_string(refusal.code) +
           ", \"option\": " + json_string(refusal.option) +
           ", \"sentence\": " + json_string(refusal.sentence) +
           (refusal.also.empty() ? "" : ", \"also\": " + json_array(refusal.also, json_string)) +
           "}";
}

Refusal current_refusal() {
    try {
        // Rethrows the exception being handled so the catch clauses can sort it; called with none
        // in flight, std::terminate runs. BadInput and Untrusted come before std::exception
        // because they derive from it through Refused and std::runtime_error.
        throw;
    } catch (const BadInput& problem) {
        return {kExitBadInput, problem.option, problem.also, one_line(problem.what())};
    } catch (const Untrusted& problem) {
        return {kExitUntrusted, problem.option, problem.also, one_line(problem.what())};
    } catch (const std::exception& problem) {
        // Any other std::exception is reported as internal, with option "" and an empty also list.
        return {
            kExitInternal, "", {}, "internal error, please report it: " + one_line(problem.what())};
    }
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Refusal refusal;
    // Overload for callers that need only the exit code; the Refusal is local and discarded.
    return run(args, out, err, refusal);
}

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        Refusal& refusal) {
    // Reset first so a Refusal reused across calls reads code 0 after a run that refuses nothing.
    refusal = {};
    try {
        return run_command(args, out, err);
    } catch (const std::exception&) {
        // current_refusal is called inside the handler, where the rethrow it relies on has an
        // exception to rethrow.
        refusal = current_refusal();
    }
    // The sentence is always written to err. The JSON form on out is added only when --format json
    // was among the arguments, and the exit code is the refusal's code.
    err << "brevant-cli: " << refusal.sentence << '\n';
    if (asks_for_json(args)) {
        out << refusal_json(refusal) << '\n';
    }
    return refusal.code;
}

} // namespace cli
