// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "output_format.hpp"
#include "thermo/mixture.hpp"

#include <map>
#include <string>
#include <vector>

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

// Exactly one of --system, --mixture and two --compound with --model; throws BadInput naming
// the problem (an unknown key, a path that is not UTF-8, the mixture file's own refusal, or the
// library's refusal of the compounds or the model).
ChosenSystem chosen_system(const std::map<std::string, std::string>& options);

// The options of a library mixture, added to a command's list: --compound (twice), --model.
std::vector<std::string> with_compound_options(std::vector<std::string> names);

// The library mixture of --compound A --compound B --model M (library_commands.cpp).
ChosenSystem compound_system(const std::map<std::string, std::string>& options);

// The JSON object of the model: {"name": "wilson", "Lambda12": 0.1388, "Lambda21": 0.9296}.
std::string model_json(const thermo::ActivityModel& model);

// A JSON document's header for this system at `condition` in `unit`.
Header header_of(const ChosenSystem& system, double condition, const std::string& unit,
                 const std::string& condition_name = "pressure");

// The mixture of a mixture file; throws BadInput with the file's refusal.
thermo::Mixture read_mixture_option(const std::string& path);

} // namespace cli
