// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_data_support.hpp"
#include "thermo/bubble_fit.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/lab_fit.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace thermo;

namespace {

// The mixture is resolved on the first call and the same reference is returned to every test after
// that.
const Mixture& ethanol_water() {
    static const Mixture& mixture = resolve_system("Ethanol-Water");
    return mixture;
}

// Each entry pairs a model kind with the two parameters that the synthetic data are generated
// from.
struct KnownModel {
    ModelKind kind;
    std::vector<double> parameters;
};

// One entry per kind in kFitModels. Each parameter pair is what the fit must recover from data
// that the model itself made.
const KnownModel kKnownModels[] = {
    {ModelKind::Wilson, {0.2, 0.8}},
    {ModelKind::Nrtl, {-0.1, 1.8}},
    {ModelKind::VanLaar, {1.7, 0.9}},
    {ModelKind::Margules, {1.6, 0.8}},
};

// Used only to label failure messages.
std::string name_of(ModelKind kind) {
    return std::string(descriptor(kind).name);
}

} // namespace

// Twelve noise-free points at 760 mmHg: each fit must return its generating parameters to 1e-6,
// with S and the largest |ΔT| close to zero.
TEST(LabFit, ExactDataGiveTheirParametersBack) {
    for (const KnownModel& known : kKnownModels) {
        const LabPoints data =
            lab_test::made_by(fitted_model(known.kind, known.parameters), ethanol_water(), 760, 12);
        const LabFit fit = fit_lab_model(known.kind, data, ethanol_water());
        ASSERT_TRUE(fit.ok) << name_of(known.kind) << ": " << fit.reason;
        // Only the two fitted parameters are compared.
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_NEAR(fit.parameters[j], known.parameters[j], 1e-6) << name_of(known.kind);
        }
        EXPECT_LT(fit.S, 1e-10) << name_of(known.kind);
        EXPECT_LT(fit.deviations.stats.max_abs_dT, 1e-6) << name_of(known.kind);
    }
}

// A scatter of 0.03 K and 0.002 in y moves the parameters by about their standard errors.
TEST(LabFit, ScatteredDataGiveTheirParametersWithinTheErrors) {
    // Twenty points with a fixed scatter of up to 0.03 K and 0.002 in y.
    for (const KnownModel& known : kKnownModels) {
        const LabPoints data = lab_test::made_by(fitted_model(known.kind, known.parameters),
                                                 ethanol_water(), 760, 20, 0.03, 0.002);
        const LabFit fit = fit_lab_model(known.kind, data, ethanol_water());
        ASSERT_TRUE(fit.ok) << name_of(known.kind) << ": " << fit.reason;
        ASSERT_EQ(fit.standard_errors.size(), 2u) << name_of(known.kind);
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_GT(fit.standard_errors[j], 0) << name_of(known.kind);
            // Each parameter must lie within four of its own standard errors of the true value.
            EXPECT_NEAR(fit.parameters[j], known.parameters[j], 4 * fit.standard_errors[j])
                << name_of(known.kind) << " parameter " << j;
        }
        // m counts residuals: 20 temperatures plus 20 vapour fractions gives 40.
        EXPECT_EQ(fit.m, 40) << name_of(known.kind);
        // A mean |ΔT| above 0.005 shows the scatter is still there after fitting and was not
        // absorbed by the parameters.
        EXPECT_GT(fit.deviations.stats.mean_abs_dT, 0.005) << name_of(known.kind);
    }
}

// The optimum, S and the standard errors of bench/python_lab_fit.py (SciPy least_squares from
// every start, bubble points by brentq) on the shipped example.
TEST(LabFit, ShippedExampleMatchesTheSciPyOptimum) {
    struct Case {
        ModelKind kind;
        double p1, p2, e1, e2, S;
    };
    const Case cases[] = {
        {ModelKind::Wilson, 0.175018, 0.838218, 0.003666, 0.007620, 49.431932},
        {ModelKind::Nrtl, -0.147057, 1.927927, 0.007210, 0.013624, 21.415504},
        {ModelKind::VanLaar, 1.786724, 0.942430, 0.006444, 0.003343, 16.613846},
        {ModelKind::Margules, 1.666319, 0.833462, 0.014200, 0.017474, 173.487809},
    };
    const LabPoints data = lab_test::ethanol_water_example();
    for (const Case& c : cases) {
        const LabFit fit = fit_lab_model(c.kind, data, ethanol_water());
        ASSERT_TRUE(fit.ok) << name_of(c.kind) << ": " << fit.reason;
        EXPECT_NEAR(fit.parameters[0], c.p1, 2e-6) << name_of(c.kind);
        EXPECT_NEAR(fit.parameters[1], c.p2, 2e-6) << name_of(c.kind);
        EXPECT_NEAR(fit.standard_errors[0], c.e1, 2e-6) << name_of(c.kind);
        EXPECT_NEAR(fit.standard_errors[1], c.e2, 2e-6) << name_of(c.kind);
        EXPECT_NEAR(fit.S, c.S, 2e-6) << name_of(c.kind);
        // 21 points, each with a temperature and a measured y, give 42 residuals.
        EXPECT_EQ(fit.m, 42) << name_of(c.kind);
    }
}

