// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "library_table.hpp"

#include <stdexcept>

namespace thermo {

const CompoundLibrary& compound_library() {
    static const CompoundLibrary library = [] {
        LibraryParse parse = parse_compound_library(compound_library_text());
        if (!parse.library) {
            // The table is checked in and tested: this is a build fault, not a user's.
            throw std::logic_error("the built-in compound table is damaged: " + parse.problem);
        }
        return std::move(*parse.library);
    }();
    return library;
}

} // namespace thermo
