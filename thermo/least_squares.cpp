// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "least_squares.hpp"

#include "minpack_guard.hpp"

#include <cmath>
#include <cminpack.h>

namespace thermo {

namespace {

// Residuals that do not exist are made so large that the step which led there is refused
// and the trust region shrinks back towards the last good point.
constexpr double kRefusedResidual = 1e6;

struct Call {
    const LeastSquaresProblem& problem;
    MinpackGuard guard;
};

int evaluate(const LeastSquaresProblem& problem, int m, int n, const double* theta, double* fvec,
             double* fjac, int iflag) {
    for (int j = 0; j < n; ++j) {
        if (!std::isfinite(theta[j])) {
            return -1;
        }
    }
    if (iflag == 1) {
        if (!problem.residuals(theta, fvec)) {
            for (int i = 0; i < m; ++i) {
                fvec[i] = kRefusedResidual;
            }
        }
        return 0;
    }
    if (iflag == 2) {
        return problem.jacobian(theta, fjac) ? 0 : -1;
    }
    return 0;
}

int lmder_callback(void* context, int m, int n, const double* theta, double* fvec, double* fjac,
                   int /*ldfjac*/, int iflag) {
    auto& call = *static_cast<Call*>(context);
    return call.guard.run([&] { return evaluate(call.problem, m, n, theta, fvec, fjac, iflag); });
}

double sum_of_squares(const std::vector<double>& r) {
    double S = 0;
    for (double v : r) {
        S += v * v;
    }
    return S;
}

} // namespace

LeastSquaresResult least_squares(const LeastSquaresProblem& problem, std::vector<double> start) {
    const int m = problem.m;
    const int n = problem.n;
    std::vector<double> fvec(m), fjac(static_cast<std::size_t>(m) * n), diag(n), qtf(n);
    std::vector<double> wa1(n), wa2(n), wa3(n), wa4(m);
    std::vector<int> ipvt(n);
    int nfev = 0;
    int njev = 0;
    Call call{problem, {}};
    const int info = lmder(lmder_callback, &call, m, n, start.data(), fvec.data(), fjac.data(), m,
                           /*ftol=*/1e-10,
                           /*xtol=*/1e-10, /*gtol=*/0.0, /*maxfev=*/200 * (n + 1), diag.data(),
                           /*mode=*/1, /*factor=*/100.0, /*nprint=*/0, &nfev, &njev, ipvt.data(),
                           qtf.data(), wa1.data(), wa2.data(), wa3.data(), wa4.data());
    call.guard.rethrow_if_failed();
    // lmder leaves the residuals of the returned θ in fvec (also when it stops early).
    return {std::move(start), sum_of_squares(fvec), info, nfev, info >= 1 && info <= 4};
}

std::vector<double> standard_errors(const LeastSquaresProblem& problem,
                                    const std::vector<double>& theta, double S) {
    const int m = problem.m;
    const int n = problem.n;
    if (m <= n) {
        return {};
    }
    std::vector<double> jac(static_cast<std::size_t>(m) * n);
    if (!problem.jacobian(theta.data(), jac.data())) {
        return {};
    }
    std::vector<int> ipvt(n);
    std::vector<double> rdiag(n), acnorm(n), wa(std::max(m, n));
    qrfac(m, n, jac.data(), m, /*pivot=*/1, ipvt.data(), n, rdiag.data(), acnorm.data(), wa.data());
    for (int j = 0; j < n; ++j) {
        jac[j + static_cast<std::size_t>(j) * m] = rdiag[j]; // covar1 wants R's diagonal in place
    }
    // covar1 takes 1-based pivots as lmder leaves them, and qrfac writes the same.
    const int rank_flag = covar1(m, n, S, jac.data(), m, ipvt.data(), kRankTolerance, wa.data());
    if (rank_flag != 0) {
        return {};
    }
    std::vector<double> errors(n);
    for (int j = 0; j < n; ++j) {
        errors[j] = std::sqrt(jac[j + static_cast<std::size_t>(j) * m]);
    }
    return errors;
}

} // namespace thermo
