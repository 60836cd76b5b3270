// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/save_module_loader.hpp"

namespace cli {

void use_save_module() {}

} // namespace cli
