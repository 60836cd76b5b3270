// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "cli/lab_request.hpp"
#include "cli/save_results.hpp"
#include "thermo/lab_analysis.hpp"

#include <ostream>
#include <string>

// The files `brevant-cli lab` writes besides what it prints: the saved results through the
// saving library (lab_save.cpp), the mixture file with the standard library (mixture_output.cpp).
namespace cli {

// --save: the figure (with the model of --model, else the best fit) and a block in the "Lab
// Data" sheet. Returns the exit code. In the saving library (cli_save).
int save_lab(const SaveRequest& save, const LabRequest& request, const thermo::LabPoints& points,
             const thermo::LabAnalysis& analysis, std::ostream& err);

// --write-mixture: `bytes` as the file request.mixture_file, new or (request.replace_mixture)
// in place of a regular file that is not the data file. False with the reason (may be empty)
// when it was not written.
bool write_mixture_output(const LabRequest& request, const std::string& bytes, std::string& reason);

} // namespace cli
