// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "consistency.hpp"
#include "lab_fit.hpp"

#include <string>
#include <vector>

namespace thermo {

// Where the mixture's own model comes from: a built-in pair or a mixture file the user opened.
enum class MixtureSource { BuiltIn, File };

// One model set against the data: the mixture's own ("builtin", its constants as they are) or
// one of the four fits of lab_fit.hpp.
struct LabModelResult {
    std::string name;                    // "builtin", "wilson", "nrtl", "vanlaar", "margules"
    ActivityModel model;                 // the constants compared with the data
    std::vector<double> standard_errors; // of the fitted parameters; empty for builtin
    // S = Σ r² with the fit's residuals (T_calc − T_exp)/0.1 K and (y_calc − y_exp)/0.005, for
    // the built-in model as for the fitted ones, so that they can be ranked side by side.
    double S = 0;
    Deviations deviations;
    bool fitted = false;
    MixtureSource source = MixtureSource::BuiltIn; // of the mixture's own model
    bool ok = false; // false: no result; `reason` says why, nothing else is set
    std::string reason;
};

// Everything shown of one data set: the models (builtin first, then kFitModels in their order)
// and the two consistency tests of consistency.hpp.
struct LabAnalysis {
    std::vector<LabModelResult> models;
    HeringtonTest herington;
    PointTest point_test;
};

LabAnalysis analyse_lab_data(const LabPoints& data, const Mixture& mixture,
                             const LabFitOptions& options = {},
                             MixtureSource source = MixtureSource::BuiltIn);

// S of given deviations: Σ (ΔT/0.1 K)² + Σ (Δy/0.005)² over the points with a measured y.
double lab_objective(const std::vector<PointDeviation>& points);

// The first model that is not a result, or nullptr when every one is.
const LabModelResult* first_failed_model(const LabAnalysis& analysis);

// The fit that describes the data best: the fitted result with the lowest S (S = 0, a perfect
// fit, included); of equal S the first in kFitModels order. nullptr when no fit is a result.
const LabModelResult* best_fit(const LabAnalysis& analysis);

// Models whose S lie within this fraction of the larger of two fit about equally well.
inline constexpr double kEqualFitMargin = 0.05;

// The results (the mixture's own model included) in groups of two or more whose S all lie
// within kEqualFitMargin of each other, each group in order of S, the groups by their lowest S.
std::vector<std::vector<const LabModelResult*>> equally_good_groups(const LabAnalysis& analysis);

// The result of the model of that name, or nullptr.
const LabModelResult* find_model_result(const LabAnalysis& analysis, const std::string& name);

} // namespace thermo
