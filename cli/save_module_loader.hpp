// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

namespace cli {

// Tells the commands where brevant-cli's saving module is: natively the file beside the program
// (a build tree), else where the installation puts it, loaded on the first --save
// (save_module_loader.cpp); the WebAssembly build has none (no_save_module.cpp).
void use_save_module();

} // namespace cli
