// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/view_inputs.hpp"
#include "thermo/conversions.hpp"
#include "thermo/library_models.hpp"
#include "thermo/numbers.hpp"
#include "thermo/practice.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using cli::input_field;

TEST(ViewInputs, ChoiceListsAreTheCoresOwn) {
    // The model names are written out here, and the loop below checks that the library knows each
    // one.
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
        // The field's choices must compare equal to the core's own lists, order included.
        EXPECT_EQ(input_field(option).choices, choices) << option;
    }
    for (const std::string& model : models) {
        EXPECT_TRUE(thermo::find_library_model(model)) << model;
    }
}

// Where the desktop and the page used to start apart, the one table decides: the desktop's.
TEST(ViewInputs, FormsStartWhereTheDesktopDid) {
    // The seed starts empty, so the form offers no seed until one is typed.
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
    // omitted is what the command assumes when the option is left out. It must be non-empty and,
    // for a field with choices, one of them.
    for (const char* option : {"unit", "type", "points", "alpha"}) {
        const cli::InputField& field = input_field(option);
        ASSERT_FALSE(field.omitted.empty()) << option;
        if (!field.choices.empty()) {
            EXPECT_NE(std::find(field.choices.begin(), field.choices.end(), field.omitted),
                      field.choices.end())
                << option;
        }
    }
    // The type is omitted as mole fraction but starts the form as volume fraction, as the previous
    // test checks.
    EXPECT_EQ(input_field("type").omitted, "mole fraction");
    EXPECT_EQ(input_field("points").omitted, "50");
}

TEST(ViewInputs, NumbersStartInsideTheirBoundsAndSlidersStayInThem) {
    for (const cli::InputField& field : cli::input_fields()) {
        // Only Number fields may carry bounds or a slider, and every Number field must carry
        // bounds.
        if (field.kind != cli::FieldKind::Number) {
            EXPECT_FALSE(field.bounds || field.slider) << field.option;
            continue;
        }
        ASSERT_TRUE(field.bounds) << field.option;
        // initial_number reads the field's initial text as a number. It must lie within the
        // bounds, ends included.
        const double initial = cli::initial_number(field.option);
        EXPECT_GE(initial, field.bounds->min) << field.option;
        EXPECT_LE(initial, field.bounds->max) << field.option;
        if (field.slider) {
            // A slider must span a non-empty range with a positive step and stay within the
            // field's bounds.
            EXPECT_LT(field.slider->min, field.slider->max) << field.option;
            EXPECT_GT(field.slider->step, 0) << field.option;
            EXPECT_GE(field.slider->min, field.bounds->min) << field.option;
            EXPECT_LE(field.slider->max, field.bounds->max) << field.option;
        }
    }
}

TEST(ViewInputs, EveryViewsOptionHasAFieldAndEveryUnitASlider) {
    for (const cli::ViewInputs& view : cli::view_inputs()) {
        for (const std::string& option : view.options) {
            EXPECT_NO_THROW(input_field(option)) << view.view << ": " << option;
        }
    }
    // det_sys_pressure's result is compared with multiples of 760, so 760 is one atmosphere in the
    // unit it returns. For every unit, the slider must start below 0.15 of that and end between
    // 1.4 and 2.1 of it.
    for (const std::string& unit : thermo::kPressureUnits) {
        const cli::SliderRange slider = cli::pressure_slider(unit);
        // About 0.1 to 2 atmospheres in every unit.
        EXPECT_LT(thermo::det_sys_pressure(slider.min, unit), 0.15 * 760) << unit;
        EXPECT_GT(thermo::det_sys_pressure(slider.max, unit), 1.4 * 760) << unit;
        EXPECT_LT(thermo::det_sys_pressure(slider.max, unit), 2.1 * 760) << unit;
    }
    // "torr" is not in kPressureUnits, so asking for its slider throws.
    EXPECT_THROW(cli::pressure_slider("torr"), std::logic_error);
    EXPECT_THROW(input_field("no-such-option"), std::logic_error);
    // unit is a select field with no number, so initial_number refuses it.
    EXPECT_THROW(cli::initial_number("unit"), std::logic_error);
}

// The page builds its form from this JSON: it must say what the table says.
TEST(ViewInputs, JsonHoldsTheTable) {
    // This JSON carries numeric bounds as well as sliders, whereas thermo's JSON carries no
    // bounds.
    const nlohmann::json json = nlohmann::json::parse(cli::view_inputs_json());
    ASSERT_EQ(json.at("fields").size(), cli::input_fields().size());
    for (const cli::InputField& field : cli::input_fields()) {
        const nlohmann::json& entry = json.at("fields").at(field.option);
        EXPECT_EQ(entry.at("name"), field.option);
        EXPECT_EQ(entry.at("label"), field.label);
        EXPECT_EQ(entry.at("initial"), field.initial);
        EXPECT_EQ(entry.value("choices", std::vector<std::string>{}), field.choices);
        EXPECT_EQ(entry.value("optional", false), field.optional) << field.option;
        EXPECT_EQ(entry.value("page_only", false), field.form_only) << field.option;
        EXPECT_EQ(entry.value("hint", std::string()), field.hint) << field.option;
        if (field.slider) {
            EXPECT_EQ(entry.at("slider").at("min").get<double>(), field.slider->min);
            EXPECT_EQ(entry.at("slider").at("max").get<double>(), field.slider->max);
            EXPECT_EQ(entry.at("slider").at("step").get<double>(), field.slider->step);
        } else {
            EXPECT_FALSE(entry.contains("slider")) << field.option;
        }
        if (field.bounds) {
            EXPECT_EQ(entry.at("bounds").at("min").get<double>(), field.bounds->min);
            EXPECT_EQ(entry.at("bounds").at("max").get<double>(), field.bounds->max);
        }
    }
    EXPECT_EQ(json.at("fields").at("feed").at("kind"), "number");
    EXPECT_EQ(json.at("fields").at("unit").at("kind"), "select");
    EXPECT_EQ(json.at("fields").at("seed").at("kind"), "text");
    for (const cli::ViewInputs& view : cli::view_inputs()) {
        // Each view maps to its option names in the table's order.
        EXPECT_EQ(json.at("views").at(view.view).get<std::vector<std::string>>(), view.options);
    }
    for (const std::string& unit : thermo::kPressureUnits) {
        // Only the pressure sliders' step is compared here, whereas the thermo test also checks
        // min and max.
        EXPECT_EQ(json.at("pressure_sliders").at(unit).at("step").get<double>(),
                  cli::pressure_slider(unit).step);
    }
}

} // namespace
