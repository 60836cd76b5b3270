// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The compound table, handed in by the page once it has fetched it (the full module carries
// none): afterwards `compounds` and `--compound` answer as the native brevant-cli does.
#include "thermo/library_table.hpp"

#include <emscripten/bind.h>
#include <exception>
#include <string>

namespace {

// "" when the table is loaded; otherwise why it is not a compound table.
std::string load_compound_library(const std::string& text) {
    try {
        return thermo::load_compound_library(text);
    } catch (const std::exception& problem) {
        return problem.what();
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_library) {
    emscripten::function("loadCompoundLibrary", &load_compound_library);
}
