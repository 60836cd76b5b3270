// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's modules carry no compound table: the page fetches thermo/data/compound-library.tsv
// on first use and hands its text to load_compound_library. Until then compound_library() is
// empty, so it finds no compound.
#include "library_table.hpp"

#include <optional>

namespace thermo {

namespace {

std::optional<CompoundLibrary>& loaded_library() {
    static std::optional<CompoundLibrary> library;
    return library;
}

} // namespace

std::string load_compound_library(std::string_view text) {
    LibraryParse parse = parse_compound_library(text);
    if (!parse.library) {
        return parse.problem.empty() ? std::string("the compound table is empty") : parse.problem;
    }
    loaded_library() = std::move(*parse.library);
    return {};
}

const CompoundLibrary& compound_library() {
    static const CompoundLibrary none;
    const std::optional<CompoundLibrary>& library = loaded_library();
    return library ? *library : none;
}

} // namespace thermo
