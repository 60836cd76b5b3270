// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/results_saving.hpp"

namespace results {

// "VLE_Calculation_<name>_<kind>_Run<n>.png" in the results' folder, the kind being an Explore
// view's name or the image's own kind.
QString image_file_of(const ResultsToSave& results, int run_number);

// Both files stopped by one cause: the image (when the save has one) and the workbook.
void fail_both(SaveReport& report, SaveOutcome outcome, const QString& reason);

// The files of one save written into `results.save_path`, a folder that exists, with the name's
// lock held: stale temporaries removed, the workbook checked (readable, a link only to an existing
// file, room for the block) before anything is written, then the image, then the workbook.
void save_into_folder(const ResultsToSave& results, SaveReport& report);

} // namespace results
