// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/equilibrium.hpp"
#include "thermo/flash.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

struct FlashCase {
    const char* system;
    double P;
    double z;
};

// Both sides of a minimum-boiling azeotrope, a pair without one, a maximum of pressure.
const FlashCase kCases[] = {{"Ethanol-Water", 760, 0.3},       {"Ethanol-Water", 300, 0.92},
                            {"Methanol-2-Propanol", 760, 0.5}, {"Acetone-Methanol", 1200, 0.2},
                            {"Hexane-Ethanol", 500, 0.9},      {"2-Propanol-Water", 760, 0.1}};

} // namespace

// Inside the two-phase range the tie line's ends are a bubble point at T (the liquid boils at T
// and P, the vapour is the one over it), and the lever rule balances the feed.
TEST(Flash, TieLineLiesOnTheTxyDiagramAndBalancesTheFeed) {
    for (const FlashCase& c : kCases) {
        const Mixture& mixture = resolve_system(c.system);
        const FeedBoilingRange range = feed_boiling_range(mixture, c.P, c.z);
        ASSERT_TRUE(range.trusted) << c.system;
        for (double share : {0.1, 0.5, 0.9}) {
            const double T = range.T_bubble + share * (range.T_dew - range.T_bubble);
            const FlashResult result = flash(mixture, c.P, T, c.z);
            ASSERT_EQ(result.phase, FlashPhase::TwoPhase) << c.system << " T=" << T;
            const auto bubble = bubble_point_checked(result.x, c.P, T, mixture);
            ASSERT_TRUE(bubble.trusted);
            EXPECT_NEAR(bubble.value.T, T, 1e-7) << c.system;
            EXPECT_NEAR(bubble.value.xy.y, result.y, 1e-9) << c.system;
            // The T-x-y solve at that T from the feed finds the same liquid.
            const auto txy = EquilibriumT_XY_checked(T, c.P, result.x, mixture);
            ASSERT_TRUE(txy.trusted);
            EXPECT_NEAR(txy.value.xeq, result.x, 1e-8) << c.system;
            const double V = result.vapour_fraction;
            EXPECT_GT(V, 0);
            EXPECT_LT(V, 1);
            EXPECT_NEAR(V * result.y + (1 - V) * result.x, c.z, 1e-12) << c.system;
        }
    }
}

// V/F is 0 at the feed's bubble temperature and 1 at its dew temperature, and runs continuously
// into them; outside them the feed is one phase.
TEST(Flash, BubbleAndDewTemperaturesBoundTheVapourFraction) {
    for (const FlashCase& c : kCases) {
        const Mixture& mixture = resolve_system(c.system);
        const FeedBoilingRange range = feed_boiling_range(mixture, c.P, c.z);
        ASSERT_TRUE(range.trusted);
        const FlashResult at_bubble = flash(mixture, c.P, range.T_bubble, c.z);
        const FlashResult at_dew = flash(mixture, c.P, range.T_dew, c.z);
        ASSERT_EQ(at_bubble.phase, FlashPhase::TwoPhase) << c.system;
        ASSERT_EQ(at_dew.phase, FlashPhase::TwoPhase) << c.system;
        EXPECT_NEAR(at_bubble.vapour_fraction, 0, 1e-6) << c.system;
        EXPECT_NEAR(at_bubble.x, c.z, 1e-6) << c.system;
        EXPECT_NEAR(at_dew.vapour_fraction, 1, 1e-6) << c.system;
        EXPECT_NEAR(at_dew.y, c.z, 1e-6) << c.system;
        const double inside = 1e-4 * (range.T_dew - range.T_bubble);
        EXPECT_LT(flash(mixture, c.P, range.T_bubble + inside, c.z).vapour_fraction, 0.01);
        EXPECT_GT(flash(mixture, c.P, range.T_dew - inside, c.z).vapour_fraction, 0.99);
        EXPECT_EQ(flash(mixture, c.P, range.T_bubble - 0.5, c.z).phase, FlashPhase::Liquid);
        const FlashResult vapour = flash(mixture, c.P, range.T_dew + 0.5, c.z);
        EXPECT_EQ(vapour.phase, FlashPhase::Vapour);
        EXPECT_EQ(vapour.vapour_fraction, 1);
    }
}

TEST(Flash, RefusedWhereThePressureHasNoDiagram) {
    const FlashResult result = flash(resolve_system("Ethanol-Water"), 1e6, 200, 0.5);
    EXPECT_EQ(result.phase, FlashPhase::Refused);
    EXPECT_EQ(result.check.verdict, Verdict::AboveCritical);
}
