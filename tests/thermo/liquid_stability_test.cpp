// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/liquid_stability.hpp"
#include "thermo/vle_tables.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

GammaFunction of(const ActivityModel& model) {
    return [model](double x, double T) { return gammas(model, x, T); };
}

// Acetone-Methanol's components under another model, as a mixture file would give them.
Mixture with_model(const ActivityModel& model) {
    Mixture mixture = resolve_system("Acetone-Methanol");
    mixture.model = model;
    return mixture;
}

} // namespace

// Margules: G^E/RT = x1 x2 (A12 x2 + A21 x1), so the curvature is
// 1/(x1 x2) + 2 A21 − 4 A12 − 6 (A21 − A12) x1.
TEST(LiquidStability, CurvatureOfMargulesMatchesItsClosedForm) {
    struct Case {
        double A12, A21, x;
    };
    const Case cases[] = {{3.5, 3.5, 0.5},   {3.5, 3.5, 0.1}, {1.6, 0.8, 0.3},
                          {-1.2, 0.4, 0.85}, {2.0, 2.0, 0.5}, {0.0, 4.0, 0.02}};
    for (const Case& c : cases) {
        const double closed =
            1 / (c.x * (1 - c.x)) + 2 * c.A21 - 4 * c.A12 - 6 * (c.A21 - c.A12) * c.x;
        EXPECT_NEAR(mixing_curvature(of({ModelKind::Margules, {c.A12, c.A21, 0}}), c.x, 60), closed,
                    1e-6)
            << c.A12 << " " << c.A21 << " " << c.x;
    }
}

// Wilson: with a = x1 + Λ12 x2 and b = x2 + Λ21 x1 the curvature is Λ12²/(x1 a²) + Λ21²/(x2 b²),
// positive for every Λ > 0, which is why its liquid is never scanned for a split.
TEST(LiquidStability, CurvatureOfWilsonMatchesItsClosedForm) {
    struct Case {
        double L12, L21, x;
    };
    const Case cases[] = {{0.05, 0.05, 0.5}, {0.001, 0.3, 0.01}, {0.001, 0.3, 0.6},
                          {5, 0.2, 0.3},     {30, 40, 0.9},      {0.1508, 0.8868, 0.05}};
    for (const Case& c : cases) {
        const double a = c.x + c.L12 * (1 - c.x);
        const double b = (1 - c.x) + c.L21 * c.x;
        const double closed = c.L12 * c.L12 / (c.x * a * a) + c.L21 * c.L21 / ((1 - c.x) * b * b);
        EXPECT_NEAR(mixing_curvature(of({ModelKind::Wilson, {c.L12, c.L21, 0}}), c.x, 60), closed,
                    1e-5 * closed)
            << c.L12 << " " << c.L21 << " " << c.x;
    }
}

// Symmetric Margules splits where 1/(x x2) < 2A: x = (1 ± sqrt(1 − 2/A)) / 2, only for A > 2.
TEST(LiquidStability, SplitRangeOfSymmetricMargules) {
    for (const double A : {2.2, 2.7, 3.5, 6.0}) {
        const std::optional<LiquidSplit> split =
            liquid_split(ActivityModel{ModelKind::Margules, {A, A, 0}}, 50);
        ASSERT_TRUE(split) << A;
        const double half_width = std::sqrt(1 - 2 / A) / 2;
        EXPECT_NEAR(split->x_low, 0.5 - half_width, 1e-7) << A;
        EXPECT_NEAR(split->x_high, 0.5 + half_width, 1e-7) << A;
        EXPECT_EQ(split->T_celsius, 50);
    }
    for (const double A : {-3.0, 0.0, 1.0, 1.99}) {
        EXPECT_FALSE(liquid_split(ActivityModel{ModelKind::Margules, {A, A, 0}}, 50)) << A;
    }
    EXPECT_EQ(liquid_split_text({0.17267, 0.82733, 64.70001}),
              "the liquid splits into two phases from x = 0.1727 to 0.8273 at 64.7 °C");
}

