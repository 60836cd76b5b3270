// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_app.hpp"
#include "save_module_loader.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Qt and the saving code are loaded only when a command saves.
    cli::use_save_module();
    return cli::run(args, std::cout, std::cerr);
}
