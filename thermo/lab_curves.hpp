// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "dew_curves.hpp"
#include "lab_analysis.hpp"
#include "vle_tables.hpp"

#include <string>
#include <vector>

namespace thermo {

// One model of an analysis drawn over the data: its bubble line on the grid of x (with the
// vapour over each liquid), its dew line on the grid of y, both at the data's pressure, and its
// deviations at the measured points.
struct LabModelCurves {
    std::string title; // model_title: "Built-in (Wilson)", "NRTL"
    bool fitted = false;
    std::vector<DiagramPoint> bubble; // empty when the diagram cannot be trusted everywhere
    std::vector<DewLinePoint> dew;    // empty when the dew line cannot be trusted everywhere
    std::vector<PointDeviation> deviations;
};

// The mixture's own model and the fit named `shown_fit` ("wilson", ...; none when empty or not a
// result), in that order, each with N compositions per line.
std::vector<LabModelCurves> lab_model_curves(const Mixture& mixture, const LabPoints& data,
                                             const LabAnalysis& analysis,
                                             const std::string& shown_fit, int N);

} // namespace thermo
