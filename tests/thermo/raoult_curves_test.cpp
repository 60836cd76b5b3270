// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/conversions.hpp"
#include "thermo/raoult_curves.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

// The ideal curves are Raoult's law itself: y P = x P1sat(T) at the curves' own temperatures,
// P = x P1sat + (1 − x) P2sat at T, in the unit asked for; none where the ideal solve is refused.
TEST(RaoultCurves, IdealCurvesFollowRaoultsLaw) {
    const Mixture& mixture = resolve_system("Ethanol-Water");
    const RaoultCurves xy = raoult_xy(mixture, 760);
    ASSERT_EQ(xy.x.size(), static_cast<size_t>(kRaoultPoints));
    ASSERT_EQ(xy.y.size(), xy.x.size());
    EXPECT_TRUE(xy.P.empty());
    EXPECT_EQ(xy.x.front(), 0);
    EXPECT_EQ(xy.x.back(), 1);
    for (size_t i = 1; i < xy.x.size(); ++i) { // no azeotrope: y rises above x all the way
        EXPECT_GT(xy.y[i], xy.y[i - 1]);
        EXPECT_GE(xy.y[i], xy.x[i]);
    }

    const double bar = det_sys_pressure(1, "bar");
    const RaoultCurves pxy = raoult_pxy(mixture, 60, bar);
    ASSERT_EQ(pxy.P.size(), static_cast<size_t>(kRaoultPoints));
    const double P1 = antoine_pressure(mixture.mvc, 60);
    const double P2 = antoine_pressure(mixture.lvc, 60);
    for (size_t i = 0; i < pxy.x.size(); i += 20) {
        const double x = pxy.x[i];
        EXPECT_NEAR(pxy.P[i] * bar, x * P1 + (1 - x) * P2, 1e-9 * P1) << x;
        EXPECT_NEAR(pxy.y[i], x * P1 / (pxy.P[i] * bar), 1e-12) << x;
    }

    const RaoultCurves above_critical = raoult_xy(mixture, 1e7);
    EXPECT_TRUE(above_critical.x.empty());
    EXPECT_TRUE(above_critical.y.empty());
}
