// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/azeotropes.hpp"
#include "thermo/bracketing.hpp"
#include "thermo/component_data.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/numbers.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

// y - x from the checked bubble solve the diagram uses: a solver independent of the bisection.
double y_minus_x(const std::string& key, double x, double P) {
    const Mixture& records = resolve_system(key);
    const auto xy =
        EquilibriumXY_checked(x, P, records.mvc.Tb * x + records.lvc.Tb * (1 - x), records);
    EXPECT_TRUE(xy.trusted) << key << " x=" << x << " P=" << P;
    return xy.value.y - x;
}

} // namespace

TEST(Azeotropes, OneForEverySystemAt760ButMethanolPropanol) {
    for (const auto& [key, record] : system_dict) {
        const AzeotropeSearch search = find_azeotropes(key, 760);
        ASSERT_EQ(search.check.verdict, Verdict::Usable) << key;
        ASSERT_EQ(search.azeotropes.size(), key == "Methanol-2-Propanol" ? 0u : 1u) << key;
        for (const Azeotrope& azeotrope : search.azeotropes) {
            // The hybrd bubble solve agrees: y = x there, and y - x changes sign across it as
            // its kind says (all of these boil lowest at the azeotrope).
            EXPECT_NEAR(y_minus_x(key, azeotrope.x, 760), 0, 1e-8) << key;
            EXPECT_GT(y_minus_x(key, azeotrope.x - 1e-3, 760), 0) << key;
            EXPECT_LT(y_minus_x(key, azeotrope.x + 1e-3, 760), 0) << key;
            EXPECT_TRUE(azeotrope.minimum_boiling) << key;
            EXPECT_EQ(azeotrope_kind(azeotrope), "minimum-boiling");
            const auto T = BP_checked(azeotrope.x, 760, 70, key);
            EXPECT_NEAR(azeotrope.T, T.value, 1e-9) << key;
        }
    }
    const Azeotrope ethanol_water = find_azeotropes("Ethanol-Water", 760).azeotropes.at(0);
    EXPECT_EQ(round_scaled(ethanol_water.x, 3), 0.912);
    EXPECT_EQ(round_scaled(ethanol_water.T, 2), 78.17);
}

// Lowering the pressure moves the Ethanol-Water azeotrope towards pure ethanol until it leaves
// the range: the sweep finds where, and direct solves on either side confirm it.
TEST(Azeotropes, EthanolWaterAzeotropeDisappearsAtLowPressure) {
    double last_with = 0;
    double first_without = 0;
    double previous_x = 1;
    for (double P = 760; P >= 20; P -= 10) {
        const auto found = find_azeotropes("Ethanol-Water", P).azeotropes;
        if (found.empty()) {
            first_without = P;
            break;
        }
        EXPECT_GE(found.front().x, previous_x - 1) << P;
        EXPECT_GT(found.front().x, 0.9) << P;
        previous_x = found.front().x;
        last_with = P;
    }
    ASSERT_GT(first_without, 0) << "the azeotrope never disappeared";
    EXPECT_EQ(last_with - first_without, 10);
    // Below: the vapour is richer in ethanol than the liquid all the way to pure ethanol.
    for (double x : {0.5, 0.9, 0.99, 0.999, 0.9999}) {
        EXPECT_GT(y_minus_x("Ethanol-Water", x, first_without), 0) << x;
    }
    // Above: past the azeotrope, near pure ethanol, it is poorer.
    const double x_az = find_azeotropes("Ethanol-Water", last_with).azeotropes.at(0).x;
    EXPECT_LT(y_minus_x("Ethanol-Water", (x_az + 1) / 2, last_with), 0);
}

TEST(Azeotropes, NoSearchWhereTheWholeRangeHasNoResult) {
    const AzeotropeSearch above = find_azeotropes("Ethanol-Water", 1e6);
    EXPECT_EQ(above.check.verdict, Verdict::AboveCritical);
    EXPECT_TRUE(above.azeotropes.empty());
    EXPECT_EQ(find_azeotropes("Ethanol-Water", 0).check.verdict, Verdict::NotPositive);
}

namespace {

// The search as a plain scan: every point's bubble temperature bisected to the last digit. The
// real scan solves those temperatures faster and must find exactly the same azeotropes.
std::vector<Azeotrope> bisected_scan(const Mixture& mixture, double P) {
    const auto gap = [&](double x) {
        const double T = bubble_temperature_bisected(mixture, x, P);
        const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
        return gamma1 * antoine_pressure(mixture.mvc, T) -
               gamma2 * antoine_pressure(mixture.lvc, T);
    };
    std::vector<Azeotrope> found;
    constexpr int kSteps = 400;
    double left_gap = gap(0);
    for (int i = 1; i <= kSteps; ++i) {
        const double left = static_cast<double>(i - 1) / kSteps;
        const double right = static_cast<double>(i) / kSteps;
        const double right_gap = gap(right);
        if ((left_gap < 0 && right_gap > 0) || (left_gap > 0 && right_gap < 0)) {
            const double x = bisect(gap, left, right, left_gap < 0, 1e-9);
            found.push_back({x, bubble_temperature_bisected(mixture, x, P), left_gap > 0});
        }
        left_gap = right_gap;
    }
    return found;
}

} // namespace

TEST(Azeotropes, TheScanFindsWhatBisectingEveryPointFinds) {
    std::vector<double> pressures = {20, 50, 150, 300, 500, 760, 1000, 1500, 2500, 4000};
    for (double P = 60; P <= 120; P += 2) {
        pressures.push_back(P); // where Ethanol-Water's azeotrope leaves through pure ethanol
    }
    for (const auto& [key, record] : system_dict) {
        const Mixture& mixture = resolve_system(key);
        for (const double P : pressures) {
            const AzeotropeSearch search = find_azeotropes(mixture, P);
            if (search.check.verdict != Verdict::Usable) {
                continue;
            }
            const std::vector<Azeotrope> expected = bisected_scan(mixture, P);
            ASSERT_EQ(search.azeotropes.size(), expected.size()) << key << " at " << P;
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(search.azeotropes[i].x, expected[i].x) << key << " at " << P;
                EXPECT_EQ(search.azeotropes[i].T, expected[i].T) << key << " at " << P;
                EXPECT_EQ(search.azeotropes[i].minimum_boiling, expected[i].minimum_boiling);
            }
        }
    }
}

// One sentence per azeotrope, x to 4 decimals and T to 3, or one saying there is none at the
// pressure as entered.
TEST(Azeotropes, SentencesSayEachOrNone) {
    struct Case {
        std::vector<Azeotrope> found;
        double pressure;
        std::string unit;
        std::vector<std::string> sentences;
    };
    const Case cases[] = {
        {{}, 101.325, "kPa", {"No azeotrope at 101.325 kPa"}},
        {{{0.91234, 78.1704, true}},
         760,
         "mmHg",
         {"Azeotrope: x = 0.9123 (Ethanol), 78.170 °C, minimum-boiling"}},
        {{{0.2, 60.05, true}, {0.8, 64.5, false}},
         1,
         "atm",
         {"Azeotrope: x = 0.2000 (Ethanol), 60.050 °C, minimum-boiling",
          "Azeotrope: x = 0.8000 (Ethanol), 64.500 °C, maximum-boiling"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(azeotrope_sentences(c.found, "Ethanol", c.pressure, c.unit), c.sentences);
    }
}
