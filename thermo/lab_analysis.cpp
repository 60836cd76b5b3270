// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_analysis.hpp"

#include "bubble_fit.hpp"

#include <algorithm>
#include <cmath>

namespace thermo {

namespace {

// The mixture's own model, used as it is with no fitting: its deviations come from
// model_deviations, and its S is then computed by lab_objective from those deviations, so that it
// can be ranked against the fitted models' S. standard_errors stays empty and fitted stays false.
LabModelResult builtin_result(const LabPoints& data, const Mixture& mixture, MixtureSource source) {
    LabModelResult result;
    result.name = "builtin";
    result.source = source;
    result.model = mixture.model;
    const ActivityModel model = mixture.model;
    // The lambda captures model by value, so the GammaFunction carries its own copy of the
    // constants.
    result.deviations = model_deviations(
        [model](double x1, double T) { return gammas(model, x1, T); }, data, mixture);
    result.ok = result.deviations.ok;
    result.reason = result.deviations.reason;
    // A result that is not ok keeps S = 0, the same value as a perfect fit, so any ranking must
    // check ok first; best_fit and equally_good_groups both do.
    if (result.ok) {
        result.S = lab_objective(result.deviations.points);
    }
    return result;
}

// On a failed fit only name, fitted, ok and reason are set. model and deviations keep their
// defaults, and source is never set here.
LabModelResult fitted_result(ModelKind kind, const LabPoints& data, const Mixture& mixture,
                             const LabFitOptions& options) {
    const LabFit fit = fit_lab_model(kind, data, mixture, options);
    LabModelResult result;
    result.name = std::string(descriptor(kind).name);
    result.fitted = true;
    result.ok = fit.ok;
    result.reason = fit.reason;
    if (!fit.ok) {
        return result;
    }
    result.model = fitted_model(kind, fit.parameters, options);
    result.standard_errors = fit.standard_errors;
    result.S = fit.S;
    result.deviations = fit.deviations;
    return result;
}

} // namespace

// Example: with the scales of 0.1 K and 0.005 and a point with ΔT = 0.2 K and Δy = 0.01, S gains
// (0.2/0.1)² + (0.01/0.005)² = 4 + 4 = 8. A point whose dy is NaN adds only its temperature term.
double lab_objective(const std::vector<PointDeviation>& points) {
    double S = 0;
    for (const PointDeviation& point : points) {
        S += std::pow(point.dT / kFitTemperatureScale, 2);
        if (!std::isnan(point.dy)) {
            S += std::pow(point.dy / kFitVapourScale, 2);
        }
    }
    return S;
}

LabAnalysis analyse_lab_data(const LabPoints& data, const Mixture& mixture,
                             const LabFitOptions& options, MixtureSource source) {
    LabAnalysis analysis;
    // The builtin result goes first and the fits follow in kFitModels order. best_fit's tie rule
    // relies on this order, and first_failed_model reports the builtin before any fit.
    analysis.models.push_back(builtin_result(data, mixture, source));
    for (const ModelKind kind : kFitModels) {
        analysis.models.push_back(fitted_result(kind, data, mixture, options));
    }
    analysis.herington = herington_test(data, mixture);
    analysis.point_test = point_test(data, mixture);
    return analysis;
}

// The returned pointer points into analysis.models, so it stays valid only while that vector is
// alive and unchanged.
const LabModelResult* first_failed_model(const LabAnalysis& analysis) {
    for (const LabModelResult& model : analysis.models) {
        if (!model.ok) {
            return &model;
        }
    }
    return nullptr;
}

const LabModelResult* best_fit(const LabAnalysis& analysis) {
    const LabModelResult* best = nullptr;
    for (const LabModelResult& model : analysis.models) {
        // The strict < keeps the earlier of two equal S, which gives kFitModels order. The builtin
        // result is skipped because its fitted flag is false.
        if (model.fitted && model.ok && (best == nullptr || model.S < best->S)) {
            best = &model;
        }
    }
    return best;
}

std::vector<std::vector<const LabModelResult*>> equally_good_groups(const LabAnalysis& analysis) {
    std::vector<const LabModelResult*> ranked;
    for (const LabModelResult& model : analysis.models) {
        if (model.ok) {
            ranked.push_back(&model);
        }
    }
    // stable_sort keeps equal S in the order of models.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const LabModelResult* a, const LabModelResult* b) { return a->S < b->S; });
    std::vector<std::vector<const LabModelResult*>> groups;
    std::vector<const LabModelResult*> group;
    for (const LabModelResult* model : ranked) {
        // Against the group's lowest S, so that every two members lie within the margin.
        if (!group.empty() && model->S - group.front()->S > kEqualFitMargin * model->S) {
            // A group of one is dropped.
            if (group.size() > 1) {
                groups.push_back(group);
            }
            group.clear();
        }
        group.push_back(model);
    }
    if (group.size() > 1) {
        groups.push_back(group);
    }
    return groups;
}

// This is a linear search that returns the first result whose name matches.
const LabModelResult* find_model_result(const LabAnalysis& analysis, const std::string& name) {
    for (const LabModelResult& model : analysis.models) {
        if (model.name == name) {
            return &model;
        }
    }
    return nullptr;
}

} // namespace thermo
