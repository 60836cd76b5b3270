// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "consistency.hpp"

#include "bubble_fit.hpp"
#include "lab_fit.hpp"
#include "numbers.hpp"
#include "polynomial.hpp"

#include <algorithm>
#include <cmath>

namespace thermo {

namespace {

constexpr double kKelvinOffset = 273.15;
// The degree is min(3, n_used − 1). carries_polynomial demands at least kHeringtonMinX (4)
// distinct x before any fit, so n_used is at least 4 and the fitted polynomial is always cubic.
constexpr int kMaxHeringtonDegree = 3;
constexpr int kRedlichKisterTerms = 4;
// Box bound of ±20 placed on every Redlich-Kister coefficient during the bubble fit.
constexpr double kRedlichKisterBound = 20;

// Both measured_ln_gammas and measured_excess_fit divide by x and by 1 − x, so the pure ends and
// rows without a measured y are left out.
bool usable_for_gammas(const LabPoints& data, std::size_t i) {
    return data.has_y(i) && data.x[i] > 0 && data.x[i] < 1;
}

// ln γ1 and ln γ2 of point i from the measurement itself (ideal vapour).
Pair measured_ln_gammas(const LabPoints& data, const Mixture& mixture, std::size_t i) {
    // Ideal vapour gives γ1 = yP/(x P1sat). For example, y = 0.6, P = 760, x = 0.4 and P1sat = 900
    // give γ1 = 456/360 ≈ 1.267, so ln γ1 ≈ 0.236.
    const double x = data.x[i];
    const double y = data.y[i];
    const double T = data.T_celsius[i];
    return {std::log(y * data.P / (x * antoine_pressure(mixture.mvc, T))),
            std::log((1 - y) * data.P / ((1 - x) * antoine_pressure(mixture.lvc, T)))};
}

// J spans every row's temperature, not only the usable ones. It is called only after
// carries_polynomial has passed, so T_celsius has rows. For example, 78 to 100 °C gives
// 150·22/351.15 ≈ 9.40.
double herington_J(const LabPoints& data) {
    const auto [low, high] = std::minmax_element(data.T_celsius.begin(), data.T_celsius.end());
    const double T_min = *low + kKelvinOffset;
    return 150 * (*high - *low) / T_min;
}

// gammas_vary_with_T is false, so the model's gammas ignore T. The zero start is always present.
// The fitted start is added only when measured_excess_fit returned coefficients.
ParametricGammas redlich_kister_model(int terms, std::vector<double> fitted_start) {
    ParametricGammas model;
    model.n = terms;
    model.gammas_vary_with_T = false;
    model.gammas = [terms](const double* a, double x1, double) {
        return redlich_kister_gammas(std::vector<double>(a, a + terms), x1);
    };
    model.lower.assign(terms, -kRedlichKisterBound);
    model.upper.assign(terms, kRedlichKisterBound);
    model.starts = {std::vector<double>(terms, 0.0)};
    if (!fitted_start.empty()) {
        model.starts.push_back(std::move(fitted_start));
    }
    return model;
}

// a0..a(terms−1) fitted to g^E/RT = x1 ln γ1 + x2 ln γ2 of the measured points, as a start:
// g^E/(RT x1 x2) = Q(z) is linear in the a_k.
std::vector<double> measured_excess_fit(const LabPoints& data, const Mixture& mixture, int terms) {
    // Dividing g^E/RT by x1 x2 leaves Q(z), so a least-squares polynomial in z of degree terms − 1
    // gives the a_k directly.
    std::vector<double> z, q;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (usable_for_gammas(data, i)) {
            const double x1 = data.x[i];
            const auto [ln1, ln2] = measured_ln_gammas(data, mixture, i);
            z.push_back(2 * x1 - 1);
            q.push_back((x1 * ln1 + (1 - x1) * ln2) / (x1 * (1 - x1)));
        }
    }
    // When there are fewer usable rows than coefficients, the result is empty and
    // redlich_kister_model keeps only the zero start.
    if (static_cast<int>(z.size()) < terms) {
        return {};
    }
    return polynomial_fit(z, q, terms - 1);
}

// Whether the x of the usable rows can carry the area test's polynomial over 0…1: a fit through
// a few neighbouring x extrapolates its areas from nothing.
bool carries_polynomial(std::vector<double> xs) {
    std::sort(xs.begin(), xs.end());
    const auto distinct = std::unique(xs.begin(), xs.end()) - xs.begin();
    return distinct >= kHeringtonMinX && xs.back() - xs.front() >= kHeringtonMinSpan;
}

} // namespace

