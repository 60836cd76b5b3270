// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "compound_library.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace thermo {

// Finding compounds as people type them: names, CAS numbers and formulas compare
// case-insensitively (ASCII), since the source spells some names oddly ("N-hexane").

// The compound whose name or CAS number is `text` (ignoring case and surrounding blanks), or
// nullptr.
const LibraryCompound* find_compound(const CompoundLibrary& library, std::string_view text);

// Every compound whose name, CAS number, formula or structure contains `text`, in the
// library's order; names that start with the text come first. Empty text: every compound.
std::vector<const LibraryCompound*> search_compounds(const CompoundLibrary& library,
                                                     std::string_view text);

// Up to `count` names nearest to `text` by edit distance (ignoring case), for "did you mean".
std::vector<std::string> nearest_compound_names(const CompoundLibrary& library,
                                                std::string_view text, std::size_t count = 3);

} // namespace thermo
