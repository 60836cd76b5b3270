// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace inputs {

// A JSON text read strictly: standard JSON only (no comments), a byte-order mark allowed, and
// no object that names one member twice, since either value could be the one meant.
struct JsonReading {
    std::optional<nlohmann::json> document;
    // Why there is none, without the file's name: "the file is not valid JSON: unterminated
    // object at line 9, column 1", or "components[0].name: this field appears twice".
    std::string problem;
};
JsonReading read_json(std::string_view text);

} // namespace inputs
