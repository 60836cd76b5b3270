// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/still_overlay.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

PointInputs inputs_of(const std::string& system, const std::string& second, const std::string& MVC,
                      double pressure, const std::string& unit, double composition,
                      const std::string& type) {
    return {1, system, second, MVC, pressure, unit, composition, type};
}

PointResult solved(const PointInputs& in) {
    return compute_point(in.Binary_Sys, in.second_component, det_sys_pressure(in.pressure, in.unit),
                         in.composition, in.composition_type);
}

} // namespace

// Every text with its place, colour and slant: the inputs as entered (composition to 2 decimals,
// pressure to 1, the type's short label), the results as computed (Tb to 1, x and y to 3) and
// named by the MVC even where the entered fraction is the other component's.
TEST(StillOverlay, ItemsCarryPlaceTextColourAndDecimals) {
    const PointInputs in =
        inputs_of("Hexane-Ethanol", "Ethanol", "Hexane", 760, "mmHg", 0.3, "mole fraction");
    const std::vector<StillOverlayItem> items = still_overlay(in, solved(in), "Ethanol");
    struct Expected {
        int x, y;
        std::string text, colour;
        bool italic;
        std::string tag;
    };
    const Expected expected[] = {
        {54, 40, "Blue: Input", "blue", false, "Inp"},
        {65, 55, "Purple: Output", "purple", true, "Outp"},
        {205, 145, "Boil. Point: 58.3 °C", "purple", true, "Tb"},
        {315, 8, "(MVC: Hexane, LVC: Ethanol)", "purple", false, "VC"},
        {390, 255, "Initial Comp.", "blue", false, "IntComp"},
        {390, 270, "(Ethanol)", "blue", false, "Comp2"},
        {390, 286, "0.30 Mol. Frac.", "blue", false, "Comp2"},
        {490, 47, "Pressure:", "blue", false, "P"},
        {490, 65, "760.0 (mmHg)", "blue", false, "P"},
        {380, 450, "Cond. Mol. Frac: 0.668 (Hexane)", "purple", true, "CondMF"},
        {270, 580, "Still. Liq. Mol. Frac:", "purple", true, "StillMF"},
        {270, 595, "0.700 (Hexane)", "purple", true, "StillMF"},
    };
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(items[i].x, e.x) << i;
        EXPECT_EQ(items[i].y, e.y) << i;
        EXPECT_EQ(items[i].text, e.text) << i;
        EXPECT_EQ(items[i].colour, e.colour) << i;
        EXPECT_EQ(items[i].italic, e.italic) << i;
        EXPECT_EQ(items[i].tag, e.tag) << i;
    }
}

// The entered texts follow the inputs: another unit, a pressure with more decimals than shown,
// another fraction type; the caption repeats the entered pressure as typed.
TEST(StillOverlay, EnteredTextsAndCaptionFollowTheInputs) {
    struct Case {
        PointInputs in;
        std::string LVC;
        std::string composition, pressure;
        std::vector<std::string> caption_start;
    };
    const Case cases[] = {
        {inputs_of("Ethanol-Water", "Water", "Ethanol", 101.325, "kPa", 0.25, "volume fraction"),
         "Water",
         "0.25 Vol. Frac.",
         "101.3 (kPa)",
         {"Ethanol-Water at 101.325 kPa: 0.25 Vol. Frac. of Water", "Boil. Point: "}},
        {inputs_of("Methanol-2-Propanol", "2-Propanol", "Methanol", 1, "atm", 0.5, "mass fraction"),
         "2-Propanol",
         "0.50 Mass Frac.",
         "1.0 (atm)",
         {"Methanol-2-Propanol at 1 atm: 0.50 Mass Frac. of 2-Propanol", "Boil. Point: "}},
    };
    for (const Case& c : cases) {
        const PointResult result = solved(c.in);
        ASSERT_TRUE(result.trusted) << c.in.Binary_Sys;
        const std::vector<StillOverlayItem> items = still_overlay(c.in, result, c.LVC);
        EXPECT_EQ(items.at(6).text, c.composition);
        EXPECT_EQ(items.at(8).text, c.pressure);
        EXPECT_EQ(items.at(3).text, "(MVC: " + c.in.MVC + ", LVC: " + c.LVC + ")");
        const std::vector<std::string> caption = still_caption(c.in, result);
        ASSERT_EQ(caption.size(), 2u);
        EXPECT_EQ(caption[0], c.caption_start[0]);
        // The results line says what the still's purple texts say, in the same digits.
        EXPECT_EQ(caption[1], "Boil. Point: " + fixed_text(result.Tb, 1) +
                                  " °C, x = " + fixed_text(result.x, 3) +
                                  ", y = " + fixed_text(result.y, 3) + " (" + c.in.MVC + ")");
        EXPECT_EQ(items.at(2).text, "Boil. Point: " + fixed_text(result.Tb, 1) + " °C");
    }
}
