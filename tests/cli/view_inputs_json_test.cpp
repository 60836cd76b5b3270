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
    const nlohmann::json json = nlohmann::json::parse(cli::view_inputs_json());
    ASSERT_EQ(json.at("fields").size(), thermo::input_fields().size());
    for (const thermo::InputField& field : thermo::input_fields()) {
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
    for (const thermo::ViewInputs& view : thermo::view_inputs()) {
        EXPECT_EQ(json.at("views").at(view.view).get<std::vector<std::string>>(), view.options);
    }
    for (const std::string& unit : thermo::kPressureUnits) {
        EXPECT_EQ(json.at("pressure_sliders").at(unit).at("step").get<double>(),
                  thermo::pressure_slider(unit).step);
    }
}

} // namespace
