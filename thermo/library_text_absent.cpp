// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The page's modules carry no compound table: the page fetches thermo/data/compound-library.tsv
// on first use and reads it with parse_compound_library. Here the built-in table is empty, so
// compound_library() finds no compound.
#include "library_table.hpp"

namespace thermo {

std::string_view compound_library_text() {
    return {};
}

} // namespace thermo
