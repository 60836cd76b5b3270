// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_fit.hpp"

#include "bubble_fit.hpp"

#include <cmath>

namespace thermo {

namespace {

// The model formulas of lab_fit.hpp, in natural parameters p[0], p[1].
Pair wilson(const double* p, double x1) {
    const double x2 = 1 - x1;
    const double s = p[0] / (x1 + p[0] * x2) - p[1] / (x2 + p[1] * x1);
    return {std::exp(-std::log(x1 + p[0] * x2) + x2 * s),
            std::exp(-std::log(x2 + p[1] * x1) - x1 * s)};
}

Pair nrtl(const double* p, double alpha, double x1) {
    const double x2 = 1 - x1;
    const double G12 = std::exp(-alpha * p[0]);
    const double G21 = std::exp(-alpha * p[1]);
    const double d1 = x1 + x2 * G21;
    const double d2 = x2 + x1 * G12;
    return {std::exp(x2 * x2 * (p[1] * (G21 / d1) * (G21 / d1) + p[0] * G12 / (d2 * d2))),
            std::exp(x1 * x1 * (p[0] * (G12 / d2) * (G12 / d2) + p[1] * G21 / (d1 * d1)))};
}

Pair van_laar(const double* p, double x1) {
    const double x2 = 1 - x1;
    const double d = p[0] * x1 + p[1] * x2;
    const double f1 = p[1] * x2 / d;
    const double f2 = p[0] * x1 / d;
    return {std::exp(p[0] * f1 * f1), std::exp(p[1] * f2 * f2)};
}

Pair margules(const double* p, double x1) {
    const double x2 = 1 - x1;
    return {std::exp(x2 * x2 * (p[0] + 2 * (p[1] - p[0]) * x1)),
            std::exp(x1 * x1 * (p[1] + 2 * (p[0] - p[1]) * x2))};
}

Pair natural_gammas(FitModel model, const double* p, double alpha, double x1) {
    switch (model) {
    case FitModel::Wilson:
        return wilson(p, x1);
    case FitModel::Nrtl:
        return nrtl(p, alpha, x1);
    case FitModel::VanLaar:
        return van_laar(p, x1);
    case FitModel::Margules:
        return margules(p, x1);
    }
    return {NAN, NAN};
}

std::vector<std::vector<double>> grid(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<std::vector<double>> points;
    for (double u : a) {
        for (double v : b) {
            points.push_back({u, v});
        }
    }
    return points;
}

// The fit's coordinates, box and starts for each model.
ParametricGammas parametric(FitModel model, double alpha) {
    ParametricGammas p;
    p.n = 2;
    if (model == FitModel::Wilson) {
        p.gammas = [](const double* ln_lambda, double x1, double) {
            const double lambda[2] = {std::exp(ln_lambda[0]), std::exp(ln_lambda[1])};
            return wilson(lambda, x1);
        };
        p.lower = {std::log(1e-4), std::log(1e-4)};
        p.upper = {std::log(100.0), std::log(100.0)};
        const std::vector<double> ln = {std::log(0.05), std::log(0.3), std::log(1.0),
                                        std::log(3.0)};
        p.starts = grid(ln, ln);
        return p;
    }
    p.gammas = [model, alpha](const double* theta, double x1, double) {
        return natural_gammas(model, theta, alpha, x1);
    };
    if (model == FitModel::Nrtl) {
        p.lower = {-5, -5};
        p.upper = {15, 15};
        p.starts = grid({-1, 0, 1, 3}, {-1, 0, 1, 3});
        return p;
    }
    p.lower = {-10, -10};
    p.upper = {10, 10};
    if (model == FitModel::VanLaar) {
        p.starts = grid({0.3, 1, 2, 4}, {0.3, 1, 2, 4});
        const auto negative = grid({-0.3, -1}, {-0.3, -1});
        p.starts.insert(p.starts.end(), negative.begin(), negative.end());
    } else {
        p.starts = grid({-1, 0.5, 1.5, 3}, {-1, 0.5, 1.5, 3});
    }
    return p;
}

} // namespace

std::string_view fit_model_name(FitModel model) {
    switch (model) {
    case FitModel::Wilson:
        return "wilson";
    case FitModel::Nrtl:
        return "nrtl";
    case FitModel::VanLaar:
        return "vanlaar";
    case FitModel::Margules:
        return "margules";
    }
    return "";
}

GammaFunction fit_model_gammas(FitModel model, const std::vector<double>& parameters,
                               const LabFitOptions& options) {
    return [model, p = parameters, alpha = options.nrtl_alpha](double x1, double) {
        return natural_gammas(model, p.data(), alpha, x1);
    };
}

LabFit fit_lab_model(FitModel model, const LabPoints& data, const SystemRecords& records,
                     const LabFitOptions& options) {
    LabFit fit;
    fit.model = model;
    if (model == FitModel::Nrtl && !(options.nrtl_alpha > 0 && std::isfinite(options.nrtl_alpha))) {
        fit.reason = "the NRTL non-randomness α must be a positive number";
        return fit;
    }
    const BubbleFit core =
        fit_bubble_points(parametric(model, options.nrtl_alpha), data, records, true);
    fit.S = core.S;
    fit.m = core.m;
    fit.evaluations = core.evaluations;
    fit.reason = core.reason;
    if (!core.ok) {
        return fit;
    }
    fit.parameters = core.theta;
    fit.standard_errors = core.standard_errors;
    if (model == FitModel::Wilson) {
        for (std::size_t j = 0; j < fit.parameters.size(); ++j) {
            fit.parameters[j] = std::exp(core.theta[j]);
            if (!fit.standard_errors.empty()) {
                fit.standard_errors[j] *= fit.parameters[j];
            }
        }
    }
    fit.deviations =
        model_deviations(fit_model_gammas(model, fit.parameters, options), data, records);
    fit.ok = fit.deviations.ok;
    fit.reason = fit.deviations.reason;
    return fit;
}

} // namespace thermo
