// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thermo {

// The input model of the views, under brevant-cli's option names: what each field is called,
// what a form starts with, what it may hold and where its slider goes. The desktop's pages,
// brevant-cli's options and the page's form all read it, so a default or a range is written
// once. Choice lists come from where the core defines them (units, composition types, practice
// kinds, library models).

enum class FieldKind { Number, Select, Text, Check };

struct NumberBounds { // both inclusive
    double min;
    double max;
};

struct SliderRange {
    double min;
    double max;
    double step;
};

struct InputField {
    std::string option; // brevant-cli's option name, also the page's address key
    std::string label;  // as a form names it where the desktop has no label of its own
    FieldKind kind;
    std::string initial;                // what a form starts with
    std::vector<std::string> choices;   // a Select's values, in order
    std::optional<NumberBounds> bounds; // a Number the entry accepts
    std::optional<SliderRange> slider;  // a natural range, where there is one
    // What brevant-cli takes when the option is left out ("" when it must be given or may
    // simply be absent).
    std::string omitted;
    bool optional = false;  // left out of a command when empty
    bool form_only = false; // how a form asks, never an option of a command
    std::string hint;
};

struct ViewInputs {
    std::string view;                 // the command's name, the page's view name
    std::vector<std::string> options; // its fields, in the order a form shows them
};

const std::vector<InputField>& input_fields();
// The field of `option`; a name the table lacks is a fault of the caller (std::logic_error).
const InputField& input_field(std::string_view option);
// A field's initial value as a number (Number fields only).
double initial_number(std::string_view option);
const std::vector<ViewInputs>& view_inputs();

// A pressure slider spans about 0.1 to 2 atmospheres in `unit` (one of kPressureUnits).
SliderRange pressure_slider(const std::string& unit);

} // namespace thermo
