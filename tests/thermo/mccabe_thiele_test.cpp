// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/equilibrium.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/phys_properties.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

// The vapour over x from the hybrd bubble solve, started as the diagram starts it.
double vapour(const std::string& key, double x, double P) {
    const Mixture& records = resolve_system(key);
    return EquilibriumXY_checked(x, P, records.mvc.Tb * x + records.lvc.Tb * (1 - x), records)
        .value.y;
}

// Smallest height of the equilibrium curve above the two operating lines on a plain scan.
double smallest_gap(const std::string& key, double P, const ColumnSettings& column, double R) {
    const OperatingLines lines = operating_lines(column, R);
    double smallest = 1;
    for (int i = 0; i <= 4000; ++i) {
        const double x = column.xB + (column.xD - column.xB) * i / 4000;
        const double line = x >= lines.x_i ? lines.rectifying(x) : lines.stripping(x);
        smallest = std::min(smallest, vapour(key, x, P) - line);
    }
    return std::min(smallest, vapour(key, lines.x_i, P) - lines.y_i);
}

ColumnSettings column(double zF, double q, double xD, double xB, RefluxSetting spec,
                      double reflux) {
    return {zF, q, xD, xB, spec, reflux};
}

} // namespace

// Both operating lines and the q-line meet in one point; q = 1 puts it straight above zF.
TEST(McCabeThiele, OperatingLinesMeetOnTheQLine) {
    for (double q : {1.0, 0.0, 0.6, 1.4, -0.5, 2.0}) {
        const ColumnSettings spec = column(0.4, q, 0.9, 0.05, RefluxSetting::Ratio, 2);
        const OperatingLines lines = operating_lines(spec, 2);
        EXPECT_NEAR(lines.rectifying(lines.x_i), lines.y_i, 1e-15) << q;
        EXPECT_NEAR(lines.stripping(lines.x_i), lines.y_i, 1e-15) << q;
        EXPECT_DOUBLE_EQ(lines.rectifying(0.9), 0.9) << q;
        EXPECT_DOUBLE_EQ(lines.stripping(0.05), 0.05) << q;
        if (q == 1) {
            EXPECT_DOUBLE_EQ(lines.x_i, 0.4);
        } else {
            EXPECT_NEAR(lines.y_i, (q * lines.x_i - 0.4) / (q - 1), 1e-14) << q;
        }
    }
}

// At Rmin the lines just touch the curve: a plain scan with the hybrd solve finds no gap
// below 0 a little above Rmin, and a negative one a little below. Ethanol-Water with a rich
// feed touches on a tangent near the top; the lean feed and Methanol-2-Propanol at the q-line.
TEST(McCabeThiele, MinimumRefluxIsWhereTheLinesTouchTheCurve) {
    struct Case {
        std::string key;
        ColumnSettings spec;
        bool tangent;
    };
    const std::vector<Case> cases = {
        {"Ethanol-Water", column(0.35, 1, 0.8, 0.02, RefluxSetting::Ratio, 1), true},
        {"Ethanol-Water", column(0.1, 1, 0.8, 0.01, RefluxSetting::Ratio, 1), false},
        {"Methanol-2-Propanol", column(0.5, 1.4, 0.9, 0.1, RefluxSetting::Ratio, 1), false},
    };
    for (const Case& c : cases) {
        const std::optional<double> Rmin = minimum_reflux(c.key, 760, c.spec);
        ASSERT_TRUE(Rmin) << c.key;
        EXPECT_GE(smallest_gap(c.key, 760, c.spec, *Rmin * (1 + 1e-6)), -1e-9) << c.key;
        EXPECT_LT(smallest_gap(c.key, 760, c.spec, *Rmin * (1 - 1e-3)), 0) << c.key;
        // On the q-line the intersection itself lies on the curve at Rmin; on a tangent it lies
        // clearly below it.
        const OperatingLines lines = operating_lines(c.spec, *Rmin);
        const double at_feed = vapour(c.key, lines.x_i, 760) - lines.y_i;
        if (c.tangent) {
            EXPECT_GT(at_feed, 1e-3) << c.key;
        } else {
            EXPECT_NEAR(at_feed, 0, 1e-7) << c.key;
        }
    }
}

