// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/view_inputs.hpp"

#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/lab_fit.hpp"
#include "thermo/library_models.hpp"
#include "thermo/numbers.hpp"
#include "thermo/practice.hpp"

#include <stdexcept>

namespace thermo {

namespace {

constexpr SliderRange kFractionSlider{0, 1, 0.01};
constexpr NumberBounds kFraction{0, 1};
// The desktop's entries accept pressures up to this many of the chosen unit.
constexpr NumberBounds kPressure{0, 10000000};

std::vector<std::string> library_model_keys() {
    std::vector<std::string> keys;
    for (int kind = 0; kind <= static_cast<int>(LibraryModelKind::Uniquac); ++kind) {
        keys.emplace_back(library_model_key(static_cast<LibraryModelKind>(kind)));
    }
    return keys;
}

InputField number(std::string option, std::string label, double initial, NumberBounds bounds,
                  std::optional<SliderRange> slider) {
    return {std::move(option),
            std::move(label),
            FieldKind::Number,
            shortest_text(initial),
            {},
            bounds,
            slider,
            "",
            false,
            false,
            ""};
}

InputField select(std::string option, std::string label, std::vector<std::string> choices) {
    std::string initial = choices.front();
    return {std::move(option),
            std::move(label),
            FieldKind::Select,
            std::move(initial),
            std::move(choices),
            std::nullopt,
            std::nullopt,
            "",
            false,
            false,
            ""};
}

InputField text(std::string option, std::string label, std::string hint) {
    return {std::move(option),
            std::move(label),
            FieldKind::Text,
            "",
            {},
            std::nullopt,
            std::nullopt,
            "",
            true,
            false,
            std::move(hint)};
}

std::vector<InputField> make_fields() {
    std::vector<InputField> fields;
    // The built-in systems and the user's own mixtures: the front end lists what it has.
    InputField system = select("system", "System", {system_dict.begin()->first});
    system.choices.clear();
    fields.push_back(system);
    fields.push_back(number("pressure", "Pressure", 760, kPressure, std::nullopt));
    InputField unit = select("unit", "Pressure unit", kPressureUnits);
    unit.omitted = unit.initial;
    fields.push_back(unit);
    InputField points =
        number("points", "Number of Data Points (5-100)", 50, {5, 100}, {{5, 100, 1}});
    points.omitted = points.initial;
    fields.push_back(points);
    fields.push_back(number("composition", "Initial Comp.", 0.5, kFraction, kFractionSlider));
    InputField type = select("type", "Composition type", kCompositionTypes);
    type.omitted = "mole fraction"; // what the command line has always assumed
    fields.push_back(type);
    fields.push_back(number("feed", "Feed zF", 0.3, kFraction, kFractionSlider));
    fields.push_back(number("q", "Feed quality q", 1, {-1000, 1000}, {{-1, 2, 0.05}}));
    fields.push_back(number("distillate", "Distillate xD", 0.8, kFraction, kFractionSlider));
    fields.push_back(number("bottoms", "Bottoms xB", 0.02, kFraction, kFractionSlider));
    // The reflux is given one way: as a multiple of Rmin (--reflux-factor) or as R (--reflux).
    InputField reflux_by = select("reflux-by", "Reflux given as", {"multiple of Rmin", "R"});
    reflux_by.form_only = true;
    fields.push_back(reflux_by);
    fields.push_back(number("reflux-factor", "Reflux as a multiple of Rmin", 1.5, {0, 1000000},
                            {{1.05, 5, 0.05}}));
    fields.push_back(number("reflux", "Reflux ratio R", 2, {0, 1000000}, {{0.1, 20, 0.1}}));
    fields.push_back(number("temperature", "Temperature (°C)", 80, {-273.15, 1000}, {{0, 150, 1}}));
    fields.push_back(text("pressure-range", "Pressure range FROM:TO:STEPS",
                          "e.g. 100:1500:28; empty: the pressure above only"));
    InputField alpha = number("alpha", "NRTL alpha", LabFitOptions{}.nrtl_alpha,
                              {kMinNrtlAlpha, kMaxNrtlAlpha}, {{0.1, 0.5, 0.01}});
    alpha.omitted = alpha.initial;
    fields.push_back(alpha);
    fields.push_back(select("kind", "Kind", practice_kind_names()));
    // Empty until a new problem draws one: the seed makes the problem, so a link gives it again.
    fields.push_back(text("seed", "Seed", "New Problem draws one"));
    // With a teacher's exercise set: the student's number or name seeds their problems.
    fields.push_back(text("student", "Student number or name", ""));
    InputField problem = number("problem", "Problem of the set", 1, {1, 1000000}, std::nullopt);
    problem.optional = true;
    fields.push_back(problem);
    fields.push_back(text("component", "Component of x and y", "empty: the MVC"));
    // A library pair's model; the compounds chosen decide which of these it has.
    InputField model = select("model", "Model", library_model_keys());
    model.initial = "";
    model.optional = true;
    fields.push_back(model);
    return fields;
}

} // namespace

const std::vector<InputField>& input_fields() {
    static const std::vector<InputField> fields = make_fields();
    return fields;
}

const InputField& input_field(std::string_view option) {
    for (const InputField& field : input_fields()) {
        if (field.option == option) {
            return field;
        }
    }
    throw std::logic_error("no input field \"" + std::string(option) + "\"");
}

double initial_number(std::string_view option) {
    const InputField& field = input_field(option);
    const auto value = parse_decimal(field.initial);
    if (field.kind != FieldKind::Number || !value) {
        throw std::logic_error("input field \"" + field.option + "\" starts with no number");
    }
    return *value;
}

const std::vector<ViewInputs>& view_inputs() {
    static const std::vector<ViewInputs> views = {
        {"diagram", {"system", "pressure", "unit", "points"}},
        {"point", {"system", "pressure", "unit", "composition", "type"}},
        {"dew", {"system", "pressure", "unit", "composition"}},
        {"mccabe-thiele",
         {"system", "pressure", "unit", "feed", "q", "distillate", "bottoms", "reflux-by",
          "reflux-factor", "reflux"}},
        {"pxy", {"system", "temperature", "unit", "points"}},
        {"azeotrope", {"system", "pressure", "unit", "pressure-range"}},
        {"lab", {"system", "pressure", "unit", "component", "alpha"}},
        {"practice", {"system", "kind", "seed", "unit", "student", "problem"}},
    };
    return views;
}

SliderRange pressure_slider(const std::string& unit) {
    struct UnitSlider {
        const char* unit;
        SliderRange slider;
    };
    static constexpr UnitSlider kSliders[] = {
        {"mmHg", {50, 1500, 10}}, {"bar", {0.05, 2, 0.01}}, {"mbar", {50, 2000, 10}},
        {"kPa", {5, 200, 1}},     {"atm", {0.05, 2, 0.01}}, {"psi", {1, 30, 0.1}},
    };
    for (const UnitSlider& entry : kSliders) {
        if (unit == entry.unit) {
            return entry.slider;
        }
    }
    throw std::logic_error("no pressure slider for the unit \"" + unit + "\"");
}

} // namespace thermo
