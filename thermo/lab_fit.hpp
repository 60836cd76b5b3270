// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"
#include "lab_deviations.hpp"
#include "lab_points.hpp"

#include <string>
#include <vector>

namespace thermo {

// The models a lab data set can be fitted with: those of activity_model.hpp with two constant
// parameters to fit (the formulas are in wilson_model.hpp, nrtl_model.hpp, van_laar_model.hpp,
// margules_model.hpp): Λ12, Λ21 | τ12, τ21 with α fixed | A12, A21 | A12, A21.
inline constexpr ModelKind kFitModels[] = {ModelKind::Wilson, ModelKind::Nrtl, ModelKind::VanLaar,
                                           ModelKind::Margules};

inline constexpr int kMinFitCompositions = 3;

// The distinct compositions strictly between the pure ends: a pure component's γ is 1 whatever
// the parameters, so only these points carry information about them (for the fits here and for
// the point test's fit alike).
int distinct_interior_x(const LabPoints& data);

struct LabFitOptions {
    double nrtl_alpha = 0.3;
};

// The NRTL α a fit is made with, from the usual tables' range (0.2 to 0.47 for most pairs) with
// room on both sides; outside it τ and α trade against each other and the fit means nothing.
inline constexpr double kMinNrtlAlpha = 0.01;
inline constexpr double kMaxNrtlAlpha = 1;

// "" for an α a fit can use; else one sentence with its full stop giving α as entered and the
// range. Every front end checks α with it before fitting; fit_lab_model refuses NRTL with it.
std::string nrtl_alpha_refusal(double alpha);

// One model fitted to the data by fit_bubble_points (bubble_fit.hpp): residuals
// (T_calc − T_exp)/0.1 K for every point and (y_calc − y_exp)/0.005 for each measured y, S = Σ r².
// Wilson moves in ln Λ, so Λ stays positive; its standard errors are carried back to Λ by
// σ(Λ) = Λ σ(ln Λ). Each model starts from a grid of 16 to 20 points inside its box
// (ln Λ in [ln 1e-4, ln 100], τ in [−5, 15], A in [−10, 10]).
// A fit that is not a result has ok false and a reason, and no deviations; so has a model
// without two parameters to fit (ideal) or an NRTL α that model_problem refuses, data with fewer
// than kMinFitCompositions distinct x strictly between 0 and 1 (the pure ends say nothing about
// the parameters), and a fitted model whose liquid splits (model_deviations).
struct LabFit {
    ModelKind model = ModelKind::Wilson;
    std::vector<double> parameters;      // Λ12, Λ21 | τ12, τ21 | A12, A21
    std::vector<double> standard_errors; // same order; empty when the data do not determine them
    double S = 0;
    int m = 0;           // residuals
    int evaluations = 0; // residual vectors, over all starts
    Deviations deviations;
    bool ok = false;
    std::string reason;
};

LabFit fit_lab_model(ModelKind model, const LabPoints& data, const Mixture& mixture,
                     const LabFitOptions& options = {});

// The model with these fitted parameters (as LabFit::parameters orders them; NRTL's α from the
// options), e.g. to compare it with the data or to make data from known parameters.
ActivityModel fitted_model(ModelKind model, const std::vector<double>& parameters,
                           const LabFitOptions& options = {});

} // namespace thermo
