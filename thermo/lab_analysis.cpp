// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_analysis.hpp"

#include "bubble_fit.hpp"

#include <cmath>

namespace thermo {

namespace {

LabModelResult builtin_result(const LabPoints& data, const Mixture& mixture) {
    LabModelResult result;
    result.name = "builtin";
    result.model = mixture.model;
    const ActivityModel model = mixture.model;
    result.deviations = model_deviations(
        [model](double x1, double T) { return gammas(model, x1, T); }, data, mixture);
    result.ok = result.deviations.ok;
    result.reason = result.deviations.reason;
    if (result.ok) {
        result.S = lab_objective(result.deviations.points);
    }
    return result;
}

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
                             const LabFitOptions& options) {
    LabAnalysis analysis;
    analysis.models.push_back(builtin_result(data, mixture));
    for (const ModelKind kind : kFitModels) {
        analysis.models.push_back(fitted_result(kind, data, mixture, options));
    }
    analysis.herington = herington_test(data, mixture);
    analysis.point_test = point_test(data, mixture);
    return analysis;
}

const LabModelResult* first_failed_model(const LabAnalysis& analysis) {
    for (const LabModelResult& model : analysis.models) {
        if (!model.ok) {
            return &model;
        }
    }
    return nullptr;
}

const LabModelResult* find_model_result(const LabAnalysis& analysis, const std::string& name) {
    for (const LabModelResult& model : analysis.models) {
        if (model.name == name) {
            return &model;
        }
    }
    return nullptr;
}

} // namespace thermo
