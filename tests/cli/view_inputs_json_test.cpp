// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/view_inputs_json.hpp"
#include "thermo/conversions.hpp"
#include "thermo/view_inputs.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The page builds its form from this JSON: it must say what the table says.
TEST(ViewInputsJson, HoldsTheTable) {
    // Fields are keyed by option name, and at() throws on a missing key, so a table field absent
    // from the JSON fails the test.
    const nlohmann::json json = nlohmann::json::parse(cli::view_inputs_json());
    // Equal counts together with the per-option lookup below mean the JSON holds no field outside
    // the table.
    ASSERT_EQ(json.at("fields").size(), thermo::input_fields().size());
    for (const thermo::InputField& field : thermo::input_fields()) {
        const std::string option(field.option);
        const nlohmann::json& entry = json.at("fields").at(option);
        EXPECT_EQ(entry.at("name"), option);
        EXPECT_EQ(entry.at("label"), std::string(field.label)) << option;
        EXPECT_EQ(entry.at("initial"), thermo::initial_text(field)) << option;
        // value() lets choices, optional, page_only and hint be left out. A left-out key must
        // match an empty list, false or an empty hint in the table. page_only is read from
        // form_only.
        EXPECT_EQ(entry.value("choices", thermo::OptionList{}), thermo::choices_of(field))
            << option;
        EXPECT_EQ(entry.value("optional", false), field.optional) << option;
        EXPECT_EQ(entry.value("page_only", false), field.form_only) << option;
        EXPECT_EQ(entry.value("hint", std::string()), std::string(field.hint)) << option;
        // A slider entry is present exactly when the field has one.
        if (field.has_slider()) {
            EXPECT_EQ(entry.at("slider").at("min").get<double>(), field.slider.min) << option;
            EXPECT_EQ(entry.at("slider").at("max").get<double>(), field.slider.max) << option;
            EXPECT_EQ(entry.at("slider").at("step").get<double>(), field.slider.step) << option;
        } else {
            EXPECT_FALSE(entry.contains("slider")) << option;
        }
        // This JSON never carries bounds, unlike cli::view_inputs_json, which the other test file
        // checks for bounds.
        EXPECT_FALSE(entry.contains("bounds")) << option;
    }
    const struct {
        const char* option;
        const char* kind;
    } kinds[] = {{"feed", "number"}, {"unit", "select"}, {"seed", "text"}};
    for (const auto& [option, kind] : kinds) {
        EXPECT_EQ(json.at("fields").at(option).at("kind"), kind) << option;
    }
    for (const thermo::ViewInputs& view : thermo::view_inputs()) {
        const std::vector<std::string> options(view.options.begin(), view.options.end());
        EXPECT_EQ(json.at("views").at(std::string(view.view)).get<std::vector<std::string>>(),
                  options);
    }
    // Each pressure unit has its own slider, which must match thermo::pressure_slider for that
    // unit.
    for (const std::string& unit : thermo::kPressureUnits) {
        const thermo::SliderRange slider = thermo::pressure_slider(unit);
        const nlohmann::json& entry = json.at("pressure_sliders").at(unit);
        EXPECT_EQ(entry.at("min").get<double>(), slider.min) << unit;
        EXPECT_EQ(entry.at("max").get<double>(), slider.max) << unit;
        EXPECT_EQ(entry.at("step").get<double>(), slider.step) << unit;
    }
}

} // namespace
