// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_fit.hpp"

#include "bubble_fit.hpp"
#include "numbers.hpp"

#include <algorithm>
#include <cmath>

namespace thermo {

namespace {

// The result is the Cartesian product with a outer: grid({1, 2}, {3, 4}) gives (1,3), (1,4),
// (2,3), (2,4). Four values on each side give 16 starts.
std::vector<std::vector<double>> grid(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<std::vector<double>> points;
    for (double u : a) {
        for (double v : b) {
            points.push_back({u, v});
        }
    }
    return points;
}

// Wilson moves in ln Λ: a step can never make Λ negative, and the scale of small Λ is resolved.
ParametricGammas wilson_in_logs() {
    ParametricGammas p;
    p.n = 2;
    p.gammas_vary_with_T = false;
    // The fitter passes ln Λ, and the parameters are exponentiated on every call. The third slot
    // is 0.
    p.gammas = [](const double* ln_lambda, double x1, double T) {
        const ActivityModel model{ModelKind::Wilson,
                                  {std::exp(ln_lambda[0]), std::exp(ln_lambda[1]), 0}};
        return gammas(model, x1, T);
    };
    p.lower = {std::log(1e-4), std::log(1e-4)};
    p.upper = {std::log(100.0), std::log(100.0)};
    // Starts at Λ = 0.05, 0.3, 1 and 3 on each side give 16 pairs, all inside the box from ln 1e-4
    // to ln 100.
    const std::vector<double> ln = {std::log(0.05), std::log(0.3), std::log(1.0), std::log(3.0)};
    p.starts = grid(ln, ln);
    return p;
}

// The fit's coordinates, box and starts for each model.
ParametricGammas parametric(ModelKind kind, double alpha) {
    if (kind == ModelKind::Wilson) {
        return wilson_in_logs();
    }
    ParametricGammas p;
    p.n = 2;
    p.gammas_vary_with_T = false;                // constant parameters, see activity_model.hpp
    // α is zeroed for the other models, so the fitter's model matches the one fitted_model
    // rebuilds with its third slot set to 0.
    alpha = kind == ModelKind::Nrtl ? alpha : 0; // the third parameter of NRTL only
    p.gammas = [kind, alpha](const double* theta, double x1, double T) {
        return gammas(ActivityModel{kind, {theta[0], theta[1], alpha}}, x1, T);
    };
    // Parameter pairs that model_problem objects to are rejected by the fitter.
    p.admissible = [kind, alpha](const double* theta) {
        return model_problem(ActivityModel{kind, {theta[0], theta[1], alpha}}).empty();
    };
    if (kind == ModelKind::Nrtl) {
        p.lower = {-5, -5};
        p.upper = {15, 15};
        p.starts = grid({-1, 0, 1, 3}, {-1, 0, 1, 3});
        return p;
    }
    p.lower = {-10, -10};
    p.upper = {10, 10};
    if (kind == ModelKind::VanLaar) {
        // Van Laar gets 16 positive starts plus 4 negative ones, 20 in all. Margules below gets
        // 16.
        p.starts = grid({0.3, 1, 2, 4}, {0.3, 1, 2, 4});
        const auto negative = grid({-0.3, -1}, {-0.3, -1});
        p.starts.insert(p.starts.end(), negative.begin(), negative.end());
    } else {
        p.starts = grid({-1, 0.5, 1.5, 3}, {-1, 0.5, 1.5, 3});
    }
    return p;
}

bool is_fit_model(ModelKind kind) {
    return std::find(std::begin(kFitModels), std::end(kFitModels), kind) != std::end(kFitModels);
}

} // namespace

// Example: x = {0, 0.2, 0.2, 0.5, 1} leaves {0.2, 0.2, 0.5} between the ends, and unique then
// counts 2. The equality is exact, so 0.2 and 0.2000001 count as two compositions.
int distinct_interior_x(const LabPoints& data) {
    std::vector<double> xs;
    for (const double x : data.x) {
        if (x > 0 && x < 1) {
            xs.push_back(x);
        }
    }
    std::sort(xs.begin(), xs.end());
    return static_cast<int>(std::unique(xs.begin(), xs.end()) - xs.begin());
}

std::string nrtl_alpha_refusal(double alpha) {
    // Both bounds are inclusive. A NaN α fails both comparisons and gets the sentence.
    if (alpha >= kMinNrtlAlpha && alpha <= kMaxNrtlAlpha) {
        return {};
    }
    return "NRTL α = " + entered_text(alpha) + " is outside its range: please enter an α from " +
           message_number(kMinNrtlAlpha) + " to " + message_number(kMaxNrtlAlpha) +
           " (0.3 suits most pairs).";
}

ActivityModel fitted_model(ModelKind kind, const std::vector<double>& parameters,
                           const LabFitOptions& options) {
    const double alpha = kind == ModelKind::Nrtl ? options.nrtl_alpha : 0;
    // at() throws std::out_of_range when fewer than two parameters are given.
    return {kind, {parameters.at(0), parameters.at(1), alpha}};
}

LabFit fit_lab_model(ModelKind kind, const LabPoints& data, const Mixture& mixture,
                     const LabFitOptions& options) {
    // fit.model is set before any refusal, so a refused fit still names its model.
    LabFit fit;
    fit.model = kind;
    // Refusals are checked in this order: no fit model, then NRTL α, then too few distinct x, then
    // the core fit, then the deviations. The first one returns.
    if (!is_fit_model(kind)) {
        fit.reason = std::string(descriptor(kind).name) + " has no two parameters to fit";
        return fit;
    }
    if (kind == ModelKind::Nrtl) {
        fit.reason = nrtl_alpha_refusal(options.nrtl_alpha);
        if (!fit.reason.empty()) {
            return fit;
        }
    }
    // Fewer points than that get fit_bubble_points's own reason.
    if (static_cast<int>(data.size()) >= kMinFitCompositions &&
        distinct_interior_x(data) < kMinFitCompositions) {
        fit.reason = "the data have fewer than " + std::to_string(kMinFitCompositions) +
                     " distinct compositions between x = 0 and 1, too few to determine " +
                     "the parameters";
        return fit;
    }
    // With with_vapour set, each measured y adds a residual beside the temperature ones.
    const BubbleFit core = fit_bubble_points(parametric(kind, options.nrtl_alpha), data, mixture,
                                             /*with_vapour=*/true);
    fit.m = core.m;
    fit.evaluations = core.evaluations;
    fit.reason = core.reason;
    if (!core.ok) {
        return fit;
    }
    fit.S = core.S;
    fit.parameters = core.theta;
    fit.standard_errors = core.standard_errors;
    if (kind == ModelKind::Wilson) { // back from ln Λ: σ(Λ) = Λ σ(ln Λ)
        for (std::size_t j = 0; j < fit.parameters.size(); ++j) {
            // The loop reads core.theta, which still holds ln Λ, while it overwrites
            // fit.parameters.
            fit.parameters[j] = std::exp(core.theta[j]);
            if (!fit.standard_errors.empty()) {
                // Example: σ(ln Λ) = 0.1 at Λ = 2 gives σ(Λ) = 0.2.
                fit.standard_errors[j] *= fit.parameters[j];
            }
        }
    }
    const ActivityModel model = fitted_model(kind, fit.parameters, options);
    fit.deviations = model_deviations(
        [&model](double x1, double T) { return gammas(model, x1, T); }, data, mixture);
    // ok and reason come from the deviations, so a fit that converged but whose liquid splits, or
    // whose bubble point is untrusted, is not a result. S and parameters stay set all the same.
    fit.ok = fit.deviations.ok;
    fit.reason = fit.deviations.reason;
    return fit;
}

} // namespace thermo
