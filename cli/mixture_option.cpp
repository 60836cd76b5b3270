// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Mixture files are read by the inputs library, on Qt Core: a build without the Qt libraries
// refuses --mixture rather than read the file some other way.
#include "cli_options.hpp"
#include "system_option.hpp"

#ifdef BREVANT_WITH_MIXTURES
#include "inputs/mixture_file.hpp"
#endif

namespace cli {

thermo::Mixture read_mixture_option(const std::string& path) {
#ifdef BREVANT_WITH_MIXTURES
    inputs::MixtureFileResult result = inputs::read_mixture_file(QString::fromStdString(path));
    if (!result.ok()) {
        throw BadInput(result.error.toStdString());
    }
    return std::move(*result.mixture);
#else
    throw BadInput("this build of brevant-cli cannot read mixture files (" + echoed(path) + ")");
#endif
}

} // namespace cli
