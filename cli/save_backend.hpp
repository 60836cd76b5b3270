// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "cli/save_results.hpp"
#include "thermo/lab_analysis.hpp"

#include <ostream>
#include <string>

namespace cli {

struct LabRequest;

// What --save needs from the saving library (target cli_save: results/, figures/, xlsx/ and
// storage/, on Qt). brevant-cli loads it only when a command asks to save, so every other
// command runs without loading Qt. Nothing thrown crosses it: a refusal comes back as text.
struct SaveBackend {
    // Why the results folder of `request` cannot be written now, or "" when it can.
    std::string (*target_refusal)(const SaveRequest& request);
    decltype(&save_diagram) diagram;
    decltype(&save_point) point;
    decltype(&save_mccabe_thiele) mccabe_thiele;
    decltype(&save_isothermal) isothermal;
    int (*lab)(const SaveRequest& save, const LabRequest& request, const thermo::LabPoints& points,
               const thermo::LabAnalysis& analysis, std::ostream& err);
};

// Finds the saving library: the backend, or nullptr with the reason in `why`.
using SaveBackendLoader = const SaveBackend* (*)(std::string& why);

// Set once at start: brevant-cli's loads the library from disk, a test linked with cli_save
// hands its own. Without a loader, nothing can be saved (the browser's modules). Returns the
// loader used until now.
SaveBackendLoader use_save_backend_loader(SaveBackendLoader loader);

// The backend, loaded on the first call; throws BadInput with the reason when there is none.
const SaveBackend& save_backend();

} // namespace cli
