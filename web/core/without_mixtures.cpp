// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's first module answers for the built-in systems only, which keeps the mixture-file
// and lab-data parsers, the lab analysis, the compound library, the activity tables and the
// practice problems out of what the first diagram loads. The page switches to the full module
// before it hands the core any file, so these sentences never reach a user.
#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/lab_command.hpp"
#include "cli/library_commands.hpp"
#include "cli/practice_command.hpp"
#include "cli/system_option.hpp"

namespace cli {

// The page never asks for brevant-cli's usage; the text is left out of its first download.
const char* usage_text() {
    return "this module of the page prints no usage; brevant-cli --help does\n";
}

thermo::Mixture read_mixture_option(const std::string& path) {
    throw BadInput("mixture",
                   "this module of the page reads no mixture files (" + echoed(path) + ")");
}

ChosenSystem compound_system(const std::map<std::string, std::string>& /*options*/) {
    throw BadInput("compound", "this module of the page holds no compound library");
}

int compounds_command(const std::vector<std::string>& /*args*/, std::ostream& /*out*/) {
    throw BadInput("", "this module of the page holds no compound library");
}

int mixture_command(std::vector<std::string> /*args*/, std::ostream& /*out*/,
                    std::ostream& /*err*/) {
    throw BadInput("", "this module of the page holds no compound library");
}

int activity_command(const std::vector<std::string>& /*args*/, std::ostream& /*out*/) {
    throw BadInput("", "this module of the page has no activity tables");
}

int lab_command(std::vector<std::string> /*args*/, std::ostream& /*out*/, std::ostream& /*err*/) {
    throw BadInput("", "this module of the page reads no lab data");
}

int practice_command(std::vector<std::string> /*args*/, std::ostream& /*out*/,
                     std::ostream& /*err*/) {
    throw BadInput("", "this module of the page sets no practice problems");
}

} // namespace cli
