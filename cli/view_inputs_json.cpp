// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/view_inputs_json.hpp"

#include "cli/output_format.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/view_inputs.hpp"

namespace cli {

namespace {

using thermo::FieldKind;
using thermo::InputField;
using thermo::SliderRange;

std::string number_json(double value) {
    return thermo::shortest_text(value);
}

std::string slider_json(const SliderRange& slider) {
    return "{\"min\": " + number_json(slider.min) + ", \"max\": " + number_json(slider.max) +
           ", \"step\": " + number_json(slider.step) + "}";
}

const char* kind_name(FieldKind kind) {
    switch (kind) {
    case FieldKind::Number:
        return "number";
    case FieldKind::Select:
        return "select";
    case FieldKind::Text:
        return "text";
    case FieldKind::Check:
        break;
    }
    return "check";
}

std::string field_json(const InputField& field) {
    std::string text = "{\"name\": " + json_string(field.option) +
                       ", \"label\": " + json_string(field.label) + ", \"kind\": \"" +
                       kind_name(field.kind) + "\", \"initial\": " + json_string(field.initial);
    if (!field.choices.empty()) {
        text += ", \"choices\": " + json_array(field.choices, json_string);
    }
    if (field.bounds) {
        text += ", \"bounds\": {\"min\": " + number_json(field.bounds->min) +
                ", \"max\": " + number_json(field.bounds->max) + "}";
    }
    if (field.slider) {
        text += ", \"slider\": " + slider_json(*field.slider);
    }
    if (field.optional) {
        text += ", \"optional\": true";
    }
    if (field.form_only) {
        text += ", \"page_only\": true";
    }
    if (!field.hint.empty()) {
        text += ", \"hint\": " + json_string(field.hint);
    }
    return text + "}";
}

} // namespace

std::string view_inputs_json() {
    std::string fields;
    for (const InputField& field : thermo::input_fields()) {
        fields +=
            (fields.empty() ? "" : ", ") + json_string(field.option) + ": " + field_json(field);
    }
    std::string sliders;
    for (const std::string& unit : thermo::kPressureUnits) {
        sliders += (sliders.empty() ? "" : ", ") + json_string(unit) + ": " +
                   slider_json(thermo::pressure_slider(unit));
    }
    std::string views;
    for (const thermo::ViewInputs& view : thermo::view_inputs()) {
        views += (views.empty() ? "" : ", ") + json_string(view.view) + ": " +
                 json_array(view.options, json_string);
    }
    return "{\"fields\": {" + fields + "}, \"pressure_sliders\": {" + sliders + "}, \"views\": {" +
           views + "}}";
}

} // namespace cli
