// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "bubble_fit.hpp"

#include "least_squares.hpp"
#include "model_bubble.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace thermo {

namespace {

// Only the best three starts by S are handed to least_squares; the rest are only scored.
constexpr int kRefinedStarts = 3;
// A parameter within this fraction of its box's width from either side counts as on a bound: for a
// box from −5 to 5, within 1e-3.
constexpr double kBoundTolerance = 1e-4;  // of the box's width
constexpr double kTemperatureStep = 1e-3; // K, for ∂γ/∂T
// h = 1e-6·max(1, |θ_j|): 1e-6 for θ_j = 0.2, 5e-5 for θ_j = 50.
constexpr double kParameterStep = 1e-6;   // relative, for ∂γ/∂θ

// Shared by the residual and Jacobian callbacks, which capture it by reference, so it must outlive
// the LeastSquaresProblem built from it. An empty cached_theta marks cached_T, one temperature per
// point, as invalid.
struct Context {
    const ParametricGammas& model;
    const LabPoints& data;
    const Mixture& mixture;
    bool with_vapour;
    int m;
    int evaluations = 0;
    // The bubble temperatures of the last residuals: lmder asks for the Jacobian at the point
    // it has just evaluated and accepted, so its bubble points need not be solved again.
    std::vector<double> cached_theta;
    std::vector<double> cached_T;
};

// One temperature residual per point plus, with vapour, one per measured y: 10 points of which 6
// have y give 16.
int residual_count(const LabPoints& data, bool with_vapour) {
    int m = static_cast<int>(data.size());
    for (std::size_t i = 0; with_vapour && i < data.size(); ++i) {
        m += data.has_y(i) ? 1 : 0;
    }
    return m;
}

bool inside_box(const ParametricGammas& model, const double* theta) {
    for (int j = 0; j < model.n; ++j) {
        // Written negated so that a NaN parameter fails the test and counts as outside.
        if (!(theta[j] >= model.lower[j] && theta[j] <= model.upper[j])) {
            return false;
        }
    }
    return !model.admissible || model.admissible(theta);
}

GammaFunction at(const ParametricGammas& model, const double* theta) {
    // Captures model by reference and theta as a pointer, so the function is usable only while
    // both stay alive and unchanged.
    return [&model, theta](double x1, double T) { return model.gammas(theta, x1, T); };
}

// ∂(γ1, γ2)/∂θ_j at fixed x and T, by central differences.
Pair gamma_parameter_slope(const ParametricGammas& model, const double* theta, int j, double x,
                           double T) {
    // A fixed array of kMaxFitParameters, which is why fit_bubble_points refuses a larger n before
    // anything reaches here.
    std::array<double, kMaxFitParameters> shifted{};
    std::copy(theta, theta + model.n, shifted.begin());
    const double h = kParameterStep * std::max(1.0, std::abs(theta[j]));
    shifted[j] = theta[j] + h;
    const Pair up = model.gammas(shifted.data(), x, T);
    shifted[j] = theta[j] - h;
    const Pair down = model.gammas(shifted.data(), x, T);
    return {(up.first - down.first) / (2 * h), (up.second - down.second) / (2 * h)};
}

// Rows of the Jacobian of point i: dT/dθ and dy/dθ through the implicit function theorem.
void point_jacobian(const Context& c, const double* theta, std::size_t i, double T, int row_T,
                    int row_y, double* jac) {
    const double x = c.data.x[i];
    const double P = c.data.P;
    const Pair g = c.model.gammas(theta, x, T);
    const Pair g_up = c.model.gammas(theta, x, T + kTemperatureStep);
    const Pair g_down = c.model.gammas(theta, x, T - kTemperatureStep);
    const double dg1_dT = (g_up.first - g_down.first) / (2 * kTemperatureStep);
    const double dg2_dT = (g_up.second - g_down.second) / (2 * kTemperatureStep);
    const double P1 = antoine_pressure(c.mixture.mvc, T);
    const double P2 = antoine_pressure(c.mixture.lvc, T);
    const double dy1_dT = g.first * antoine_slope(c.mixture.mvc, T) + P1 * dg1_dT; // d(γ1 P1)/dT
    // F(T, θ) = x γ1 P1 + (1 − x) γ2 P2 − P vanishes at the bubble point; this is its total
    // derivative in T, the γ part by central differences over ±1e-3 K.
    const double dF_dT =
        x * dy1_dT + (1 - x) * (g.second * antoine_slope(c.mixture.lvc, T) + P2 * dg2_dT);
    for (int j = 0; j < c.model.n; ++j) {
        const Pair dg = gamma_parameter_slope(c.model, theta, j, x, T);
        const double dF_dtheta = x * P1 * dg.first + (1 - x) * P2 * dg.second;
        const double dT = -dF_dtheta / dF_dT;
        // Column-major: entry (row, j) sits at row + j·m.
        const std::size_t column = static_cast<std::size_t>(j) * c.m;
        // Divided by the same scales as the residuals, so each entry is the derivative of the
        // scaled residual.
        jac[row_T + column] = dT / kFitTemperatureScale;
        if (row_y >= 0) {
            // y1 = x γ1 P1 / P; its change along the bubble curve adds the direct γ1 change to the
            // shift of γ1 P1 with T.
            const double dy = x / P * (P1 * dg.first + dy1_dT * dT);
            jac[row_y + column] = dy / kFitVapourScale;
        }
    }
}

bool fill_jacobian(Context& c, const double* theta, double* jac) {
    if (!inside_box(c.model, theta)) {
        return false;
    }
    // On a miss the bubble temperatures are solved afresh into cached_T; the cache is cleared
    // first so a failed solve leaves it invalid.
    if (!std::equal(theta, theta + c.model.n, c.cached_theta.begin(), c.cached_theta.end())) {
        std::vector<double> r(c.m);
        c.cached_theta.clear();
        if (bubble_residuals(c.model, theta, c.data, c.mixture, c.with_vapour, r.data(),
                             c.cached_T.data()) >= 0) {
            return false;
        }
        c.cached_theta.assign(theta, theta + c.model.n);
    }
    // Vapour rows follow all temperature rows, one per point with a measured y, in the order
    // bubble_residuals writes them.
    int row_y = static_cast<int>(c.data.size());
    for (std::size_t i = 0; i < c.data.size(); ++i) {
        const bool vapour_row = c.with_vapour && c.data.has_y(i);
        point_jacobian(c, theta, i, c.cached_T[i], static_cast<int>(i), vapour_row ? row_y : -1,
                       jac);
        row_y += vapour_row ? 1 : 0;
    }
    return true;
}

LeastSquaresProblem problem_of(Context& c) {
    LeastSquaresProblem problem;
    problem.m = c.m;
    problem.n = c.model.n;
    problem.residuals = [&c](const double* theta, double* r) {
        ++c.evaluations;
        // Cleared before the solve so an out-of-box or untrusted θ never leaves temperatures that
        // look cached for it.
        c.cached_theta.clear();
        if (!inside_box(c.model, theta) ||
            bubble_residuals(c.model, theta, c.data, c.mixture, c.with_vapour, r,
                             c.cached_T.data()) >= 0) {
            return false;
        }
        c.cached_theta.assign(theta, theta + c.model.n);
        return true;
    };
    problem.jacobian = [&c](const double* theta, double* jac) {
        return fill_jacobian(c, theta, jac);
    };
    return problem;
}

double score(Context& c, const std::vector<double>& theta) {
    // Scoring counts as an evaluation too, so `evaluations` covers the ranking as well as the
    // lmder runs; fill_jacobian's re-solves are not counted.
    ++c.evaluations;
    std::vector<double> r(c.m);
    if (!inside_box(c.model, theta.data()) ||
        bubble_residuals(c.model, theta.data(), c.data, c.mixture, c.with_vapour, r.data()) >= 0) {
        // An unusable start scores infinity, and ranked_starts drops it.
        return std::numeric_limits<double>::infinity();
    }
    return std::inner_product(r.begin(), r.end(), r.begin(), 0.0);
}

// The starts in order of their S, those without trusted bubble points left out.
std::vector<std::vector<double>> ranked_starts(Context& c) {
    std::vector<std::pair<double, std::size_t>> scored;
    for (std::size_t k = 0; k < c.model.starts.size(); ++k) {
        const double S = score(c, c.model.starts[k]);
        if (std::isfinite(S)) {
            scored.emplace_back(S, k);
        }
    }
    // Pairs sort by S, then by index, so equal scores keep the order of model.starts.
    std::sort(scored.begin(), scored.end());
    std::vector<std::vector<double>> ranked;
    for (const auto& [S, k] : scored) {
        ranked.push_back(c.model.starts[k]);
    }
    return ranked;
}

bool on_bound(const ParametricGammas& model, const std::vector<double>& theta) {
    for (int j = 0; j < model.n; ++j) {
        const double margin = kBoundTolerance * (model.upper[j] - model.lower[j]);
        if (theta[j] - model.lower[j] <= margin || model.upper[j] - theta[j] <= margin) {
            return true;
        }
    }
    return false;
}

std::string verdict(Context& c, const LeastSquaresResult& best, std::vector<double>& r) {
    if (!best.converged) {
        return "the fit did not converge (MINPACK lmder info " + std::to_string(best.info) + ")";
    }
    if (on_bound(c.model, best.theta)) {
        return "the fit ended on a bound of its parameters";
    }
    // Solved again at the winning θ to check that every bubble point is still trusted there.
    const int bad =
        bubble_residuals(c.model, best.theta.data(), c.data, c.mixture, c.with_vapour, r.data());
    if (bad >= 0) {
        return "the bubble point of point " + std::to_string(bad + 1) +
               " cannot be trusted at the fitted parameters";
    }
    return {};
}

} // namespace

