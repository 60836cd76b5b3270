// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "lab_deviations.hpp"
#include "lab_points.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace thermo {

// The models a lab data set can be fitted with, two constant parameters each (x2 = 1 − x1):
//   wilson    Λ12, Λ21 > 0   ln γ1 = −ln(x1 + Λ12 x2) + x2 [Λ12/(x1 + Λ12 x2) − Λ21/(x2 + Λ21 x1)]
//                            ln γ2 = −ln(x2 + Λ21 x1) − x1 [Λ12/(x1 + Λ12 x2) − Λ21/(x2 + Λ21 x1)]
//   nrtl      τ12, τ21 (α fixed, default 0.3), G12 = exp(−α τ12), G21 = exp(−α τ21)
//             ln γ1 = x2² [τ21 (G21/(x1 + x2 G21))² + τ12 G12/(x2 + x1 G12)²], 1 ↔ 2 for γ2
//   vanlaar   A12, A21 of one sign    ln γ1 = A12 (A21 x2/(A12 x1 + A21 x2))²
//                                     ln γ2 = A21 (A12 x1/(A12 x1 + A21 x2))²
//   margules  A12, A21   ln γ1 = x2² [A12 + 2 (A21 − A12) x1],  ln γ2 = x1² [A21 + 2 (A12 − A21)
//   x2]
enum class FitModel { Wilson, Nrtl, VanLaar, Margules };

inline constexpr FitModel kFitModels[] = {FitModel::Wilson, FitModel::Nrtl, FitModel::VanLaar,
                                          FitModel::Margules};

std::string_view fit_model_name(FitModel model); // "wilson", "nrtl", "vanlaar", "margules"

struct LabFitOptions {
    double nrtl_alpha = 0.3;
};

// One model fitted to the data by fit_bubble_points (bubble_fit.hpp): residuals
// (T_calc − T_exp)/0.1 K for every point and (y_calc − y_exp)/0.005 for each measured y, S = Σ r².
// Wilson moves in ln Λ, so Λ stays positive; its standard errors are carried back to Λ by
// σ(Λ) = Λ σ(ln Λ). Each model starts from a grid of 16 to 20 points inside its box
// (ln Λ in [ln 1e-4, ln 100], τ in [−5, 15], A in [−10, 10]).
// A fit that is not a result has ok false and a reason, and no deviations.
struct LabFit {
    FitModel model = FitModel::Wilson;
    std::vector<double> parameters;      // Λ12, Λ21 | τ12, τ21 | A12, A21
    std::vector<double> standard_errors; // same order; empty when the data do not determine them
    double S = 0;
    int m = 0;           // residuals
    int evaluations = 0; // residual vectors, over all starts
    Deviations deviations;
    bool ok = false;
    std::string reason;
};

LabFit fit_lab_model(FitModel model, const LabPoints& data, const SystemRecords& records,
                     const LabFitOptions& options = {});

// The activity coefficients of a model with these parameters (as LabFit::parameters orders
// them), e.g. to compare the fitted model with the data or to make data from known parameters.
GammaFunction fit_model_gammas(FitModel model, const std::vector<double>& parameters,
                               const LabFitOptions& options = {});

} // namespace thermo
