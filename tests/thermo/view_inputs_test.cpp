// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/conversions.hpp"
#include "thermo/library_models.hpp"
#include "thermo/practice.hpp"
#include "thermo/view_inputs.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using thermo::input_field;

TEST(ViewInputs, ChoiceListsAreTheCoresOwn) {
    const std::vector<std::string> models = {"unifac", "dortmund", "wilson", "nrtl", "uniquac"};
    const struct {
        const char* option;
        const std::vector<std::string>& choices;
    } cases[] = {
        {"unit", thermo::kPressureUnits},
        {"type", thermo::kCompositionTypes},
        {"kind", thermo::practice_kind_names()},
        {"model", models},
    };
    for (const auto& [option, choices] : cases) {
        EXPECT_EQ(input_field(option).choices, choices) << option;
    }
    for (const std::string& model : models) {
        EXPECT_TRUE(thermo::find_library_model(model)) << model;
    }
}

// Where the desktop and the page used to start apart, the one table decides: the desktop's.
TEST(ViewInputs, FormsStartWhereTheDesktopDid) {
    const struct {
        const char* option;
        const char* initial;
    } cases[] = {
        {"system", "Hexane-Ethanol"},
        {"pressure", "760"},
        {"unit", "mmHg"},
        {"points", "50"},
        {"composition", "0.5"},
        {"type", "volume fraction"},
        {"feed", "0.3"},
        {"distillate", "0.8"},
        {"bottoms", "0.02"},
        {"temperature", "80"},
        {"reflux-factor", "1.5"},
        {"alpha", "0.3"},
        {"kind", "bubble-point"},
        {"seed", ""},
    };
    for (const auto& [option, initial] : cases) {
        EXPECT_EQ(input_field(option).initial, initial) << option;
    }
}

// What brevant-cli assumes for a left-out option is its own (its help names it); the form may
// start elsewhere, as the composition type does.
TEST(ViewInputs, CommandDefaultsAreChoicesOfTheirField) {
    for (const char* option : {"unit", "type", "points", "alpha"}) {
        const thermo::InputField& field = input_field(option);
        ASSERT_FALSE(field.omitted.empty()) << option;
        if (!field.choices.empty()) {
            EXPECT_NE(std::find(field.choices.begin(), field.choices.end(), field.omitted),
                      field.choices.end())
                << option;
        }
    }
    EXPECT_EQ(input_field("type").omitted, "mole fraction");
    EXPECT_EQ(input_field("points").omitted, "50");
}

TEST(ViewInputs, NumbersStartInsideTheirBoundsAndSlidersStayInThem) {
    for (const thermo::InputField& field : thermo::input_fields()) {
        if (field.kind != thermo::FieldKind::Number) {
            EXPECT_FALSE(field.bounds || field.slider) << field.option;
            continue;
        }
        ASSERT_TRUE(field.bounds) << field.option;
        const double initial = thermo::initial_number(field.option);
        EXPECT_GE(initial, field.bounds->min) << field.option;
        EXPECT_LE(initial, field.bounds->max) << field.option;
        if (field.slider) {
            EXPECT_LT(field.slider->min, field.slider->max) << field.option;
            EXPECT_GT(field.slider->step, 0) << field.option;
            EXPECT_GE(field.slider->min, field.bounds->min) << field.option;
            EXPECT_LE(field.slider->max, field.bounds->max) << field.option;
        }
    }
}

TEST(ViewInputs, EveryViewsOptionHasAFieldAndEveryUnitASlider) {
    for (const thermo::ViewInputs& view : thermo::view_inputs()) {
        for (const std::string& option : view.options) {
            EXPECT_NO_THROW(input_field(option)) << view.view << ": " << option;
        }
    }
    for (const std::string& unit : thermo::kPressureUnits) {
        const thermo::SliderRange slider = thermo::pressure_slider(unit);
        // About 0.1 to 2 atmospheres in every unit.
        EXPECT_LT(thermo::det_sys_pressure(slider.min, unit), 0.15 * 760) << unit;
        EXPECT_GT(thermo::det_sys_pressure(slider.max, unit), 1.4 * 760) << unit;
        EXPECT_LT(thermo::det_sys_pressure(slider.max, unit), 2.1 * 760) << unit;
    }
    EXPECT_THROW(thermo::pressure_slider("torr"), std::logic_error);
    EXPECT_THROW(input_field("no-such-option"), std::logic_error);
    EXPECT_THROW(thermo::initial_number("unit"), std::logic_error);
}

} // namespace
