// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "output_format.hpp"
#include "thermo/mixture.hpp"

#include <map>
#include <string>

namespace cli {

// The system a command computes: a built-in pair (--system KEY) or the mixture of a mixture
// file (--mixture FILE).
struct ChosenSystem {
    std::string name; // the key, or the mixture's name
    thermo::Mixture mixture;
    bool own = false;   // read from a mixture file
    std::string second; // the component whose fraction --composition gives
    std::string type;   // the system type: "Alcohol-Water", or "Own Mixture"
};

inline const std::string kOwnMixtureType = "Own Mixture";

// Exactly one of --system and --mixture; throws BadInput naming the problem (an unknown key, a
// path that is not UTF-8, or the mixture file's own refusal).
ChosenSystem chosen_system(const std::map<std::string, std::string>& options);

// The JSON object of the model: {"name": "wilson", "Lambda12": 0.1388, "Lambda21": 0.9296}.
std::string model_json(const thermo::ActivityModel& model);

// A JSON document's header for this system at `condition` in `unit`.
Header header_of(const ChosenSystem& system, double condition, const std::string& unit,
                 const std::string& condition_name = "pressure");

// The mixture of a mixture file; throws BadInput with the file's refusal.
thermo::Mixture read_mixture_option(const std::string& path);

} // namespace cli
