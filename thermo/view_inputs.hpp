// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/component_data.hpp"

#include <span>
#include <string>
#include <string_view>

namespace thermo {

// The input model of the views, under brevant-cli's option names: what each field is called,
// what a form starts with, what it may hold and where its slider goes. The desktop's pages,
// brevant-cli's options and the page's form all read it, so a default or a range is written
// once. Choice lists are the core's own (units, composition types, practice kinds). Constant
// data: it costs the page's first module next to no code.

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
    std::string_view option; // brevant-cli's option name, also the page's address key
    std::string_view label;  // as a form names it where the desktop has a label of its own
    FieldKind kind;
    double number = 0;                        // a Number's initial value
    NumberBounds bounds{0, 0};                // the Numbers an entry accepts
    SliderRange slider{0, 0, 0};              // a natural range, where there is one (step > 0)
    const OptionList& (*choices)() = nullptr; // a Select's values; the first is its initial one
    // A Select whose values the front end lists (the built-in systems and its own mixtures),
    // starting on the first built-in system.
    bool lists_own = false;
    // What brevant-cli takes when the option is left out: its initial value, `omitted`, or
    // nothing (it must be given, or may simply be absent).
    bool initial_when_omitted = false;
    std::string_view omitted = "";
    bool optional = false;  // left out of a command when empty
    bool form_only = false; // how a form asks, never an option of a command
    std::string_view hint = "";

    bool has_slider() const { return slider.step > 0; }
};

std::span<const InputField> input_fields();
// The field of `option`; a name the table lacks is a fault of the caller (std::logic_error).
const InputField& input_field(std::string_view option);

// What a form starts with: a Number's shortest decimal text, a Select's first choice (the first
// built-in system for the system), else "".
std::string initial_text(const InputField& field);
// A Number's initial value (std::logic_error for another kind).
double initial_number(std::string_view option);
// The Select's values in order; none for another kind or a list the front end makes.
const OptionList& choices_of(const InputField& field);
const OptionList& choices_of(std::string_view option);
// What brevant-cli takes for the option left out, or "".
std::string omitted_text(std::string_view option);

struct ViewInputs {
    std::string_view view;                     // the command's name, the page's view name
    std::span<const std::string_view> options; // its fields, in the order a form shows them
};

std::span<const ViewInputs> view_inputs();

// A pressure slider spans about 0.1 to 2 atmospheres in `unit` (one of kPressureUnits).
SliderRange pressure_slider(std::string_view unit);

} // namespace thermo
