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
#include "thermo/vle_tables.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace cli {

namespace {

const char* const kUsage =
    "Usage:\n"
    "  brevant-cli systems [--mixture FILE]\n"
    "  brevant-cli diagram SYSTEM --pressure P [--unit UNIT] [--points N]\n"
    "                      [--format table|csv|json]\n"
    "  brevant-cli point SYSTEM --pressure P [--unit UNIT] --composition C\n"
    "                    [--type TYPE] [--format table|csv|json]\n"
    "  brevant-cli azeotrope SYSTEM (--pressure P | --pressure-range FROM:TO:STEPS)\n"
    "                        [--unit UNIT] [--format table|csv|json]\n"
    "  brevant-cli dew SYSTEM --pressure P [--unit UNIT] --composition Y\n"
    "                  [--format table|csv|json]\n"
    "  brevant-cli pxy SYSTEM --temperature T [--unit UNIT] [--points N]\n"
    "                  [--format table|csv|json]\n"
    "  brevant-cli mccabe-thiele SYSTEM --pressure P [--unit UNIT] --feed ZF --q Q\n"
    "                  --distillate XD --bottoms XB (--reflux R | --reflux-factor F)\n"
    "                  [--format table|csv|json]\n"
    "  brevant-cli lab SYSTEM --data FILE [--pressure P] [--unit UNIT] [--component NAME]\n"
    "                  [--alpha A] [--format table|csv|json]\n"
    "                  [--write-mixture FILE --model wilson|nrtl|vanlaar|margules]\n"
    "  brevant-cli practice --kind KIND SYSTEM --seed N [--unit UNIT]\n"
    "                  [--answer NAME=VALUE ...] [--format table|csv|json]\n"
    "  brevant-cli practice --set FILE (--student ID | --students FILE)\n"
    "                  [--format table|csv|json]\n"
    "  brevant-cli compounds [TEXT]\n"
    "  brevant-cli mixture --compound NAME --compound NAME --model MODEL\n"
    "                      [--write-mixture FILE [--overwrite]]\n"
    "  brevant-cli activity SYSTEM --temperature T [--points N] [--format table|csv|json]\n"
    "  brevant-cli --help | --version\n"
    "SYSTEM is --system KEY, a built-in pair as \"systems\" lists them, or --mixture FILE,\n"
    "a mixture file of the user's own (see docs/mixture-files.md); one of the two.\n"
    "Except for lab, SYSTEM may also be --compound NAME --compound NAME --model MODEL: two\n"
    "compounds of the library (names or CAS numbers, any case; the more volatile becomes\n"
    "component 1) with MODEL unifac, dortmund, wilson, nrtl or uniquac (the last three where\n"
    "the library has the pair's parameters). Library data: ChemSep v8.3 pure component data,\n"
    "Copyright (c) Harry Kooijman and Ross Taylor (2021), Artistic License 2.0.\n"
    "Add --save NAME [--results-root DIR] [--overwrite | --append] to diagram, point,\n"
    "pxy, mccabe-thiele or lab to write the results folder, PNG and workbook as the\n"
    "desktop program's first run (or its Explore or Lab Data page's Save) does (pxy: its\n"
    "PNG only);\n"
    "--overwrite replaces an existing results folder, --append adds the run to it as the\n"
    "desktop program's next run does (block and image numbered after those already there).\n"
    "The default results root is the folder of brevant-cli when this user can write its\n"
    "\"Results\" there, else ~/Documents/Brevant (in the user's documents folder).\n"
    "\n"
    "Vapour-liquid equilibrium of binary systems (modified Raoult law with activity\n"
    "coefficients and Antoine vapour pressures): the built-in pairs with Wilson's model, or a\n"
    "mixture file with its own components and model.\n"
    "  diagram  N evenly spaced liquid compositions: x, y, bubble temperature, gammas\n"
    "  point    bubble point of one liquid; C is the fraction of the key's second component\n"
    "           (of a mixture file's less volatile component)\n"
    "  azeotrope  every composition where vapour and liquid are alike, at P or over STEPS\n"
    "           equal steps from FROM to TO\n"
    "  dew      dew point of one vapour; Y is the mole fraction of the key's second component\n"
    "           (of a mixture file's less volatile component)\n"
    "  pxy      bubble pressures and vapours at T °C on the diagram's grid, P in UNIT\n"
    "  mccabe-thiele  minimum reflux, theoretical stages and feed stage of a column with a\n"
    "           total condenser and a partial reboiler (a stage); compositions are mole\n"
    "           fractions of the MVC, Q the feed quality, F the reflux as a multiple of Rmin\n"
    "  lab      measured isobaric T-x-y data (CSV, TSV or semicolon table with T/K or T/°C,\n"
    "           x1, y1 and optionally p/UNIT) against the system's model and the Wilson,\n"
    "           NRTL (alpha A, default 0.3), van Laar and Margules fits, with Herington's\n"
    "           area test and the point test; x and y are of NAME (default the MVC); P is\n"
    "           needed when the data have no pressure column (saved: \"Lab Data\" sheet);\n"
    "           --write-mixture writes a mixture file with the fitted MODEL as a new file\n"
    "           (over an existing file of its own only with --overwrite)\n"
    "  practice  a problem to solve and its solution: KIND is bubble-point, dew-point,\n"
    "           flash, azeotrope, volatility, mccabe-thiele or pxy, N any whole number;\n"
    "           --answer checks a student's answers instead (exit 4 when one is wrong);\n"
    "           --set an exercise set's problems for one student (the ID seeds them) or\n"
    "           the class's answer key (one ID a line; see docs/practice.md)\n"
    "  compounds  the library's compounds whose name, CAS number or formula contains TEXT:\n"
    "           name, CAS, formula, Tb (°C), models, and \"inconsistent Tb\" where the boiling\n"
    "           point and the vapour-pressure correlation disagree (the VLE uses the latter)\n"
    "  mixture  the library mixture as a mixture file (version 2) that holds all it needs\n"
    "  activity  x, gamma1, gamma2, their logarithms and GE/RT at T °C on the diagram's grid,\n"
    "           and both gammas at infinite dilution\n"
    "Defaults: --unit mmHg, --points 50, --type \"mole fraction\", --format table.\n"
    "Exit codes: 0 done, 1 a result file could not be written, 2 bad input,\n"
    "3 no trustworthy solution at these inputs (the reason and the usable range on\n"
    "standard error), 4 a practice answer is wrong.\n";

int list_systems(const std::vector<std::string>& args, std::ostream& out) {
    const auto options = parse_options(args, {"mixture"});
    if (options.contains("mixture")) {
        const ChosenSystem system = chosen_system(options);
        out << system.type << '\t' << system.name << '\t' << system.mixture.mvc.name << '\t'
            << system.mixture.lvc.name << '\t' << thermo::model_key_text(system.mixture.model)
            << '\n';
        return kExitOk;
    }
    for (const auto& [key, record] : thermo::system_dict) {
        out << thermo::system_type_of(key) << '\t' << key << '\t' << record.MVC << '\t'
            << record.LVC << '\n';
    }
    return kExitOk;
}

int diagram(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const auto options =
        parse_options(args, with_save_options(with_compound_options(
                                {"system", "mixture", "pressure", "unit", "points", "format"})));
    const ChosenSystem system = chosen_system(options);
    const double entered = positive_pressure(require(options, "pressure"));
    const std::string unit = unit_option(options);
    const int N = options.contains("points") ? point_count(options.at("points")) : 50;
    const std::string format = format_option(options);
    const double SysP = thermo::round_decimal(entered, 3);
    if (SysP <= 0) {
        throw BadInput("pressure \"" + echoed(options.at("pressure")) + "\" is 0 at 3 decimals");
    }
    const std::optional<SaveRequest> save = save_request(options, flags);
    const auto start = std::chrono::steady_clock::now();
    const thermo::DiagramResult result =
        thermo::compute_diagram(system.mixture, thermo::det_sys_pressure(SysP, unit), N);
    const std::chrono::duration<double> seconds =
        std::chrono::steady_clock::now() - start;
    if (!result.trusted) {
        throw Untrusted(refusal_line(system.name, SysP, unit, result.check, 3));
    }
    const auto table = thermo::diagram_point_table(result.points, system.mixture.mvc.name,
                                                   system.mixture.lvc.name);
    const double coldest =
        thermo::coldest(result.points, [](const thermo::DiagramPoint& point) { return point.Tb; });
    write_diagram(out, format, system, header_of(system, SysP, unit), table,
                  thermo::det_sys_pressure(SysP, unit),
                  warnings_of(thermo::melting_warning(system.mixture, coldest)), err);
    if (save) {
        out.flush();
        return save_backend().diagram(*save, system, SysP, unit, seconds.count(), result.points, err);
    }
    return kExitOk;
}

int point(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const auto options = parse_options(
        args, with_save_options(with_compound_options(
                  {"system", "mixture", "pressure", "unit", "composition", "type", "format"})));
    const ChosenSystem system = chosen_system(options);
    const double pressure = positive_pressure(require(options, "pressure"));
    const std::string unit = unit_option(options);
    const double composition = fraction(require(options, "composition"));
    const std::string type = one_of("composition type", option_or(options, "type", "mole fraction"),
                                    thermo::kCompositionTypes);
    const std::string format = format_option(options);

    const std::optional<SaveRequest> save = save_request(options, flags);
    const thermo::PointResult result = thermo::compute_point(
        system.mixture, system.second, thermo::det_sys_pressure(pressure, unit), composition, type);
    if (!result.trusted) {
        throw Untrusted(refusal_line(system.name, pressure, unit, result.check));
    }
    const thermo::PointInputs inputs{1,        system.name, system.second, system.mixture.mvc.name,
                                     pressure, unit,        composition,   type};
    const std::vector<std::string> warnings =
        warnings_of(thermo::melting_warning(system.mixture, result.Tb, "this point"));
    out << render(format, header_of(system, pressure, unit), thermo::point_table(inputs, result),
                  true, warnings_json(warnings));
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

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.empty()) {
            throw BadInput("missing command; valid commands: systems, diagram, point, azeotrope, "
                           "dew, pxy, mccabe-thiele, lab, practice, compounds, mixture, "
                           "activity, --help, --version");
        }
        const std::string& command = args.front();
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (command == "--help" || command == "-h") {
            out << kUsage;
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
        throw BadInput("unknown command \"" + echoed(command) +
                       "\"; valid commands: systems, diagram, point, azeotrope, dew, pxy, "
                       "mccabe-thiele, lab, practice, compounds, mixture, activity, --help, "
                       "--version");
    } catch (const BadInput& problem) {
        err << "brevant-cli: " << one_line(problem.what()) << '\n';
        return kExitBadInput;
    } catch (const Untrusted& problem) {
        err << "brevant-cli: " << one_line(problem.what()) << '\n';
        return kExitUntrusted;
    } catch (const std::exception& problem) {
        err << "brevant-cli: internal error, please report it: " << one_line(problem.what())
            << '\n';
        return kExitInternal;
    }
}

} // namespace cli
