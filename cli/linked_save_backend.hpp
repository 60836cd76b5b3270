// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "cli/save_backend.hpp"

namespace cli {

// The saving functions of this library (cli_save), for whatever links it: the module that
// brevant-cli loads, and tests that save in process.
const SaveBackend& linked_save_backend();

} // namespace cli
