// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <functional>
#include <vector>

namespace thermo {

// Residuals r(θ) ∈ R^m of parameters θ ∈ R^n, and their Jacobian.
struct LeastSquaresProblem {
    int m = 0;
    int n = 0;
    // r(θ) into r[0..m); false where the residuals do not exist at θ (a bubble point that cannot
    // be trusted, θ outside its box): the minimiser then treats that step as a failure.
    std::function<bool(const double* theta, double* r)> residuals;
    // ∂r_i/∂θ_j into jac[i + j m] (column-major); false as above.
    std::function<bool(const double* theta, double* jac)> jacobian;
};

// The minimum of S(θ) = Σ r_i² that MINPACK's lmder reaches from `start` (Levenberg-Marquardt
// with the analytic Jacobian, scaling by the Jacobian's column norms, ftol = xtol = 1e-10,
// gtol = 0, at most 200 (n + 1) residual evaluations).
struct LeastSquaresResult {
    std::vector<double> theta;
    double S;
    int info;       // lmder's: 1-4 converged, 5 too many evaluations, 6-8 no further progress
                    // possible at the tolerances, < 0 stopped (Jacobian refused)
    int nfev;       // residual evaluations
    bool converged; // info 1 to 4
};
LeastSquaresResult least_squares(const LeastSquaresProblem& problem, std::vector<double> start);

// Standard errors of θ at an optimum: sqrt of the diagonal of σ² (JᵀJ)⁻¹, σ² = S/(m − n), with J
// evaluated at θ (MINPACK's qrfac, then covar1). Empty when m ≤ n, when J is not available at θ
// or is singular or nearly so (a diagonal element of R from the pivoted QR at most
// kRankTolerance times the largest): the parameters are then not determined by the data.
inline constexpr double kRankTolerance = 1e-8;
std::vector<double> standard_errors(const LeastSquaresProblem& problem,
                                    const std::vector<double>& theta, double S);

} // namespace thermo
