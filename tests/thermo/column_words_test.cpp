// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/column_words.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

// Three stages, the second the feed stage; numbers chosen to show the rounding.
ColumnResult three_stages() {
    ColumnResult result;
    result.Rmin = 1.02884;
    result.R = 1.5;
    result.lines = {1.5, 0.8, 0.01, 0.1, 0.36};
    result.stages = {{0.7, 0.8, 78.4}, {0.4, 0.72, 80.1}, {0.05, 0.3, 95.2}};
    result.feed_stage = 2;
    result.fractional_stages = 2.666;
    return result;
}

} // namespace

// The inputs name the reflux as it was set; the results round Rmin and R to 3 decimals and the
// fractional stages to 2, and count the reboiler as the last stage.
TEST(ColumnWords, SayTheInputsAndResultsOnce) {
    struct Case {
        RefluxSetting spec;
        double reflux;
        std::string unit;
        double pressure;
        std::string inputs;
    };
    const Case cases[] = {
        {RefluxSetting::MultipleOfMinimum, 1.5, "mmHg", 760,
         "Ethanol-Water at 760 mmHg: zF = 0.1, q = 1, xD = 0.8, xB = 0.01, R / Rmin = 1.5"},
        {RefluxSetting::Ratio, 1.5433, "kPa", 101.325,
         "Ethanol-Water at 101.325 kPa: zF = 0.1, q = 1, xD = 0.8, xB = 0.01, R = 1.5433"},
    };
    for (const Case& c : cases) {
        const ColumnWords words =
            column_words("Ethanol-Water", c.pressure, c.unit, {0.1, 1, 0.8, 0.01, c.spec, c.reflux},
                         three_stages());
        EXPECT_EQ(words.inputs, c.inputs);
        EXPECT_EQ(
            words.results,
            (std::vector<std::string>{
                "Rmin = 1.029, R = 1.500",
                "3 theoretical stages (2.67 fractional), feed stage 2; the reboiler is stage 3"}));
    }
}

// From the distillate on the diagonal across to each stage and down to the next stage's vapour;
// the reboiler's step ends on the diagonal.
TEST(ColumnWords, StaircaseStepsFromTheDistillateToTheDiagonal) {
    const std::vector<ColumnPoint> corners = column_staircase(three_stages());
    const std::vector<std::pair<double, double>> expected = {
        {0.8, 0.8}, {0.7, 0.8}, {0.7, 0.72}, {0.4, 0.72}, {0.4, 0.3}, {0.05, 0.3}, {0.05, 0.05}};
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(corners[i].x, expected[i].first) << i;
        EXPECT_EQ(corners[i].y, expected[i].second) << i;
    }
    EXPECT_EQ(column_staircase(ColumnResult{}).size(), 1U);
}
