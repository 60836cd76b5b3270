// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/lab_analysis.hpp"

#include <string>
#include <vector>

namespace cli {

// What `brevant-cli lab` prints about its data besides the analysis.
struct LabHeader {
    std::string system;
    double pressure; // in `unit`, as shown
    std::string unit;
    std::string MVC;
    std::string component; // whose fractions the data's x and y are
    std::vector<std::string> citation;
    std::vector<int> rows; // each point's row in the file
};

// The analysis in the chosen format:
//   json   {"system", "pressure", "unit", "points", "models": [{"model", "parameters",
//          "standard_errors", "objective", "aad_T", "max_T", "bias_T", "aad_y", "max_y"}],
//          "herington": {"D", "J", "consistent"}, "point_test": {"mean_dy", "consistent",
//          "flagged_rows"}}, unrounded numbers, null for what the data cannot give
//   csv    one row per model (its parameters, errors, S and statistics), then after an empty
//          line one row of the two tests
//   table  the data's citation, the statistics and parameter tables, the two verdicts
std::string render_lab(const std::string& format, const LabHeader& header,
                       const thermo::LabAnalysis& analysis);

} // namespace cli
