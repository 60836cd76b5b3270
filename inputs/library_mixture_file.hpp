// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/json_fields.hpp"
#include "thermo/mixture.hpp"

#include <string>

namespace inputs {

// Mixture files of version 2: a mixture made from the compound library, self-contained so that
// it opens anywhere. Each component carries its vapour-pressure correlation with its range
// (and UNIFAC groups or UNIQUAC r, q where the model needs them); the model carries its name,
// its title, and either the UNIFAC subgroups and interactions the groups need or the pair's
// temperature-dependent parameters. docs/mixture-files.md describes the fields.

// The fields of a version 2 file below "format" and "version"; throws FieldRefusal.
thermo::MixtureBuild read_library_fields(const JsonFields& top, std::string& source);

// The version 2 file of a mixture whose model is a library model (model.varying).
std::string write_library_mixture_json(const thermo::Mixture& mixture, const std::string& source);

} // namespace inputs
