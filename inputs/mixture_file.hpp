// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mixture.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace inputs {

// A mixture file: a teacher's own binary mixture as JSON (UTF-8), format "brevant-mixture",
// version 1, described in docs/mixture-files.md:
//
//   { "format": "brevant-mixture", "version": 1, "name": "Benzene-Toluene",
//     "components": [ { "name", "antoine": { "A", "B", "C" }, "molar_mass", "density_25C",
//                       "critical_temperature", "normal_boiling_point", "melting_point"? },
//                     { ... } ],
//     "model": { "name": "nrtl", "tau12": 0.6, "tau21": -0.1, "alpha": 0.3 },
//     "source": "where the numbers come from" }
//
// Indices 1 and 2 of the model's parameters refer to the components in the file's order;
// thermo::make_mixture puts the MVC first and reverses the model when the file lists the LVC
// first. Reading a file from disk is inputs/files/input_files.hpp.
inline constexpr std::size_t kMaxMixtureFileBytes = 64 * 1024;
inline constexpr std::string_view kMixtureFileTooLarge =
    "the file is larger than 64 KiB, too large for a mixture file";

// Either the whole mixture (with the file's "source" text) or one sentence that names the file
// and the field and says what is wrong. Never both.
struct MixtureFileResult {
    std::optional<thermo::Mixture> mixture;
    std::string source;
    std::string error;

    bool ok() const { return mixture.has_value(); }
};

// Checks a mixture file's bytes (UTF-8, at most kMaxMixtureFileBytes); `file_name` starts
// every error sentence.
MixtureFileResult parse_mixture_json(std::string_view bytes, std::string_view file_name);

// A complete mixture file of `mixture` (MVC first, the model's parameters for that order), which
// parse_mixture_json gives back as the same mixture. `source` says where the numbers come from.
std::string write_mixture_json(const thermo::Mixture& mixture, const std::string& source);

} // namespace inputs
