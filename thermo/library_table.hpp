// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "compound_library.hpp"

#include <string>
#include <string_view>

namespace thermo {

// The library table built into the native programs (target compound_table). The page's modules
// (compound_table_absent) have none: the page fetches the same file on first use instead and
// hands its text to load_compound_library.
std::string_view compound_library_text();

// That table, read once on first use; in the page's modules, the one loaded last (empty before).
const CompoundLibrary& compound_library();

// The page's modules only: makes `text` the table compound_library() answers with. Returns the
// reason it is not a library table, or "" when loaded; a refused text leaves the table as it was.
std::string load_compound_library(std::string_view text);

} // namespace thermo
