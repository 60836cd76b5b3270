// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/least_squares.hpp"
#include "thermo/root_finder.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace thermo;

namespace {

// A residual that throws on its `fail_at`-th call, counting the calls it gets.
struct FailingResidual {
    int fail_at;
    int* calls;
    double operator()(double u) const {
        if (++*calls == fail_at) {
            throw std::runtime_error("residual failed at call " + std::to_string(fail_at));
        }
        return u * u - 2;
    }
};

std::string message_of(const auto& solve) {
    try {
        solve();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

} // namespace

// The exception leaves MINPACK as a stop (no further evaluation) and reaches the caller after
// the call, with its own message; the next solve is unaffected.
TEST(MinpackGuard, ThrowingResidualStopsHybrdAndArrivesAfterTheCall) {
    for (int fail_at : {1, 2, 5}) {
        int calls = 0;
        const FailingResidual residual{fail_at, &calls};
        EXPECT_EQ(message_of([&] { solve_hybrd(residual, 1.0); }),
                  "residual failed at call " + std::to_string(fail_at));
        EXPECT_EQ(calls, fail_at);
    }
    const RootResult result = solve_hybrd([](double u) { return u * u - 2; }, 1.0);
    EXPECT_EQ(result.info, 1);
    EXPECT_NEAR(result.root, 1.4142135623730951, 1e-12);
}

TEST(MinpackGuard, ThrowingResidualsOrJacobianStopLmder) {
    for (const bool in_jacobian : {false, true}) {
        int calls = 0;
        LeastSquaresProblem problem;
        problem.m = 3;
        problem.n = 1;
        problem.residuals = [&](const double* theta, double* r) {
            ++calls;
            if (!in_jacobian && calls == 2) {
                throw std::runtime_error("residuals failed");
            }
            for (int i = 0; i < 3; ++i) {
                r[i] = theta[0] - i;
            }
            return true;
        };
        problem.jacobian = [&](const double*, double* jac) -> bool {
            if (in_jacobian) {
                throw std::runtime_error("jacobian failed");
            }
            for (int i = 0; i < 3; ++i) {
                jac[i] = 1;
            }
            return true;
        };
        EXPECT_EQ(message_of([&] { least_squares(problem, {5.0}); }),
                  in_jacobian ? "jacobian failed" : "residuals failed");
        EXPECT_EQ(calls, in_jacobian ? 1 : 2);
    }
}
