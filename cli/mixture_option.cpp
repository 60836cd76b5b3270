// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_options.hpp"
#include "inputs/files/input_files.hpp"
#include "system_option.hpp"

namespace cli {

// Reads the mixture file at `path` for --mixture: returns the parsed mixture, or throws BadInput
// under the key "mixture" with the reader's own error text.
thermo::Mixture read_mixture_option(const std::string& path) {
    inputs::MixtureFileResult result = inputs::read_mixture_file(path);
    if (!result.ok()) {
        throw BadInput("mixture", result.error);
    }
    return std::move(*result.mixture);
}

} // namespace cli
