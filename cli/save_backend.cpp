// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/save_backend.hpp"

#include "cli/cli_options.hpp"

#include <utility>

namespace cli {

namespace {

// The loader that save_backend consults. It is null until use_save_backend_loader sets one; while
// it is null, every save is refused.
SaveBackendLoader loader = nullptr;

} // namespace

SaveBackendLoader use_save_backend_loader(SaveBackendLoader chosen) {
    return std::exchange(loader, chosen);
}

const SaveBackend& save_backend() {
    std::string why = "this build of brevant-cli cannot save results";
    // why starts with the general reason. A loader that finds nothing may replace it, and
    // whichever text remains reaches the user through BadInput.
    const SaveBackend* backend = loader ? loader(why) : nullptr;
    if (!backend) {
        throw BadInput("save", why);
    }
    return *backend;
}

} // namespace cli
