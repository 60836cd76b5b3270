// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's first module answers for the built-in systems only, which keeps the mixture-file
// and lab-data parsers out of what the first diagram loads. The page switches to the full
// module before it hands the core any file, so this sentence never reaches a user.
#include "cli/cli_options.hpp"
#include "cli/system_option.hpp"

namespace cli {

thermo::Mixture read_mixture_option(const std::string& path) {
    throw BadInput("this module of the page reads no mixture files (" + echoed(path) + ")");
}

} // namespace cli
