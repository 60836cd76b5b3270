// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_data_support.hpp"
#include "thermo/consistency.hpp"
#include "thermo/polynomial.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace thermo;

namespace {

const Mixture& ethanol_water() {
    static const Mixture& mixture = resolve_system("Ethanol-Water");
    return mixture;
}

} // namespace

TEST(Polynomial, FitsAndIntegrals) {
    struct Case {
        std::vector<double> c;
        double integral, abs_integral; // over [0, 1], worked out in fractions
    };
    const Case cases[] = {
        {{2}, 2, 2},
        {{-0.5, 1}, 0, 0.25},                                     // one root at 0.5
        {{3.0 / 16, -1, 1}, 1.0 / 48, 0.0625},                    // roots at 0.25 and 0.75
        {{0, 0, 0, 1}, 0.25, 0.25},                               // touches zero at the end only
        {{-0.09, 0.73, -1.6, 1}, -1.0 / 120, 0.0168666666666667}, // roots 0.2, 0.5, 0.9
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(polynomial_integral(c.c, 0, 1), c.integral, 1e-12);
        EXPECT_NEAR(polynomial_abs_integral(c.c, 0, 1), c.abs_integral, 1e-9);
        // The fit through exact values of a polynomial of its degree gives the polynomial back.
        std::vector<double> u, v;
        for (int i = 0; i <= 8; ++i) {
            u.push_back(i / 8.0);
            v.push_back(polynomial_value(c.c, i / 8.0));
        }
        const std::vector<double> fitted = polynomial_fit(u, v, static_cast<int>(c.c.size()) - 1);
        for (std::size_t k = 0; k < c.c.size(); ++k) {
            EXPECT_NEAR(fitted[k], c.c[k], 1e-9);
        }
    }
}

// ln γ1 = g + x2 dg/dx1 and ln γ2 = g − x1 dg/dx1 of g^E/RT, by central differences.
TEST(RedlichKister, GammasFollowFromTheExcessGibbsEnergy) {
    const std::vector<double> a = {1.2, -0.4, 0.15, -0.08};
    auto g = [&a](double x1) {
        const double z = 2 * x1 - 1;
        return x1 * (1 - x1) * (a[0] + a[1] * z + a[2] * z * z + a[3] * z * z * z);
    };
    for (double x1 : {0.0, 0.1, 0.35, 0.5, 0.8, 1.0}) {
        const double h = 1e-6;
        const double dg = (g(x1 + h) - g(x1 - h)) / (2 * h);
        const auto [g1, g2] = redlich_kister_gammas(a, x1);
        EXPECT_NEAR(std::log(g1), g(x1) + (1 - x1) * dg, 1e-8) << x1;
        EXPECT_NEAR(std::log(g2), g(x1) - x1 * dg, 1e-8) << x1;
    }
}

// Herington's D and J and the point test on the example, as bench/python_lab_fit.py works them
// out with numpy (polynomial fit, quadrature) and SciPy (least squares, brentq).
TEST(Consistency, ShippedExample) {
    const LabPoints data = lab_test::ethanol_water_example();
    const HeringtonTest h = herington_test(data, ethanol_water());
    ASSERT_TRUE(h.ok) << h.reason;
    EXPECT_EQ(h.n_used, 21);
    EXPECT_NEAR(h.D, 1.8609, 5e-5);
    EXPECT_NEAR(h.J, 7.2254, 5e-5);
    const std::vector<double> p = {1.784732, -6.162748, 5.503634, -2.104024};
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(h.coefficients[k], p[k], 1e-6);
    }
    EXPECT_TRUE(h.consistent);

    const PointTest t = point_test(data, ethanol_water());
    ASSERT_TRUE(t.ok) << t.reason;
    const std::vector<double> a = {1.229098, -0.358587, 0.146046, -0.075859};
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_NEAR(t.a[k], a[k], 2e-6);
    }
    EXPECT_NEAR(t.stats.mean_abs_dy, 0.00251, 5e-6);
    EXPECT_NEAR(t.stats.max_abs_dy, 0.01021, 5e-6);
    EXPECT_TRUE(t.flagged.empty());
    EXPECT_TRUE(t.consistent);
}

