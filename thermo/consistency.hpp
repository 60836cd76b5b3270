// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "lab_deviations.hpp"
#include "lab_points.hpp"

#include <string>
#include <vector>

namespace thermo {

// Thermodynamic consistency of isobaric T-x-y data, component 1 = MVC, P in mmHg.

// Herington's area test. From the rows with a measured y and 0 < x < 1, with an ideal vapour and
// the mixture's Antoine equations,
//     γ1 = y P / (x P1sat(T)),   γ2 = (1 − y) P / ((1 − x) P2sat(T)),
// ln(γ1/γ2) is fitted by a least-squares polynomial p of degree min(3, n − 1) in x1 (normal
// equations), and
//     D = 100 |∫₀¹ p dx1| / ∫₀¹ |p| dx1        (exact integrals, |p| split at p's roots)
//     J = 150 (Tmax − Tmin) / Tmin             (T in K, over all the data's points)
// The data pass when D − J ≤ 10. No verdict (ok false) unless those rows have at least
// kHeringtonMinX distinct x spanning at least kHeringtonMinSpan: the integrals over 0…1 of a
// polynomial fitted to fewer, or to a narrow band of x, are extrapolation, not data.
inline constexpr int kHeringtonMinX = 4;
inline constexpr double kHeringtonMinSpan = 0.5;

struct HeringtonTest {
    int n_used = 0;
    std::vector<double> coefficients; // p(x1) = Σ c_k x1^k
    double area = 0;                  // ∫₀¹ p dx1
    double abs_area = 0;              // ∫₀¹ |p| dx1
    double D = 0;
    double J = 0;
    bool consistent = false;
    bool ok = false; // false: the rows cannot carry the test; `reason` says so
    std::string reason;
};

HeringtonTest herington_test(const LabPoints& data, const Mixture& mixture);

// Redlich-Kister excess Gibbs energy, z = x1 − x2, Q(z) = Σ a_k z^k, Q' = dQ/dz:
//     g^E/RT = x1 x2 Q(z)
//     ln γ1 = x2² [Q(z) + 2 x1 Q'(z)],   ln γ2 = x1² [Q(z) − 2 x2 Q'(z)]
Pair redlich_kister_gammas(const std::vector<double>& a, double x1);

// The point test: a0..a3 (fewer when fewer than 5 distinct x lie between 0 and 1: one less than
// there are) fitted
// to the bubble temperatures alone, residuals (T_calc − T_exp)/0.1 K (fit_bubble_points without
// vapour, started from a = 0 and from a least-squares fit of the measured g^E/RT); the vapour it
// predicts is compared with each measured y. The data pass when mean |Δy| ≤ 0.01; points with
// |Δy| > 0.02 are flagged. Not a result (ok false, reason) when no y was measured between x = 0
// and 1 (at the pure ends y = x whatever the fit), when fewer than kMinFitCompositions distinct
// x lie between 0 and 1 (the fit is then not determined: data at x = 0 and 1 alone would pass
// with mean |Δy| = 0), or when the fit is not one.
inline constexpr double kPointTestLimit = 0.01;
inline constexpr double kPointTestFlag = 0.02;

struct PointTest {
    std::vector<double> a;              // Redlich-Kister coefficients
    std::vector<PointDeviation> points; // every point; dy NaN where y was not measured
    DeviationStats stats;
    std::vector<int> flagged; // 0-based indices of points with |Δy| > 0.02
    bool consistent = false;
    bool ok = false;
    std::string reason;
};

PointTest point_test(const LabPoints& data, const Mixture& mixture);

} // namespace thermo
