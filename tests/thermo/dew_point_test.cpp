// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/dew_point.hpp"
#include "thermo/equilibrium.hpp"

#include <gtest/gtest.h>

using namespace thermo;

// The dew point of the vapour over a boiling liquid is that liquid at that temperature.
TEST(DewPoint, DewPointOfABubblePointsVapourReturnsItsLiquid) {
    // Covers every system in system_dict, at three pressures and at five liquids that include both
    // pure ends.
    for (const auto& [key, record] : system_dict) {
        const Mixture& records = resolve_system(key);
        for (double P : {100.0, 760.0, 5000.0}) {
            for (double x : {0.0, 0.05, 0.5, 0.95, 1.0}) {
                // The start is interpolated linearly between the pure boiling points, weighted by
                // the MVC's fraction; for x = 0.5 it is their midpoint.
                const double To = records.mvc.Tb * x + records.lvc.Tb * (1 - x);
                const auto bubble = EquilibriumXY_checked(x, P, To, records);
                const auto T = BP_checked(x, P, To, records);
                ASSERT_TRUE(bubble.trusted && T.trusted) << key;
                // The dew solve gets only the vapour composition, yet it must recover both the
                // liquid x and the bubble temperature.
                const DewResult dew = dew_point(key, P, bubble.value.y);
                ASSERT_TRUE(dew.trusted) << key << " P=" << P << " x=" << x;
                EXPECT_NEAR(dew.x, x, 1e-7) << key << " P=" << P;
                EXPECT_NEAR(dew.T, T.value, 1e-6) << key << " P=" << P << " x=" << x;
            }
        }
    }
}

TEST(DewPoint, RefusedOutsideTheUsableRange) {
    // 1e6 mmHg lies above the critical bound, so the solve is refused on the vapour side and info
    // is left at kNotSolved.
    const DewResult above = dew_point("Ethanol-Water", 1e6, 0.5);
    EXPECT_FALSE(above.trusted);
    EXPECT_EQ(above.check.verdict, Verdict::AboveCritical);
    EXPECT_EQ(above.check.scope, Scope::Vapour);
    EXPECT_EQ(above.info, kNotSolved);
    // A zero pressure is refused with its own verdict, NotPositive, rather than AboveCritical.
    EXPECT_EQ(dew_point("Ethanol-Water", 0, 0.5).check.verdict, Verdict::NotPositive);

    // At the limit the dew temperature is the critical bound itself.
    const PressureCheck check = check_pressure("Ethanol-Water", 760, Scope::Vapour, 0.3);
    // check.upper is the highest pressure allowed for vapour y = 0.3; exactly at it the solve is
    // trusted, and a relative step of 1e-9 above it is refused.
    const DewResult at_limit = dew_point("Ethanol-Water", check.upper, 0.3);
    ASSERT_TRUE(at_limit.trusted);
    EXPECT_NEAR(at_limit.T, check.critical.celsius, 1e-6);
    EXPECT_EQ(dew_point("Ethanol-Water", check.upper * (1 + 1e-9), 0.3).check.verdict,
              Verdict::AboveCritical);
}