TEST(LabFit, OrderOfThePointsDoesNotMatter) {
    const LabPoints data = lab_test::ethanol_water_example();
    std::vector<std::size_t> order(data.size());
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates on mt19937's raw output, which the standard fixes: std::shuffle orders
    // differently in libstdc++ and libc++.
    std::mt19937 random(7);
    // Starting from the last index, each element is swapped with one drawn from 0..i. With seed 7,
    // every standard library produces the same permutation.
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        std::swap(order[i], order[random() % (i + 1)]);
    }
    LabPoints shuffled;
    shuffled.P = data.P;
    for (std::size_t i : order) {
        shuffled.T_celsius.push_back(data.T_celsius[i]);
        shuffled.x.push_back(data.x[i]);
        shuffled.y.push_back(data.y[i]);
    }
    for (ModelKind kind : kFitModels) {
        const LabFit a = fit_lab_model(kind, data, ethanol_water());
        const LabFit b = fit_lab_model(kind, shuffled, ethanol_water());
        ASSERT_TRUE(a.ok && b.ok) << name_of(kind);
        // Another order sums the residuals in another order: the same optimum to 1e-7 relative.
        EXPECT_NEAR(a.parameters[0], b.parameters[0], 1e-7 * std::fabs(a.parameters[0]))
            << name_of(kind);
        EXPECT_NEAR(a.parameters[1], b.parameters[1], 1e-7 * std::fabs(a.parameters[1]))
            << name_of(kind);
        EXPECT_NEAR(a.S, b.S, 1e-7 * a.S) << name_of(kind);
    }
}

TEST(LabFit, BubblePointsOnlyAndNrtlAlpha) {
    // The data are made with α = 0.4, and the fit is given the same α, so its two parameters can
    // be recovered exactly.
    LabPoints data = lab_test::made_by(fitted_model(ModelKind::Nrtl, {0.2, 1.5}, {0.4}),
                                       ethanol_water(), 760, 8);
    // Measured y is kept only for the first two points; every later y is NaN.
    std::fill(data.y.begin() + 2, data.y.end(), std::nan(""));
    const LabFit fit = fit_lab_model(ModelKind::Nrtl, data, ethanol_water(), {0.4});
    ASSERT_TRUE(fit.ok) << fit.reason;
    EXPECT_EQ(fit.m, 10); // 8 temperatures, 2 vapour fractions
    EXPECT_NEAR(fit.parameters[0], 0.2, 1e-6);
    EXPECT_NEAR(fit.parameters[1], 1.5, 1e-6);
    // n_y counts only the points that have a measured y.
    EXPECT_EQ(fit.deviations.stats.n_y, 2);
}

TEST(LabFit, WhatIsNotAResult) {
    const LabPoints example = lab_test::ethanol_water_example();
    LabPoints two = example;
    // Comma operator: all three columns are cut to the first two points.
    two.T_celsius.resize(2), two.x.resize(2), two.y.resize(2);
    LabPoints no_pressure = example;
    // At P = 0 no start gives a trusted bubble point, so the Margules case fails on that.
    no_pressure.P = 0;
    struct Case {
        ModelKind kind;
        const LabPoints& data;
        LabFitOptions options;
        const char* reason;
    };
    const Case cases[] = {
        {ModelKind::Wilson, two, {}, "at least 3 points are needed to fit 2 parameters"},
        {ModelKind::Nrtl,
         example,
         {0.0},
         "NRTL α = 0 is outside its range: please enter an α from 0.01 to 1 (0.3 suits most "
         "pairs)."},
        {ModelKind::Nrtl,
         example,
         {2.0},
         "NRTL α = 2 is outside its range: please enter an α from 0.01 to 1 (0.3 suits most "
         "pairs)."},
        {ModelKind::Ideal, example, {}, "ideal has no two parameters to fit"},
        {ModelKind::Margules,
         no_pressure,
         {},
         "no start gives a trusted bubble point for every point"},
    };
    // Each failure gives the same empty result: no parameters, S = 0, no deviations, only the
    // reason.
    for (const Case& c : cases) {
        const LabFit fit = fit_lab_model(c.kind, c.data, ethanol_water(), c.options);
        EXPECT_FALSE(fit.ok) << c.reason;
        EXPECT_TRUE(fit.parameters.empty()) << c.reason;
        EXPECT_EQ(fit.S, 0) << c.reason;
        EXPECT_TRUE(fit.deviations.points.empty()) << c.reason;
        EXPECT_EQ(fit.reason, c.reason);
    }
}

