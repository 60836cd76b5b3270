// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's way into the core: brevant-cli's own commands, run in the module, so a download
// holds the bytes the command line prints and a refusal the sentence it writes. Input files
// the user hands the page are written into the module's memory file system first and named by
// path, as on the command line. Nothing here throws across the boundary.
#include "cli/cli_app.hpp"
#include "cli/view_inputs_json.hpp"
#include "inputs/lab_data.hpp"
#include "thermo/conversions.hpp"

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
    // A refusal as its value, {"code", "option", "sentence"} (cli::refusal_json), or "" for none:
    // the page marks the field of its option.
    std::string refusal;
};

CommandOutcome run_command(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    CommandOutcome outcome;
    cli::Refusal refusal;
    outcome.code = cli::run(args, out, err, refusal);
    outcome.out = out.str();
    outcome.err = err.str();
    outcome.refusal = refusal.code == cli::kExitOk ? "" : cli::refusal_json(refusal);
    return outcome;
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
        .field("refusal", &CommandOutcome::refusal)
        .field("err", &CommandOutcome::err);
    emscripten::function("runCommand", &run_command);
    emscripten::function("mmHgPerUnit", &mmHg_per_unit);
    emscripten::function("labFileSizeRefusal", &lab_file_size_refusal);
    // The views' input model, from which the page builds its form.
    emscripten::function("viewInputs", &cli::view_inputs_json);
}
