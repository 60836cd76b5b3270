// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/practice.hpp"
#include "thermo/view_inputs.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using thermo::input_field;

// Each option with a fixed list must offer exactly the core's list, compared element by element
// and in order, so a front end cannot offer a unit, composition type or practice kind the core
// does not know.
TEST(ViewInputs, ChoiceListsAreTheCoresOwn) {
    const struct {
        const char* option;
        const std::vector<std::string>& choices;
    } cases[] = {
        {"unit", thermo::kPressureUnits},
        {"type", thermo::kCompositionTypes},
        {"kind", thermo::practice_kind_names()},
    };
    for (const auto& [option, choices] : cases) {
        EXPECT_EQ(thermo::choices_of(option), choices) << option;
    }
}

// Where the desktop and the page used to start apart, the one table decides: the desktop's.
TEST(ViewInputs, FormsStartWhereTheDesktopDid) {
    // Each case names an option and the text its form field starts with; an empty initial text, as
    // for "seed", means the field starts blank.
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
    // initial_text is given the field that input_field looks up by option name, so every option
    // listed here must name a field; an unknown name throws std::logic_error.
    for (const auto& [option, initial] : cases) {
        EXPECT_EQ(thermo::initial_text(input_field(option)), initial) << option;
    }
}

// What brevant-cli assumes for a left-out option is its own (its help names it); the form may
// start elsewhere, as the composition type does.
TEST(ViewInputs, CommandDefaultsAreValuesOfTheirField) {
    const struct {
        const char* option;
        const char* omitted;
    } cases[] = {
        {"unit", "mmHg"}, {"type", "mole fraction"}, {"points", "50"},
        {"alpha", "0.3"}, {"pressure", ""},          {"feed", ""},
    };
    // omitted_text is looked up by option name, while the starting text comes from the field's
    // table, so the two may differ: "type" is assumed to be "mole fraction" when left out but the
    // form starts on "volume fraction".
    for (const auto& [option, omitted] : cases) {
        EXPECT_EQ(thermo::omitted_text(option), omitted) << option;
        const thermo::OptionList choices = thermo::choices_of(option);
        // Options without a list, such as "pressure" or "feed", skip the membership check; for a
        // listed option the assumed value must be one of its choices, e.g. "mmHg" in the pressure
        // units.
        if (!choices.empty()) {
            EXPECT_NE(std::find(choices.begin(), choices.end(), omitted), choices.end()) << option;
        }
    }
}

// Only Number fields may carry a slider; for those the bounds must be a non-empty range, the
// starting number must lie inside them inclusively, and any slider range must be non-empty and lie
// within the bounds.
TEST(ViewInputs, NumbersStartInsideTheirBoundsAndSlidersStayInThem) {
    for (const thermo::InputField& field : thermo::input_fields()) {
        if (field.kind != thermo::FieldKind::Number) {
            EXPECT_FALSE(field.has_slider()) << field.option;
            continue;
        }
        EXPECT_LT(field.bounds.min, field.bounds.max) << field.option;
        EXPECT_GE(field.number, field.bounds.min) << field.option;
        EXPECT_LE(field.number, field.bounds.max) << field.option;
        if (field.has_slider()) {
            EXPECT_LT(field.slider.min, field.slider.max) << field.option;
            EXPECT_GE(field.slider.min, field.bounds.min) << field.option;
            EXPECT_LE(field.slider.max, field.bounds.max) << field.option;
        }
    }
}

// The systems are listed by each front end with its own mixtures; their first is the built-in
// first.
TEST(ViewInputs, TheSystemStartsOnTheFirstBuiltInOne) {
    // The system field has no list of its own, because each front end supplies its mixtures; its
    // starting text is the first key of the core's system table.
    const thermo::InputField& system = input_field("system");
    EXPECT_EQ(thermo::initial_text(system), thermo::system_dict.begin()->first);
    EXPECT_TRUE(thermo::choices_of(system).empty());
}

// Each option a view lists must resolve to a field, or input_field would throw and the view could
// not build its form.
TEST(ViewInputs, EveryViewsOptionHasAFieldAndEveryUnitASlider) {
    for (const thermo::ViewInputs& view : thermo::view_inputs()) {
        for (const std::string_view option : view.options) {
            EXPECT_NO_THROW(input_field(option)) << view.view << ": " << option;
        }
    }
    for (const std::string& unit : thermo::kPressureUnits) {
        // Each unit's slider ends are converted to mmHg with det_sys_pressure; with 760 mmHg taken
        // as one atmosphere, the low end must be below 114 mmHg, and the high end must lie between
        // 1064 and 1596 mmHg.
        const thermo::SliderRange slider = thermo::pressure_slider(unit);
        // About 0.1 to 2 atmospheres in every unit.
        EXPECT_LT(thermo::det_sys_pressure(slider.min, unit), 0.15 * 760) << unit;
        EXPECT_GT(thermo::det_sys_pressure(slider.max, unit), 1.4 * 760) << unit;
        EXPECT_LT(thermo::det_sys_pressure(slider.max, unit), 2.1 * 760) << unit;
    }
    // Unknown names are refused rather than given a default: an unlisted unit, an unknown option
    // and asking a list field such as "unit" for a number all throw std::logic_error.
    EXPECT_THROW(thermo::pressure_slider("torr"), std::logic_error);
    EXPECT_THROW(input_field("no-such-option"), std::logic_error);
    EXPECT_THROW(thermo::initial_number("unit"), std::logic_error);
}

} // namespace