HeringtonTest herington_test(const LabPoints& data, const Mixture& mixture) {
    HeringtonTest test;
    std::vector<double> xs, ratios;
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (usable_for_gammas(data, i)) {
            const auto [ln1, ln2] = measured_ln_gammas(data, mixture, i);
            xs.push_back(data.x[i]);
            ratios.push_back(ln1 - ln2);
        }
    }
    // n_used counts usable rows, and repeated x values are included in that count.
    test.n_used = static_cast<int>(xs.size());
    if (!carries_polynomial(xs)) {
        test.reason = "the area test needs measured y at " + std::to_string(kHeringtonMinX) +
                      " or more distinct x between 0 and 1, spanning at least " +
                      fixed_text(kHeringtonMinSpan, 1) + " in x";
        return test;
    }
    test.coefficients = polynomial_fit(xs, ratios, std::min(kMaxHeringtonDegree, test.n_used - 1));
    test.area = polynomial_integral(test.coefficients, 0, 1);
    test.abs_area = polynomial_abs_integral(test.coefficients, 0, 1);
    // When p is zero on all of 0…1, abs_area is 0 and D is set to 0 rather than dividing by zero.
    test.D = test.abs_area > 0 ? 100 * std::abs(test.area) / test.abs_area : 0;
    test.J = herington_J(data);
    // For example, D = 15 and J = 9.4 give D − J = 5.6, which is within 10, so the data are
    // consistent.
    test.consistent = test.D - test.J <= 10;
    test.ok = true;
    return test;
}

Pair redlich_kister_gammas(const std::vector<double>& a, double x1) {
    const double x2 = 1 - x1;
    const double z = x1 - x2;
    double Q = 0;
    double dQ = 0;
    // Horner runs from the top coefficient down. For a = {a0, a1}, the k = 1 step gives Q = a1 and
    // dQ = 0, and the k = 0 step gives dQ = a1 and Q = a0 + a1 z. An empty a makes both γ equal to
    // 1.
    for (std::size_t k = a.size(); k-- > 0;) { // Horner for Q and Q'
        dQ = dQ * z + Q;
        Q = Q * z + a[k];
    }
    return {std::exp(x2 * x2 * (Q + 2 * x1 * dQ)), std::exp(x1 * x1 * (Q - 2 * x2 * dQ))};
}

PointTest point_test(const LabPoints& data, const Mixture& mixture) {
    PointTest test;
    bool y_inside = false;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The same condition as usable_for_gammas, which only needs to hold for one row.
        y_inside = y_inside || (data.has_y(i) && data.x[i] > 0 && data.x[i] < 1);
    }
    if (!y_inside) {
        test.reason = "the point test needs measured vapour fractions between x = 0 and 1";
        return test;
    }
    if (distinct_interior_x(data) < kMinFitCompositions) {
        test.reason = "the point test needs " + std::to_string(kMinFitCompositions) +
                      " or more distinct x between 0 and 1: its fit of the temperatures is " +
                      "not determined by fewer";
        return test;
    }
    // Only the compositions between the pure ends carry γ: one term fewer than they number, so
    // the fit is determined.
    const int terms = std::min(kRedlichKisterTerms, distinct_interior_x(data) - 1);
    const ParametricGammas model =
        redlich_kister_model(std::max(terms, 1), measured_excess_fit(data, mixture, terms));
    const BubbleFit fit = fit_bubble_points(model, data, mixture, false);
    if (!fit.ok) {
        test.reason = fit.reason;
        return test;
    }
    test.a = fit.theta;
    const Deviations deviations = model_deviations(
        [&a = test.a](double x1, double) { return redlich_kister_gammas(a, x1); }, data, mixture);
    if (!deviations.ok) {
        test.reason = deviations.reason;
        return test;
    }
    test.points = deviations.points;
    test.stats = deviations.stats;
    for (std::size_t i = 0; i < test.points.size(); ++i) {
        if (std::abs(test.points[i].dy) > kPointTestFlag) { // false for NaN
            test.flagged.push_back(static_cast<int>(i));
        }
    }
    // The verdict uses the mean |Δy| over the deviation statistics. Flagging only marks individual
    // points and does not change the verdict.
    test.consistent = test.stats.mean_abs_dy <= kPointTestLimit;
    test.ok = true;
    return test;
}

} // namespace thermo