// The steps follow the conventions: each stage's liquid and vapour are in equilibrium, each
// vapour below the top comes from the operating line of its section, the feed stage is the
// first liquid below the intersection, and the count ends on the first liquid at or below xB.
TEST(McCabeThiele, StepsFollowTheConventions) {
    const ColumnSettings spec = column(0.1, 1, 0.8, 0.01, RefluxSetting::MultipleOfMinimum, 1.5);
    const ColumnResult result = step_off_stages("Ethanol-Water", 760, spec);
    ASSERT_EQ(result.refusal, ColumnRefusal::None);
    EXPECT_DOUBLE_EQ(result.R, 1.5 * result.Rmin);
    const auto& stages = result.stages;
    ASSERT_GE(stages.size(), 3u);
    EXPECT_EQ(stages.front().y, 0.8);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        EXPECT_NEAR(vapour("Ethanol-Water", stages[i].x, 760), stages[i].y, 1e-9) << i;
        EXPECT_NEAR(BP_checked(stages[i].x, 760, 90, "Ethanol-Water").value, stages[i].T, 1e-6);
        if (i > 0) {
            const bool stripping = static_cast<int>(i) >= result.feed_stage;
            EXPECT_DOUBLE_EQ(stages[i].y, stripping ? result.lines.stripping(stages[i - 1].x)
                                                    : result.lines.rectifying(stages[i - 1].x))
                << i;
        }
        if (i + 1 < stages.size()) {
            EXPECT_GT(stages[i].x, spec.xB) << i;
        }
    }
    const int feed = result.feed_stage;
    EXPECT_LT(stages[feed - 1].x, result.lines.x_i);
    EXPECT_GE(stages[feed - 2].x, result.lines.x_i);
    EXPECT_LE(stages.back().x, spec.xB);
    const double before = stages[stages.size() - 2].x;
    EXPECT_DOUBLE_EQ(result.fractional_stages,
                     stages.size() - 1 + (before - spec.xB) / (before - stages.back().x));
}

