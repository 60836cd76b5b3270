// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/utf8_text.hpp"
#include "thermo/numbers.hpp"

#include <string>
#include <string_view>

namespace inputs {

// The pieces the mixture file writers put their JSON together from, so that every mixture file
// quotes its texts and writes its numbers the same way.
inline std::string json_text(std::string_view value) {
    return '"' + utf8::json_escaped(value) + '"';
}

// The shortest text that reads back as the same double.
inline std::string json_number(double value) {
    return thermo::shortest_text(value);
}

inline std::string json_member(std::string_view key, const std::string& value) {
    return '"' + std::string(key) + "\": " + value;
}

} // namespace inputs
