// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/numbers.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

TEST(Isothermal, PureEndsAreTheAntoinePressures) {
    for (const auto& [key, record] : system_dict) {
        for (double T : {20.0, 78.0, 200.0}) {
            const IsothermalResult result = compute_isothermal(key, T, 11);
            ASSERT_TRUE(result.usable) << key;
            ASSERT_EQ(result.points.size(), 11u);
            const auto antoine = [T](const std::string& name) {
                const auto& [A, B, C] = component_dict.at(name).Pvap;
                return std::pow(10.0, A - B / (T + C));
            };
            EXPECT_EQ(result.points.front().P, antoine(record.LVC)) << key << " " << T;
            EXPECT_EQ(result.points.back().P, antoine(record.MVC)) << key << " " << T;
            EXPECT_EQ(result.points.front().y, 0.0) << key;
            EXPECT_EQ(result.points.back().y, 1.0) << key;
        }
    }
}

// Ethanol-Water at 70 °C, x = 0.5, by hand: P1 = 10^(8.13483752 - 1662.48419 / 308.13113) =
// 548.856 mmHg, P2 = 10^(8.05572953 - 1723.64251 / 303.07643) = 233.655 mmHg, gamma1 = 1.225436,
// gamma2 = 1.485438 (the Wilson values at x = 0.5); P = 0.5 (1.225436 * 548.856 + 1.485438 *
// 233.655) = 509.834 mmHg, y = 0.5 * 1.225436 * 548.856 / 509.834 = 0.660.
TEST(Isothermal, MidPointAgainstAHandCalculation) {
    const IsothermalResult result = compute_isothermal("Ethanol-Water", 70, 5);
    ASSERT_TRUE(result.usable);
    const IsothermalPoint& mid = result.points.at(2);
    EXPECT_EQ(mid.x, 0.5);
    EXPECT_EQ(round_scaled(mid.P, 3), 509.834);
    EXPECT_EQ(round_scaled(mid.y, 3), 0.66);
    EXPECT_EQ(round_scaled(mid.gamma1, 6), 1.225436);
    EXPECT_EQ(round_scaled(mid.gamma2, 6), 1.485438);
}

TEST(Isothermal, OnlyTemperaturesALiquidCanHave) {
    struct Case {
        double T;
        bool usable;
    };
    // Ethanol-Water: ethanol's critical temperature 240.75 °C, its melting point -114 °C (the
    // lower of the two; below water's 0 °C the diagram is drawn with a warning).
    const Case cases[] = {{240.75, true}, {240.76, false}, {-114, true},     {-114.01, false},
                          {-80, true},    {NAN, false},    {INFINITY, false}};
    for (const Case& c : cases) {
        const IsothermalResult result = compute_isothermal("Ethanol-Water", c.T, 5);
        EXPECT_EQ(result.usable, c.usable) << c.T;
        EXPECT_EQ(result.points.empty(), !c.usable) << c.T;
    }
    EXPECT_EQ(compute_isothermal("Ethanol-Water", 300, 5).critical.component, "Ethanol");
}