// Data made by a model are consistent by construction; the same data with a vapour column
// pushed towards the MVC are not, and the point test names the points pushed furthest.
TEST(Consistency, ModelDataPassAndSkewedVapourFails) {
    const ActivityModel models[] = {
        {ModelKind::Wilson, {0.2, 0.8, 0}},
        {ModelKind::VanLaar, {1.7, 0.9, 0}},
        {ModelKind::Margules, {0.6, 0.3, 0}},
    };
    for (const ActivityModel& model : models) {
        const std::string name(descriptor(model.kind).name);
        LabPoints data = lab_test::made_by(model, ethanol_water(), 760, 15);
        const HeringtonTest h = herington_test(data, ethanol_water());
        const PointTest t = point_test(data, ethanol_water());
        ASSERT_TRUE(h.ok && t.ok) << name;
        EXPECT_TRUE(h.consistent) << name << " D " << h.D << " J " << h.J;
        EXPECT_LT(h.D, 2) << name; // what remains is the cubic's misfit of ln(γ1/γ2)
        EXPECT_TRUE(t.consistent) << name;
        EXPECT_LT(t.stats.max_abs_dy, 0.003) << name;
        EXPECT_TRUE(t.flagged.empty()) << name;

        for (std::size_t i = 0; i < data.size(); ++i) {
            data.y[i] = std::min(1.0, data.y[i] + 0.1 * std::sin(std::numbers::pi * data.x[i]));
        }
        const HeringtonTest h_bad = herington_test(data, ethanol_water());
        const PointTest t_bad = point_test(data, ethanol_water());
        ASSERT_TRUE(h_bad.ok && t_bad.ok) << name;
        EXPECT_FALSE(h_bad.consistent) << name << " D " << h_bad.D << " J " << h_bad.J;
        EXPECT_FALSE(t_bad.consistent) << name;
        EXPECT_NE(std::find(t_bad.flagged.begin(), t_bad.flagged.end(), 7), t_bad.flagged.end())
            << name; // x = 0.5, pushed by 0.1
    }
}

TEST(Consistency, WhatIsNotAResult) {
    LabPoints data = lab_test::ethanol_water_example();
    for (double& y : data.y) {
        y = std::nan("");
    }
    const HeringtonTest h = herington_test(data, ethanol_water());
    EXPECT_FALSE(h.ok);
    EXPECT_EQ(h.reason, "the area test needs measured y at 4 or more distinct x between 0 and 1, "
                        "spanning at least 0.5 in x");
    const PointTest t = point_test(data, ethanol_water());
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.reason, "the point test needs measured vapour fractions between x = 0 and 1");
}

// A test gives a verdict only from data that determine it: pure ends say nothing about γ, so
// data at x = 0 and 1 (or two mixtures between them) pass neither test as "Consistent".
TEST(Consistency, NoVerdictFromDataThatDoNotDetermineTheTest) {
    const LabPoints example = lab_test::ethanol_water_example();
    // The example's rows at these indices, with pure ends (boiling points, y = x) around them.
    const auto with_ends = [&example](std::vector<std::size_t> rows) {
        LabPoints data;
        data.P = example.P;
        const Mixture& m = ethanol_water();
        data.T_celsius.push_back(m.lvc.Tb), data.x.push_back(0), data.y.push_back(0);
        for (const std::size_t i : rows) {
            data.T_celsius.push_back(example.T_celsius[i]);
            data.x.push_back(example.x[i]);
            data.y.push_back(example.y[i]);
        }
        data.T_celsius.push_back(m.mvc.Tb), data.x.push_back(1), data.y.push_back(1);
        return data;
    };
    struct Case {
        std::vector<std::size_t> rows;
        bool herington; // a verdict of each test
        bool point;
    };
    const Case cases[] = {
        {{}, false, false},
        {{4, 12}, false, false},
        {{4, 8, 12}, false, true},
        {{1, 4, 8, 12, 16}, true, true},
    };
    for (const Case& c : cases) {
        const LabPoints data = with_ends(c.rows);
        const HeringtonTest h = herington_test(data, ethanol_water());
        const PointTest t = point_test(data, ethanol_water());
        EXPECT_EQ(h.ok, c.herington) << c.rows.size() << " rows: " << h.reason;
        EXPECT_EQ(t.ok, c.point) << c.rows.size() << " rows: " << t.reason;
        if (!c.point) {
            EXPECT_FALSE(t.consistent);
            EXPECT_TRUE(t.points.empty());
        }
    }
    const PointTest ends = point_test(with_ends({}), ethanol_water());
    EXPECT_EQ(ends.reason, "the point test needs measured vapour fractions between x = 0 and 1");
    const PointTest two = point_test(with_ends({4, 12}), ethanol_water());
    EXPECT_EQ(two.reason, "the point test needs 3 or more distinct x between 0 and 1: its fit of "
                          "the temperatures is not determined by fewer");
}
