// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore views' blocks as the desktop's Save records them: the labelled values and the
// table, computed here by the same functions, for the page to lay out in the view's sheet.
#include "web/core/explore_blocks.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/mccabe_thiele_command.hpp"
#include "cli/physics_commands.hpp"
#include "cli/system_option.hpp"
#include "thermo/conversions.hpp"
#include "thermo/diagram_block.hpp"
#include "thermo/explore_tables.hpp"
#include "thermo/model_values.hpp"
#include "thermo/numbers.hpp"
#include "web/core/table_json.hpp"

#include <cmath>

namespace {

// What each view's builder hands to explore_block: the sheet name, the labelled values that go
// into the info table, and the view's result table. explore_block adds the system's own rows to
// that info table.
struct Block {
    std::string sheet;
    thermo::LabelledValues values;
    thermo::ResultTable table;
};

// Builds the column request from the parsed options and solves it. The values and the stage table
// are labelled with the name taken from the mixture's mvc. Anything these calls throw reaches
// explore_block's catch, which returns it as a refusal.
Block column_block(const std::map<std::string, std::string>& options) {
    const cli::ColumnRequest request = cli::column_request(options);
    const thermo::ColumnResult result = cli::solve_column(request);
    const std::string& MVC = request.system.mixture.mvc.name;
    return {"McCabe-Thiele",
            thermo::column_values(request.pressure, request.unit, request.column, result, MVC),
            thermo::stage_table(result.stages, MVC)};
}

// An unparsable temperature becomes NaN and is passed on. The only refusal raised here is an
// unusable result, as cli::Untrusted on "temperature". --points defaults to 50. The table shows
// pressures in the chosen unit by way of the factor det_sys_pressure(1, unit).
Block isothermal_block(const std::map<std::string, std::string>& options,
                       const thermo::Mixture& mixture) {
    const double T = thermo::parse_decimal(cli::require(options, "temperature")).value_or(NAN);
    const std::string unit = cli::unit_option(options);
    const int N = options.contains("points") ? cli::point_count(options.at("points")) : 50;
    const thermo::IsothermalResult result = thermo::compute_isothermal(mixture, T, N);
    if (!result.usable) {
        throw cli::Untrusted("temperature", "no usable isothermal diagram");
    }
    return {"P-X-Y",
            {{"Temperature (°C)", T}, {"Number of Data Points", static_cast<double>(N)}},
            thermo::isothermal_table(result.points, mixture.mvc.name, mixture.lvc.name, unit,
                                     thermo::det_sys_pressure(1, unit))};
}

// The range is entered in the chosen unit and multiplied by per_unit before the sweep. For
// example, from 1 to 5 becomes per_unit to 5·per_unit. The values and the table get the
// unconverted ends together with per_unit, so they can show the results in the entered unit again.
// A refused pressure anywhere in the sweep refuses the whole block.
Block azeotrope_block(const std::map<std::string, std::string>& options,
                      const thermo::Mixture& mixture) {
    const cli::Sweep range = cli::sweep_option(cli::require(options, "pressure-range"));
    const std::string unit = cli::unit_option(options);
    const double per_unit = thermo::det_sys_pressure(1, unit);
    const thermo::AzeotropeSweep sweep =
        thermo::sweep_azeotropes(mixture, range.from * per_unit, range.to * per_unit, range.steps);
    if (sweep.refused) {
        throw cli::Untrusted("pressure-range", "a pressure of the sweep is refused");
    }
    return {
        "Azeotrope",
        thermo::azeotrope_sweep_values(range.from, range.to, range.steps, unit, sweep, per_unit),
        thermo::azeotrope_sweep_table(sweep, mixture.mvc.name, unit, per_unit)};
}

} // namespace

// Returns [] for a built-in system, where system.own is false. Every failure also returns []
// instead of a refusal.
std::string block_model_values(const std::vector<std::string>& args) {
    nlohmann::json values = nlohmann::json::array();
    try {
        const cli::ChosenSystem system = cli::chosen_system(cli::parse_options(
            args, {"system", "mixture", "pressure", "unit", "points", "composition", "type"}));
        if (system.own) {
            for (const auto& [label, value] : thermo::model_values(system.mixture.model)) {
                values.push_back({label, cell_json(value)});
            }
        }
    } catch (const std::exception&) {
        // Drops any pairs already pushed when model_values or cell_json throws partway through the
        // loop, so a failure never yields a partial list.
        values = nlohmann::json::array();
    }
    return values.dump();
}

// The info table records run 1 taking runtime_s seconds. An untrusted diagram answers "", while
// refused options answer with the refusal's JSON.
std::string diagram_block(const std::vector<std::string>& args, double runtime_s) {
    try {
        const auto options =
            cli::parse_options(args, {"system", "mixture", "pressure", "unit", "points", "format"});
        const cli::ChosenSystem system = cli::chosen_system(options);
        // The pressure as the diagram command takes it: as entered, at 3 decimals.
        const double SysP =
            thermo::round_decimal(cli::positive_pressure(cli::require(options, "pressure")), 3);
        const std::string unit = cli::unit_option(options);
        const int N = options.contains("points") ? cli::point_count(options.at("points")) : 50;
        const thermo::DiagramResult result =
            thermo::compute_diagram(system.mixture, thermo::det_sys_pressure(SysP, unit), N);
        if (!result.trusted) {
            return "";
        }
        const std::string& MVC = system.mixture.mvc.name;
        const std::string& LVC = system.mixture.lvc.name;
        const thermo::ResultTable info = thermo::diagram_info_table(
            {1, runtime_s, system.type, system.name, MVC, LVC, SysP, unit,
             system.own ? std::optional(system.mixture.model) : std::nullopt});
        return nlohmann::json{
            {"sheet", "VLE_PLot"},
            {"info", table_json(info)},
            {"table", table_json(thermo::diagram_point_table(result.points, MVC, LVC))}}
            .dump();
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}

// Options are parsed against every view's option names, and the system is resolved before the view
// is checked. So an unknown view whose options or system are refused still answers with a refusal,
// and "" is returned only once these steps succeed.
std::string explore_block(const std::vector<std::string>& command) {
    try {
        if (command.empty()) {
            return "";
        }
        const std::string& view = command.front();
        const std::vector<std::string> args(command.begin() + 1, command.end());
        const auto options = cli::parse_options(
            args, {"system", "mixture", "pressure", "pressure-range", "unit", "temperature",
                   "points", "feed", "q", "distillate", "bottoms", "reflux", "reflux-factor"});
        const cli::ChosenSystem system = cli::chosen_system(options);
        Block block;
        if (view == "mccabe-thiele") {
            block = column_block(options);
        } else if (view == "pxy") {
            block = isothermal_block(options, system.mixture);
        } else if (view == "azeotrope") {
            block = azeotrope_block(options, system.mixture);
        } else {
            return "";
        }
        // The info table is built from the block's sheet and values with run 1. Model rows are
        // added after it only when the mixture is the user's own.
        thermo::ResultTable info =
            thermo::view_info_table(block.sheet, system.name, system.mixture.mvc.name,
                                    system.mixture.lvc.name, block.values, 1);
        thermo::add_model_rows(info,
                               system.own ? std::optional(system.mixture.model) : std::nullopt);
        return nlohmann::json{
            {"sheet", block.sheet}, {"info", table_json(info)}, {"table", table_json(block.table)}}
            .dump();
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}
