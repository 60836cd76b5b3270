// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Tests that run brevant-cli's commands in process save through the saving library linked into
// them, as brevant-cli does through the module it loads.
#include "cli/linked_save_backend.hpp"

#include <string>

namespace {

const cli::SaveBackend* linked(std::string&) {
    return &cli::linked_save_backend();
}

const bool registered = [] {
    cli::use_save_backend_loader(&linked);
    return true;
}();

} // namespace
