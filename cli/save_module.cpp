// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The one symbol of the saving module that brevant-cli loads for --save.
#include "cli/linked_save_backend.hpp"

extern "C" __attribute__((visibility("default"))) const cli::SaveBackend*
brevant_cli_save_backend() {
    return &cli::linked_save_backend();
}
