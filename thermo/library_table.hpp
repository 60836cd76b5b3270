// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "compound_library.hpp"

#include <string_view>

namespace thermo {

// The library table built into the native programs (target compound_table). The page loads the
// same file on first use instead and hands its text to parse_compound_library.
std::string_view compound_library_text();

// That table, read once on first use.
const CompoundLibrary& compound_library();

} // namespace thermo
