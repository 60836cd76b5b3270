// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <vector>

namespace thermo {

// Polynomials p(u) = Σ c_k u^k, lowest power first.

// The least-squares polynomial of the given degree through (u_i, v_i), from the normal
// equations (degree ≤ 3 on [−1, 1] keeps them well conditioned), solved with partial pivoting.
// Needs more points than the degree.
std::vector<double> polynomial_fit(const std::vector<double>& u, const std::vector<double>& v,
                                   int degree);

double polynomial_value(const std::vector<double>& c, double u);

// ∫ₐᵇ p du, exactly.
double polynomial_integral(const std::vector<double>& c, double a, double b);

// ∫ₐᵇ |p| du, exactly up to the roots of p in (a, b), found by sign changes on 1000 subintervals
// refined by bisection: between two roots |p| is ±p.
double polynomial_abs_integral(const std::vector<double>& c, double a, double b);

} // namespace thermo