// A box that excludes the optimum: the fit stops at its side and says so instead of giving the
// side as the answer.
TEST(LabFit, EndingOnABoundIsNotAResult) {
    // Ten exact points from Margules (1.6, 0.8).
    const LabPoints data =
        lab_test::made_by(fitted_model(ModelKind::Margules, {1.6, 0.8}), ethanol_water(), 760, 10);
    // The fit problem is assembled by hand: the number of parameters, a γ function of the
    // parameter array, the box, and the starting points.
    ParametricGammas margules;
    margules.n = 2;
    margules.gammas = [](const double* a, double x1, double T) {
        // Margules uses only a[0] and a[1]; the third slot is zero.
        return gammas(ActivityModel{ModelKind::Margules, {a[0], a[1], 0}}, x1, T);
    };
    // The box [−1, 1]² cannot contain the generating 1.6, so the fit can only stop on a side.
    margules.lower = {-1, -1};
    margules.upper = {1, 1};
    margules.starts = {{0, 0}, {0.5, 0.5}};
    const BubbleFit fit = fit_bubble_points(margules, data, ethanol_water(), true);
    EXPECT_FALSE(fit.ok);
    EXPECT_EQ(fit.reason, "the fit ended on a bound of its parameters");
    EXPECT_TRUE(fit.theta.empty());
    // With the upper bound raised to 3, the box contains (1.6, 0.8) and the same fit succeeds.
    margules.upper = {3, 3};
    EXPECT_TRUE(fit_bubble_points(margules, data, ethanol_water(), true).ok);
}

// The general bubble solve agrees with the built-in model's for the built-in Wilson constants.
TEST(LabDeviations, BubblePointsOfTheBuiltInModel) {
    const LabPoints data = lab_test::ethanol_water_example();
    // The general bubble solver is given the built-in model's γ function and checked point by
    // point against bubble_point_checked.
    const ActivityModel& wilson = ethanol_water().model; // the built-in Wilson constants
    const Deviations d = model_deviations(
        [&wilson](double x1, double T) { return gammas(wilson, x1, T); }, data, ethanol_water());
    ASSERT_TRUE(d.ok) << d.reason;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto reference = bubble_point_checked(data.x[i], data.P, 80, ethanol_water());
        ASSERT_TRUE(reference.trusted);
        EXPECT_NEAR(d.points[i].T_calc, reference.value.T, 1e-8) << i;
        EXPECT_NEAR(d.points[i].y_calc, reference.value.xy.y, 1e-10) << i;
        // ΔT is the calculated minus the measured temperature.
        EXPECT_NEAR(d.points[i].dT, reference.value.T - data.T_celsius[i], 1e-8) << i;
    }
}

TEST(LabDeviations, Statistics) {
    const double nan = std::nan("");
    const std::vector<PointDeviation> points = {
        {0, 0, 0.3, 0.01}, {0, 0, -0.1, nan}, {0, 0, -0.5, -0.03}, {0, 0, 0.1, 0.002}};
    const DeviationStats s = deviation_stats(points);
    EXPECT_EQ(s.n, 4);
    EXPECT_EQ(s.n_y, 3);
    EXPECT_DOUBLE_EQ(s.mean_abs_dT, 0.25);
    EXPECT_DOUBLE_EQ(s.max_abs_dT, 0.5);
    EXPECT_DOUBLE_EQ(s.mean_dT, -0.05);
    EXPECT_DOUBLE_EQ(s.mean_abs_dy, 0.014);
    EXPECT_DOUBLE_EQ(s.max_abs_dy, 0.03);
}
