// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/dew_curves.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/pressure_limits.hpp"
#include "thermo/vle_tables.hpp"

#include <gtest/gtest.h>

using namespace thermo;

// Every point of a dew line lies on the grid of y, and its liquid boils at the line's
// temperature (or pressure) giving that very vapour; the ends are the pure components.
TEST(DewLines, EachPointIsTheLiquidWhoseVapourIsOnTheGridOfY) {
    // Twenty-one points, so the grid of y runs from 0 to 1 in steps of 0.05, the same way
    // diagram_grid(5) gives 0, 0.25, 0.5, 0.75 and 1.
    const int N = 21;
    const std::vector<double> grid = diagram_grid(N);
    for (const char* key : {"Ethanol-Water", "Hexane-Ethanol", "Acetone-Methanol"}) {
        const Mixture& mixture = resolve_system(key);
        const DewLine isobaric = isobaric_dew_line(mixture, 760, N);
        ASSERT_TRUE(isobaric.trusted) << key;
        ASSERT_EQ(isobaric.points.size(), grid.size()) << key;
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const DewLinePoint& p = isobaric.points[i];
            // Exact equality: each point's y must be the grid's own double, not a recomputed
            // neighbour of it.
            EXPECT_EQ(p.y, grid[i]);
            // The point's temperature is the start of this bubble solve for liquid p.x, so the
            // check is that solving from there gives back vapour p.y.
            const auto bubble = EquilibriumXY_checked(p.x, 760, p.value, mixture);
            ASSERT_TRUE(bubble.trusted) << key << " y=" << p.y;
            EXPECT_NEAR(bubble.value.y, p.y, 1e-9) << key << " y=" << p.y;
            // BP started at the point's own temperature must stay within 1e-6 of it, so that
            // temperature is already the liquid's boiling point.
            EXPECT_NEAR(BP_checked(p.x, 760, p.value, mixture).value, p.value, 1e-6) << key;
        }
        // The first point (y = 0) is the pure LVC and the last is the pure MVC; 80 is only a start
        // for the solve.
        EXPECT_NEAR(isobaric.points.front().value, BP_checked(0, 760, 80, mixture).value, 1e-6);
        EXPECT_NEAR(isobaric.points.back().value, BP_checked(1, 760, 80, mixture).value, 1e-6);

        const DewLine isothermal = isothermal_dew_line(mixture, 50, N);
        ASSERT_TRUE(isothermal.trusted) << key;
        ASSERT_EQ(isothermal.points.size(), grid.size()) << key;
        for (const DewLinePoint& p : isothermal.points) {
            EXPECT_NEAR(vapour_over_liquid(mixture, p.x, 50), p.y, 1e-9) << key << " y=" << p.y;
            // Exact equality, so each stored pressure must be the very double bubble_pressure
            // returns for that liquid at 50 °C.
            EXPECT_EQ(bubble_pressure(mixture, p.x, 50), p.value);
        }
        // At the pure ends the pressure is just the Antoine vapour pressure of that component at
        // 50 °C.
        EXPECT_NEAR(isothermal.points.front().value, antoine_pressure(mixture.lvc, 50), 1e-9);
        EXPECT_NEAR(isothermal.points.back().value, antoine_pressure(mixture.mvc, 50), 1e-9);
    }
}

TEST(DewLines, NothingIsSolvedWhereNoLiquidExists) {
    const Mixture& mixture = resolve_system("Ethanol-Water");
    // Both lines sit beyond where a liquid exists, at 300 °C and at 1e6 mmHg; a refused line must
    // carry no partial points.
    for (const DewLine& line :
         {isothermal_dew_line(mixture, 300, 11), isobaric_dew_line(mixture, 1e6, 11)}) {
        EXPECT_FALSE(line.trusted);
        EXPECT_TRUE(line.points.empty());
    }
}
