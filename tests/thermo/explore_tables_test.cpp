// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/explore_tables.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

// Two pressures in kPa (7.50062 mmHg each): an azeotrope (two found: only the first is
// recorded) at the first, none at the second, and the boundary between them.
constexpr double kPerKPa = 7.50062;

// Pressures are stored in mmHg, as kPa × 7.50062; the first pressure holds two azeotropes, the
// second none, and one boundary lies between them.
AzeotropeSweep two_pressures() {
    AzeotropeSweep sweep;
    sweep.pressures = {100 * kPerKPa, 50 * kPerKPa};
    sweep.found = {{{0.894412345, 78.1512345, true}, {0.2, 90, false}}, {}};
    sweep.boundaries = {61.23456 * kPerKPa};
    return sweep;
}

} // namespace

TEST(ExploreTables, AzeotropeSweepRowsInTheUnitFirstAzeotropeOrNone) {
    // Pressures go back to kPa by dividing by kPerKPa, and only the first azeotrope is shown: x
    // rounded to four places (0.8944), T to three (78.151). The true flag reads "minimum-boiling",
    // and an empty list gives "-" cells and "none".
    const ResultTable table = azeotrope_sweep_table(two_pressures(), "Ethanol", "kPa", kPerKPa);
    EXPECT_EQ(table.headers,
              (std::vector<std::string>{"Pressure (kPa)", "x (Ethanol)", "T (°C)", "Kind"}));
    EXPECT_EQ(table.row_labels, (std::vector<std::string>{"1", "2"}));
    const std::vector<std::vector<Cell>> rows = {{100.0, 0.8944, 78.151, "minimum-boiling"},
                                                 {50.0, "-", "-", "none"}};
    EXPECT_EQ(table.rows, rows);
}

TEST(ExploreTables, AzeotropeSweepValuesNameWhereItLeavesTheRange) {
    struct Case {
        std::vector<double> boundaries;
        std::string label;
        Cell leaves;
    };
    // From 100 to 50 kPa the azeotrope found at 100 is gone at 50: it leaves the range.
    for (const Case& c : {Case{{61.23456 * kPerKPa}, "Leaves the Range at (kPa)", 61.235},
                          Case{{}, "Enters or Leaves the Range at (kPa)", "-"}}) {
        AzeotropeSweep sweep = two_pressures();
        // With a boundary the label says the azeotrope leaves the range and gives its pressure
        // rounded to 61.235 kPa; with no boundary the label turns neutral and the value becomes
        // "-".
        sweep.boundaries = c.boundaries;
        const LabelledValues values = azeotrope_sweep_values(100, 50, 1, "kPa", sweep, kPerKPa);
        const LabelledValues expected = {{"Pressure From (kPa)", 100.0},
                                         {"Pressure To (kPa)", 50.0},
                                         {"Steps", 1.0},
                                         {c.label, c.leaves}};
        EXPECT_EQ(values, expected);
    }
}

TEST(ExploreTables, IsothermalPressuresInTheUnitAndInfoBeforeTheValues) {
    const ResultTable table =
        isothermal_table({{0.5, 0.61234, 100 * kPerKPa, 1.23456, 2.5}}, "A", "B", "kPa", kPerKPa);
    EXPECT_EQ(table.headers[2], "P (kPa)");
    EXPECT_EQ(table.headers[4], "gamma2 (B)");
    EXPECT_EQ(table.rows.front(), (std::vector<Cell>{0.5, 0.612, 100.0, 1.235, 2.5}));

    // The info table lists the save number, view, system, MVC and LVC first, then the extra
    // values, so its first value is save 2 and its last is Steps 3.
    const ResultTable info = view_info_table("P-X-Y", "A-B", "A", "B", {{"Steps", 3.0}}, 2);
    EXPECT_EQ(info.row_labels,
              (std::vector<std::string>{"Save #", "View", "Binary System", "MVC", "LVC", "Steps"}));
    EXPECT_EQ(info.rows.front().front(), Cell{2.0});
    EXPECT_EQ(info.rows.back().front(), Cell{3.0});
}
