// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "polynomial.hpp"

#include <cmath>
#include <utility>

namespace thermo {

namespace {

// The scan samples p at 1001 evenly spaced points from a to b, and it splits the integral only
// where two neighbouring samples differ in sign.
constexpr int kRootScanIntervals = 1000;
// Each halving cuts the bracket in two, so 60 halvings shrink one scan subinterval by 2^-60, finer
// than a double can resolve within it.
constexpr int kBisections = 60;

// Solves the small dense system A c = b in place (Gaussian elimination, partial pivoting).
std::vector<double> solve_dense(std::vector<std::vector<double>> A, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row) {
            if (std::abs(A[row][col]) > std::abs(A[pivot][col])) {
                pivot = row;
            }
        }
        std::swap(A[col], A[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double f = A[row][col] / A[col][col];
            for (std::size_t k = col; k < n; ++k) {
                A[row][k] -= f * A[col][k];
            }
            b[row] -= f * b[col];
        }
    }
    std::vector<double> c(n);
    // `i-- > 0` visits i = n-1 down to 0 without the unsigned index wrapping below zero.
    for (std::size_t i = n; i-- > 0;) {
        double sum = b[i];
        for (std::size_t k = i + 1; k < n; ++k) {
            sum -= A[i][k] * c[k];
        }
        c[i] = sum / A[i][i];
    }
    return c;
}

// Horner's rule on c_k/(k+1), times u, gives Σ c_k u^(k+1)/(k+1), which is zero at u = 0. For
// example, c = {1, 2} at u = 3 gives 1·3 + 1 = 4, then 4·3 = 12 = 3 + 9.
double antiderivative(const std::vector<double>& c, double u) {
    double sum = 0;
    for (std::size_t k = c.size(); k-- > 0;) {
        sum = sum * u + c[k] / static_cast<double>(k + 1);
    }
    return sum * u;
}

// Needs p(lo) and p(hi) of opposite signs: each midpoint replaces whichever end shares its sign,
// so the root stays bracketed.
double bisect_root(const std::vector<double>& c, double lo, double hi) {
    const bool lo_negative = polynomial_value(c, lo) < 0;
    for (int i = 0; i < kBisections; ++i) {
        const double mid = 0.5 * (lo + hi);
        if ((polynomial_value(c, mid) < 0) == lo_negative) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

} // namespace

// The normal equations are A[r][k] = Σ u_i^(r+k) and b[r] = Σ u_i^r v_i. Each point's powers up to
// 2·degree are computed once; for degree 1 they are 1, u and u².
std::vector<double> polynomial_fit(const std::vector<double>& u, const std::vector<double>& v,
                                   int degree) {
    const std::size_t n = static_cast<std::size_t>(degree) + 1;
    std::vector<std::vector<double>> A(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0);
    for (std::size_t i = 0; i < u.size(); ++i) {
        std::vector<double> powers(2 * n - 1, 1.0);
        for (std::size_t k = 1; k < powers.size(); ++k) {
            powers[k] = powers[k - 1] * u[i];
        }
        for (std::size_t r = 0; r < n; ++r) {
            b[r] += powers[r] * v[i];
            for (std::size_t k = 0; k < n; ++k) {
                A[r][k] += powers[r + k];
            }
        }
    }
    return solve_dense(std::move(A), std::move(b));
}

// Horner's rule from the highest power down; an empty c gives 0.
double polynomial_value(const std::vector<double>& c, double u) {
    double sum = 0;
    for (std::size_t k = c.size(); k-- > 0;) {
        sum = sum * u + c[k];
    }
    return sum;
}

double polynomial_integral(const std::vector<double>& c, double a, double b) {
    return antiderivative(c, b) - antiderivative(c, a);
}

double polynomial_abs_integral(const std::vector<double>& c, double a, double b) {
    double total = 0;
    double start = a;
    double previous = a;
    // At each sign change, the signed integral from the last root to the new one is taken in
    // absolute value, because p keeps one sign between them.
    for (int i = 1; i <= kRootScanIntervals; ++i) {
        const double u = a + (b - a) * i / kRootScanIntervals;
        if ((polynomial_value(c, previous) < 0) != (polynomial_value(c, u) < 0)) {
            const double root = bisect_root(c, previous, u);
            total += std::abs(polynomial_integral(c, start, root));
            start = root;
        }
        previous = u;
    }
    // The piece after the last root up to b; with no sign change this is |∫ₐᵇ p|.
    return total + std::abs(polynomial_integral(c, start, b));
}

} // namespace thermo
