// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "cli/lab_request.hpp"
#include "thermo/lab_analysis.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The lab command's options, --save and its companions aside.
inline const std::vector<std::string> kLabOptions = {
    "system",    "mixture", "data",   "pressure",      "unit",
    "component", "alpha",   "format", "write-mixture", "model"};

// The request's data as compared (MVC fractions, °C, mmHg) and their analysis, whether or not
// every model is a result. Throws BadInput with the sentence that refuses the data.
struct LabRun {
    thermo::LabPoints points;
    thermo::LabAnalysis analysis;
};
LabRun analyse_lab(const LabRequest& request);

// brevant-cli lab: measured isobaric T-x-y data against the system's own model and the four
// fitted ones, with Herington's area test and the point test; with --save the figure and a
// block in the "Lab Data" sheet. Throws BadInput and Untrusted as the other commands do.
int lab_command(std::vector<std::string> args, std::ostream& out, std::ostream& err);

} // namespace cli
