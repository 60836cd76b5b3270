// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/view_inputs_json.hpp"

#include "cli/output_format.hpp"
#include "thermo/numbers.hpp"
#include "thermo/view_inputs.hpp"

namespace cli {

namespace {

using thermo::InputField;

// Written by appending to one string: the page's first module carries this code.
void add_string(std::string& out, std::string_view text) {
    out += json_string(std::string(text));
}

// The first member, right after '{', gets no comma. {min, max, step} becomes {"min": …, "max": …,
// "step": …}, with the values written by shortest_text.
void add_numbers(std::string& out, std::initializer_list<std::pair<const char*, double>> members) {
    out += '{';
    for (const auto& [name, value] : members) {
        out += out.back() == '{' ? "\"" : ", \"";
        out += name;
        out += "\": ";
        out += thermo::shortest_text(value);
    }
    out += '}';
}

// Only true flags are written, each preceded by a comma, so a missing key means false. A member
// must already have been written before it.
void add_flag(std::string& out, const char* name, bool on) {
    if (on) {
        out += ", \"";
        out += name;
        out += "\": true";
    }
}

void add_field(std::string& out, const InputField& field) {
    // Indexed by the kind's underlying value, so this order must match the order of InputField's
    // kind enumerators.
    static constexpr const char* kKinds[] = {"number", "select", "text", "check"};
    out += "{\"name\": ";
    add_string(out, field.option);
    out += ", \"label\": ";
    add_string(out, field.label);
    out += ", \"kind\": \"";
    out += kKinds[static_cast<int>(field.kind)];
    out += "\", \"initial\": ";
    add_string(out, thermo::initial_text(field));
    // "choices" is written only when the field has any; elements after the first are separated by
    // ", ".
    if (const thermo::OptionList& choices = thermo::choices_of(field); !choices.empty()) {
        out += ", \"choices\": [";
        for (const std::string& choice : choices) {
            out += out.back() == '[' ? "" : ", ";
            add_string(out, choice);
        }
        out += ']';
    }
    if (field.has_slider()) {
        out += ", \"slider\": ";
        add_numbers(
            out,
            {{"min", field.slider.min}, {"max", field.slider.max}, {"step", field.slider.step}});
    }
    add_flag(out, "optional", field.optional);
    // form_only appears in the JSON under the name page_only.
    add_flag(out, "page_only", field.form_only);
    if (!field.hint.empty()) {
        out += ", \"hint\": ";
        add_string(out, field.hint);
    }
    out += '}';
}

// `"key": ` after a '{' or a previous member.
void add_key(std::string& out, std::string_view key) {
    // A comma goes before every key except the first one inside an object.
    out += out.back() == '{' ? "" : ", ";
    add_string(out, key);
    out += ": ";
}

} // namespace

std::string view_inputs_json() {
    std::string out = "{\"fields\": {";
    // Fields are keyed by their option name, each holding the field's own object.
    for (const InputField& field : thermo::input_fields()) {
        add_key(out, field.option);
        add_field(out, field);
    }
    out += "}, \"pressure_sliders\": {";
    // One slider range for each choice of the "unit" field, keyed by the unit text.
    for (const std::string& unit : thermo::choices_of("unit")) {
        const thermo::SliderRange slider = thermo::pressure_slider(unit);
        add_key(out, unit);
        add_numbers(out, {{"min", slider.min}, {"max", slider.max}, {"step", slider.step}});
    }
    out += "}, \"views\": {";
    for (const thermo::ViewInputs& view : thermo::view_inputs()) {
        add_key(out, view.view);
        out += '[';
        // Each view maps to the array of its option names, with the same comma rule keyed on '['.
        for (const std::string_view option : view.options) {
            out += out.back() == '[' ? "" : ", ";
            add_string(out, option);
        }
        out += ']';
    }
    // Closes the "views" object and then the outer object.
    out += "}}";
    return out;
}

} // namespace cli