TEST(McCabeThiele, EveryRefusalWithItsMessage) {
    struct Case {
        std::string key;
        double P;
        ColumnSettings spec;
        ColumnRefusal refusal;
        std::string reason;
        std::string advice;
    };
    const std::vector<Case> cases = {
        // A feed quality far from any feed is refused before anything else is looked at.
        {"Ethanol-Water", 760, column(0.1, -1e300, 0.8, 0.2, RefluxSetting::Ratio, 2),
         ColumnRefusal::FeedQuality, "Feed Quality q = -1e+300 Is Outside -100 to 100!",
         "Please Enter a Feed Quality q From -100 to 100 (1: Saturated Liquid, 0: Saturated "
         "Vapour)."},
        {"Ethanol-Water", 760, column(0.1, 100.01, 0.8, 0.01, RefluxSetting::Ratio, 2),
         ColumnRefusal::FeedQuality, "Feed Quality q = 100.01 Is Outside -100 to 100!",
         "Please Enter a Feed Quality q From -100 to 100 (1: Saturated Liquid, 0: Saturated "
         "Vapour)."},
        {"Ethanol-Water", 760, column(0.1, 1, 0.8, 0.2, RefluxSetting::Ratio, 2),
         ColumnRefusal::CompositionOrder,
         "Bottoms 0.200, Feed 0.100 and Distillate 0.800 Are Out of Order!",
         "Please Enter xB < zF < xD."},
        {"Ethanol-Water", 760, column(0.8, 1, 0.8, 0.01, RefluxSetting::Ratio, 2),
         ColumnRefusal::CompositionOrder,
         "Bottoms 0.010, Feed 0.800 and Distillate 0.800 Are Out of Order!",
         "Please Enter xB < zF < xD."},
        {"Ethanol-Water", 760, column(0.1, 1, 0.95, 0.01, RefluxSetting::Ratio, 2),
         ColumnRefusal::Azeotrope,
         "Distillate 0.950 Lies Above the Minimum-Boiling Azeotrope of Ethanol-Water at x = "
         "0.912 (78.1704 °C)!",
         "Ordinary Distillation Cannot Pass It; Please Enter xD Below 0.912."},
        {"Ethanol-Water", 760, column(0.1, 1, 0.8, 0.01, RefluxSetting::Ratio, 0.5),
         ColumnRefusal::RefluxTooSmall,
         "Reflux Ratio 0.500 Is at or Below the Minimum Reflux Ratio Rmin = 1.029!",
         "Please Enter a Reflux Ratio Above 1.029 or a Multiple of Minimum Above 1."},
        {"Ethanol-Water", 760, column(0.1, 1, 0.8, 0.01, RefluxSetting::MultipleOfMinimum, 1),
         ColumnRefusal::RefluxTooSmall,
         "Reflux Ratio 1.029 Is at or Below the Minimum Reflux Ratio Rmin = 1.029!",
         "Please Enter a Reflux Ratio Above 1.029 or a Multiple of Minimum Above 1."},
        // The feed's vapour is already richer than xD: Rmin is 0 and no multiple of it is a reflux.
        {"Hexane-Ethanol", 760, column(0.3, 1, 0.6, 0.02, RefluxSetting::MultipleOfMinimum, 1.5),
         ColumnRefusal::ZeroMinimum,
         "Rmin Is 0 Here: the Vapour in Equilibrium With the Feed Is Already Richer Than xD 0.600, "
         "So a Multiple of Rmin Means Nothing!",
         "Please Give a Reflux Ratio R Instead; Any R Above 0 Works."},
        {"Hexane-Ethanol", 760, column(0.3, 1, 0.6, 0.02, RefluxSetting::Ratio, 0),
         ColumnRefusal::RefluxTooSmall, "Reflux Ratio 0.000 Is Not Above 0!",
         "Please Enter a Reflux Ratio Above 0; Rmin Is 0 Here."},
        {"Acetone-Methanol", 760,
         column(0.3, 1, 0.7799, 0.01, RefluxSetting::MultipleOfMinimum, 1.01),
         ColumnRefusal::TooManyStages, "More Than 200 Theoretical Stages Are Needed at R = 3.872!",
         "Please Raise the Reflux or Ask for a Less Sharp Separation."},
    };
    for (const Case& c : cases) {
        const ColumnResult result = step_off_stages(c.key, c.P, c.spec);
        EXPECT_EQ(result.refusal, c.refusal) << c.reason;
        EXPECT_TRUE(result.stages.empty()) << c.reason;
        const LimitMessage message = column_refusal(c.key, c.spec, result);
        EXPECT_EQ(message.reason, c.reason);
        EXPECT_EQ(message.advice, c.advice);
    }
    // Where Rmin is 0 any positive reflux ratio is a column.
    for (const double R : {0.05, 1.5}) {
        const ColumnResult any = step_off_stages(
            "Hexane-Ethanol", 760, column(0.3, 1, 0.6, 0.02, RefluxSetting::Ratio, R));
        EXPECT_EQ(any.refusal, ColumnRefusal::None) << R;
        EXPECT_EQ(any.Rmin, 0) << R;
        EXPECT_FALSE(any.stages.empty()) << R;
    }
    // Above the critical temperature nothing is solved; the pressure check says why.
    const ColumnResult hot = step_off_stages(
        "Ethanol-Water", 1e7, column(0.1, 1, 0.8, 0.01, RefluxSetting::MultipleOfMinimum, 1.5));
    EXPECT_EQ(hot.refusal, ColumnRefusal::Pressure);
    EXPECT_EQ(hot.check.verdict, Verdict::AboveCritical);
}