// What a mixture file may hold: a model whose liquid splits everywhere is refused when the
// mixture is made, a model that stays one liquid is not.
TEST(LiquidStability, MixtureFilesWhoseLiquidSplitsAreRefused) {
    struct Case {
        ActivityModel model;
        bool refused;
    };
    const Case cases[] = {
        {{ModelKind::Margules, {3.5, 3.5, 0}}, true},
        {{ModelKind::Nrtl, {5, 5, 0.3}}, true},
        {{ModelKind::VanLaar, {5, 10, 0}}, true},
        {{ModelKind::Margules, {1.6, 0.8, 0}}, false},
        {{ModelKind::VanLaar, {1.79, 0.94, 0}}, false},
        {{ModelKind::Nrtl, {-0.15, 1.93, 0.3}}, false},
        {{ModelKind::Wilson, {0.05, 0.05, 0}}, false},
        // strongly non-ideal, but Wilson's liquid never splits
        {{ModelKind::Wilson, {0.001, 0.3, 0}}, false},
        {{ModelKind::Wilson, {1e-4, 1e-4, 0}}, false},
    };
    const Mixture& pair = resolve_system("Acetone-Methanol");
    for (const Case& c : cases) {
        const MixtureBuild build = make_mixture("Own", pair.mvc, pair.lvc, c.model);
        EXPECT_EQ(!build.mixture, c.refused) << build.problem;
        if (c.refused) {
            EXPECT_NE(build.problem.find("model: the liquid splits into two phases between x = "),
                      std::string::npos)
                << build.problem;
            EXPECT_NE(build.problem.find(" of Acetone at every temperature from 5"),
                      std::string::npos)
                << build.problem;
        }
    }
}

// No built-in pair splits, at any pressure its whole diagram can be computed at.
TEST(LiquidStability, NoBuiltInPairSplits) {
    int usable = 0;
    for (const auto& [key, para] : system_dict) {
        const Mixture& mixture = resolve_system(key);
        EXPECT_EQ(mixture_split_problem(mixture), "") << key;
        for (const double P : {50.0, 300.0, 760.0, 3000.0, 15000.0}) {
            const PressureCheck check = check_pressure(mixture, P, Scope::WholeRange);
            EXPECT_NE(check.verdict, Verdict::LiquidSplits) << key << " " << P;
            usable += check.verdict == Verdict::Usable ? 1 : 0;
        }
    }
    EXPECT_EQ(system_dict.size(), 18u);
    EXPECT_GT(usable, 18 * 3); // most of them are usable pressures, so the check really ran
}

// A split liquid reaches no run: every pressure check refuses it with the range and the
// temperature, and a bubble point outside the range is still a result.
TEST(LiquidStability, RunsRefuseASplitLiquid) {
    const Mixture split = with_model({ModelKind::Margules, {3.5, 3.5, 0}});
    const PressureCheck whole = check_pressure(split, 760, Scope::WholeRange);
    ASSERT_EQ(whole.verdict, Verdict::LiquidSplits);
    ASSERT_TRUE(whole.split);
    EXPECT_NEAR(whole.split->x_low, 0.5 - std::sqrt(1 - 2 / 3.5) / 2, 1e-7);
    // The temperature named is the bubble temperature at 760 mmHg of x = 0.5 under the model.
    EXPECT_NEAR(bubble_pressure(split, 0.5, whole.split->T_celsius), 760, 1e-6);
    EXPECT_EQ(check_pressure(split, 760, Scope::Vapour, 0.9).verdict, Verdict::LiquidSplits);
    EXPECT_EQ(check_pressure(split, 760, Scope::Liquid, 0.5).verdict, Verdict::LiquidSplits);
    EXPECT_EQ(check_pressure(split, 760, Scope::Liquid, 0.05).verdict, Verdict::Usable);

    const DiagramResult diagram = compute_diagram(split, 760, 50);
    EXPECT_FALSE(diagram.trusted);
    EXPECT_TRUE(diagram.points.empty());
    const LimitMessage message = pressure_refusal("Own", "760", "mmHg", diagram.check);
    EXPECT_EQ(message.reason.rfind("No Bubble Point of Own at 760 mmHg: the liquid splits into two "
                                   "phases from x = 0.1727 to 0.8273 at ",
                                   0),
              0u)
        << message.reason;
    EXPECT_EQ(compute_point(split, "Methanol", 760, 0.5, "mole fraction").check.verdict,
              Verdict::LiquidSplits);

    const IsothermalResult pxy = compute_isothermal(split, 60, 50);
    EXPECT_FALSE(pxy.usable);
    EXPECT_TRUE(pxy.points.empty());
    EXPECT_EQ(isothermal_refusal("Own", 60, pxy).reason,
              "No P-X-Y Diagram of Own: the liquid splits into two phases from x = 0.1727 to "
              "0.8273 at 60 °C!");
    EXPECT_TRUE(compute_isothermal(resolve_system("Acetone-Methanol"), 60, 50).usable);
}