int bubble_residuals(const ParametricGammas& model, const double* theta, const LabPoints& data,
                     const Mixture& mixture, bool with_vapour, double* residuals, double* T_calc) {
    const GammaFunction gammas = at(model, theta);
    std::size_t row_y = data.size();
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Each bubble solve starts from its point's measured temperature.
        const auto bubble = model_bubble_point(gammas, data.x[i], data.P, data.T_celsius[i],
                                               mixture, model.gammas_vary_with_T);
        if (!bubble.trusted) {
            // Returns at the first untrusted point, leaving later residuals and temperatures
            // unwritten.
            return static_cast<int>(i);
        }
        // A bubble point 0.1 K above the measured one gives a residual of 1, as does a vapour
        // fraction 0.005 off.
        residuals[i] = (bubble.value.T - data.T_celsius[i]) / kFitTemperatureScale;
        if (T_calc != nullptr) {
            T_calc[i] = bubble.value.T;
        }
        if (with_vapour && data.has_y(i)) {
            residuals[row_y++] = (bubble.value.xy.y - data.y[i]) / kFitVapourScale;
        }
    }
    return -1;
}

BubbleFit fit_bubble_points(const ParametricGammas& model, const LabPoints& data,
                            const Mixture& mixture, bool with_vapour) {
    BubbleFit fit;
    // With at least n + 1 points, m − n is at least 1 for the S/(m − n) scaling: 2 parameters need
    // 3 points.
    if (static_cast<int>(data.size()) < model.n + 1) {
        fit.reason = "at least " + std::to_string(model.n + 1) + " points are needed to fit " +
                     std::to_string(model.n) + " parameters";
        return fit;
    }
    if (model.n > kMaxFitParameters) {
        fit.reason = "at most " + std::to_string(kMaxFitParameters) + " parameters can be fitted";
        return fit;
    }
    Context c{model, data, mixture, with_vapour, residual_count(data, with_vapour), 0, {}, {}};
    // One cached temperature per point, sized before any callback writes through cached_T.data().
    c.cached_T.resize(data.size());
    fit.m = c.m;
    const LeastSquaresProblem problem = problem_of(c);
    const std::vector<std::vector<double>> starts = ranked_starts(c);
    std::optional<LeastSquaresResult> best;
    for (std::size_t k = 0; k < starts.size() && k < kRefinedStarts; ++k) {
        LeastSquaresResult run = least_squares(problem, starts[k]);
        // Strict < keeps the earlier, better-scored start when two runs end with equal S.
        if (!best || run.S < best->S) {
            best = std::move(run);
        }
    }
    fit.evaluations = c.evaluations;
    if (!best) {
        fit.reason = "no start gives a trusted bubble point for every point";
        return fit;
    }
    fit.info = best->info;
    std::vector<double> r(c.m);
    fit.reason = verdict(c, *best, r);
    fit.ok = fit.reason.empty();
    if (!fit.ok) {
        return fit; // no numbers from a fit that is not a result
    }
    // Computed only for a fit that passed every check; an empty result means the Jacobian is
    // singular or nearly so.
    fit.standard_errors = standard_errors(problem, best->theta, best->S);
    if (fit.standard_errors.empty()) {
        fit.ok = false;
        fit.reason = "the data do not determine the parameters (the fit's Jacobian is singular "
                     "at the optimum)";
        return fit;
    }
    fit.theta = best->theta;
    fit.S = best->S;
    return fit;
}

} // namespace thermo
