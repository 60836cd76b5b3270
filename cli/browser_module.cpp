// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The core as a WebAssembly module for the browser page: the same commands and renderings as
// brevant-cli, so that the page prints the same bytes. Nothing leaves it as an exception: every
// outcome is a value with the exit code brevant-cli would give.
#include "cli/cli_app.hpp"

#include <emscripten/bind.h>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CliOutcome {
    int code;        // brevant-cli's exit code: 0 done, 2 bad input, 3 no trustworthy result
    std::string out; // what brevant-cli prints on standard output
    std::string err; // its one-line problem or warnings, as on standard error
};

// An exit code for a fault of ours rather than of the input (EX_SOFTWARE).
constexpr int kExitInternal = 70;

CliOutcome run_cli(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    try {
        const int code = cli::run(args, out, err);
        return {code, out.str(), err.str()};
    } catch (const std::exception& fault) {
        return {kExitInternal, "",
                std::string("brevant-cli: internal error: ") + fault.what() + "\n"};
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_core) {
    emscripten::register_vector<std::string>("StringList");
    emscripten::value_object<CliOutcome>("CliOutcome")
        .field("code", &CliOutcome::code)
        .field("out", &CliOutcome::out)
        .field("err", &CliOutcome::err);
    emscripten::function("runCli", &run_cli);
}
