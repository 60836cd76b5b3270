// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's way into the core: brevant-cli's own commands, run in the module, so a download
// holds the bytes the command line prints and a refusal the sentence it writes. Input files
// the user hands the page are written into the module's memory file system first and named by
// path, as on the command line. Nothing here throws across the boundary.
#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/system_option.hpp"
#include "cli/view_inputs_json.hpp"
#include "inputs/lab_data.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/view_inputs.hpp"
#include "thermo/vle_tables.hpp"

#include <cmath>
#include <emscripten/bind.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CommandOutcome {
    int code = 0;
    std::string out; // standard output: the table, CSV or JSON
    std::string err; // standard error: the refusal or the warnings, one line each
};

CommandOutcome run_command(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CommandOutcome outcome;
    outcome.code = cli::run(args, out, err);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

// The numbers written on the still picture, as the desktop writes them: fixed-point texts of
// the values as computed (not of the table's rounded ones) and of the inputs as entered. `ok`
// is false when the same options make `point` refuse; the page then shows that sentence.
struct PointValues {
    bool ok = false;
    std::string Tb;          // 1 decimal
    std::string x;           // 3 decimals
    std::string y;           // 3 decimals
    std::string composition; // 2 decimals
    std::string pressure;    // 1 decimal
    std::string type_label;  // "Vol. Frac."
    std::string mvc;
    std::string lvc;
    std::string second;
};

PointValues point_values(const std::vector<std::string>& args) {
    PointValues values;
    try {
        const auto options = cli::parse_options(
            args, {"system", "mixture", "pressure", "unit", "composition", "type", "format"});
        const cli::ChosenSystem system = cli::chosen_system(options);
        const double pressure = cli::positive_pressure(cli::require(options, "pressure"));
        const std::string unit = cli::option_or(options, "unit", thermo::omitted_text("unit"));
        const std::string type = cli::option_or(options, "type", thermo::omitted_text("type"));
        const double composition = cli::fraction(cli::require(options, "composition"));
        const thermo::PointResult result =
            thermo::compute_point(system.mixture, system.second,
                                  thermo::det_sys_pressure(pressure, unit), composition, type);
        values = {result.trusted,
                  thermo::fixed_text(result.Tb, 1),
                  thermo::fixed_text(result.x, 3),
                  thermo::fixed_text(result.y, 3),
                  thermo::fixed_text(composition, 2),
                  thermo::fixed_text(pressure, 1),
                  thermo::fraction_type_dict.at(type),
                  system.mixture.mvc.name,
                  system.mixture.lvc.name,
                  system.second};
    } catch (const std::exception&) {
        values.ok = false;
    }
    return values;
}

// How many mmHg one `unit` is, for the page to carry a pressure over to another unit; NaN for a
// unit the core does not know.
double mmHg_per_unit(const std::string& unit) {
    try {
        return thermo::det_sys_pressure(1, unit);
    } catch (const std::exception&) {
        return std::nan("");
    }
}

// The core's sentence for a lab data file of `bytes` bytes that it refuses by its size alone, or
// "": the page asks before it reads a large file into the data cells.
std::string lab_file_size_refusal(double bytes) {
    return bytes > static_cast<double>(inputs::kMaxLabFileBytes)
               ? std::string(inputs::kLabFileTooLarge)
               : std::string();
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_core) {
    emscripten::register_vector<std::string>("StringList");
    emscripten::value_object<CommandOutcome>("CommandOutcome")
        .field("code", &CommandOutcome::code)
        .field("out", &CommandOutcome::out)
        .field("err", &CommandOutcome::err);
    emscripten::value_object<PointValues>("PointValues")
        .field("ok", &PointValues::ok)
        .field("Tb", &PointValues::Tb)
        .field("x", &PointValues::x)
        .field("y", &PointValues::y)
        .field("composition", &PointValues::composition)
        .field("pressure", &PointValues::pressure)
        .field("type_label", &PointValues::type_label)
        .field("mvc", &PointValues::mvc)
        .field("lvc", &PointValues::lvc)
        .field("second", &PointValues::second);
    emscripten::function("runCommand", &run_command);
    emscripten::function("pointValues", &point_values);
    emscripten::function("mmHgPerUnit", &mmHg_per_unit);
    emscripten::function("labFileSizeRefusal", &lab_file_size_refusal);
    // The views' input model, from which the page builds its form.
    emscripten::function("viewInputs", &cli::view_inputs_json);
}
