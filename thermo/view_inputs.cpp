// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/view_inputs.hpp"

#include "thermo/conversions.hpp"
#include "thermo/lab_fit.hpp"
#include "thermo/numbers.hpp"
#include "thermo/practice.hpp"

#include <stdexcept>

namespace thermo {

namespace {

// NumberBounds are inclusive, so 0 and 1 are both accepted fractions.
constexpr NumberBounds kFraction{0, 1};
// Step 0.01 gives 101 slider positions from 0 to 1.
constexpr SliderRange kFractionSlider{0, 1, 0.01};
// The desktop's entries accept pressures up to this many of the chosen unit.
constexpr NumberBounds kPressure{0, 10000000};
constexpr NumberBounds kReflux{0, 1000000};
// Default-constructed only to read nrtl_alpha, so the form's alpha starts at the value lab fitting
// defaults to.
constexpr LabFitOptions kFitDefaults{};

constexpr FieldKind kNumber = FieldKind::Number;
constexpr FieldKind kSelect = FieldKind::Select;
constexpr FieldKind kText = FieldKind::Text;

// InputField::choices is a function pointer returning a list, so the core lists are exposed
// through these small functions.
const OptionList& units() {
    return kPressureUnits;
}

const OptionList& composition_types() {
    return kCompositionTypes;
}

// The function-local static is built on first call. Its first entry is the initial choice, so a
// form starts on "multiple of Rmin".
const OptionList& reflux_ways() {
    static const OptionList ways = {"multiple of Rmin", "R"};
    return ways;
}

// input_field searches this table linearly and returns the first match, so a repeated option name
// would hide later entries. Fields that give no bounds or slider keep {0, 0} and {0, 0, 0}, so
// has_slider is false for them. Pressure has none here because its range depends on the unit;
// pressure_slider supplies it.
constexpr InputField kFields[] = {
    {.option = "system", .label = "System", .kind = kSelect, .lists_own = true},
    {.option = "pressure",
     .label = "Pressure",
     .kind = kNumber,
     .number = 760,
     .bounds = kPressure},
    {.option = "unit",
     .label = "Pressure unit",
     .kind = kSelect,
     .choices = units,
     .initial_when_omitted = true},
    {.option = "points",
     .label = "Number of Data Points (5-100)",
     .kind = kNumber,
     .number = 50,
     .bounds = {5, 100},
     .slider = {5, 100, 1},
     .initial_when_omitted = true},
    {.option = "composition",
     .label = "Initial Comp.",
     .kind = kNumber,
     .number = 0.5,
     .bounds = kFraction,
     .slider = kFractionSlider},
    // A form starts on the first type; the command line has always assumed mole fractions.
    {.option = "type",
     .label = "Composition type",
     .kind = kSelect,
     .choices = composition_types,
     .omitted = "mole fraction"},
    {.option = "feed",
     .label = "Feed zF",
     .kind = kNumber,
     .number = 0.3,
     .bounds = kFraction,
     .slider = kFractionSlider},
    {.option = "q",
     .label = "Feed quality q",
     .kind = kNumber,
     .number = 1,
     .bounds = {-1000, 1000},
     .slider = {-1, 2, 0.05}},
    {.option = "distillate",
     .label = "Distillate xD",
     .kind = kNumber,
     .number = 0.8,
     .bounds = kFraction,
     .slider = kFractionSlider},
    {.option = "bottoms",
     .label = "Bottoms xB",
     .kind = kNumber,
     .number = 0.02,
     .bounds = kFraction,
     .slider = kFractionSlider},
    // The reflux is given one way: as a multiple of Rmin (--reflux-factor) or as R (--reflux).
    {.option = "reflux-by",
     .label = "Reflux given as",
     .kind = kSelect,
     .choices = reflux_ways,
     .form_only = true},
    {.option = "reflux-factor",
     .label = "Reflux as a multiple of Rmin",
     .kind = kNumber,
     .number = 1.5,
     .bounds = kReflux,
     .slider = {1.05, 5, 0.05}},
    {.option = "reflux",
     .label = "Reflux ratio R",
     .kind = kNumber,
     .number = 2,
     .bounds = kReflux,
     .slider = {0.1, 20, 0.1}},
    {.option = "temperature",
     .label = "Temperature (°C)",
     .kind = kNumber,
     .number = 80,
     .bounds = {-273.15, 1000},
     .slider = {0, 150, 1}},
    {.option = "pressure-range",
     .label = "Pressure range FROM:TO:STEPS",
     .kind = kText,
     .optional = true,
     .hint = "e.g. 100:1500:28; empty: the pressure above only"},
    {.option = "alpha",
     .label = "NRTL alpha",
     .kind = kNumber,
     .number = kFitDefaults.nrtl_alpha,
     .bounds = {kMinNrtlAlpha, kMaxNrtlAlpha},
     .slider = {0.1, 0.5, 0.01},
     .initial_when_omitted = true},
    {.option = "kind", .label = "Kind", .kind = kSelect, .choices = practice_kind_names},
    // Empty until a new problem draws one: the seed makes the problem, so a link gives it again.
    {.option = "seed",
     .label = "Seed",
     .kind = kText,
     .optional = true,
     .hint = "New Problem draws one"},
    // With a teacher's exercise set: the student's number or name seeds their problems.
    {.option = "student", .label = "Student number or name", .kind = kText, .optional = true},
    {.option = "problem",
     .label = "Problem of the set",
     .kind = kNumber,
     .number = 1,
     .bounds = {1, 1000000},
     .optional = true},
    {.option = "component",
     .label = "Component of x and y",
     .kind = kText,
     .optional = true,
     .hint = "empty: the MVC"},
};

// Each name must match an option in kFields, or looking it up through input_field throws
// std::logic_error. The order is the order a form shows the fields.
constexpr std::string_view kDiagram[] = {"system", "pressure", "unit", "points"};
constexpr std::string_view kPoint[] = {"system", "pressure", "unit", "composition", "type"};
constexpr std::string_view kDew[] = {"system", "pressure", "unit", "composition"};
constexpr std::string_view kColumn[] = {
    "system",     "pressure", "unit",      "feed",          "q",
    "distillate", "bottoms",  "reflux-by", "reflux-factor", "reflux"};
constexpr std::string_view kPxy[] = {"system", "temperature", "unit", "points"};
constexpr std::string_view kAzeotrope[] = {"system", "pressure", "unit", "pressure-range"};
constexpr std::string_view kLab[] = {"system", "pressure", "unit", "component", "alpha"};
constexpr std::string_view kPractice[] = {"system", "kind", "seed", "unit", "student", "problem"};

// Each array converts to the span ViewInputs holds. They all have static storage, so the spans
// stay valid for the program's life.
constexpr ViewInputs kViews[] = {
    {"diagram", kDiagram}, {"point", kPoint},         {"dew", kDew}, {"mccabe-thiele", kColumn},
    {"pxy", kPxy},         {"azeotrope", kAzeotrope}, {"lab", kLab}, {"practice", kPractice},
};

// Pairs a pressure unit name with its slider range, for the lookup in pressure_slider.
struct UnitSlider {
    std::string_view unit;
    SliderRange slider;
};

// Worked example: mmHg runs 50 to 1500 in steps of 10, which is 146 positions. A unit of
// kPressureUnits missing here makes pressure_slider throw.
constexpr UnitSlider kPressureSliders[] = {
    {"mmHg", {50, 1500, 10}}, {"bar", {0.05, 2, 0.01}}, {"mbar", {50, 2000, 10}},
    {"kPa", {5, 200, 1}},     {"atm", {0.05, 2, 0.01}}, {"psi", {1, 30, 0.1}},
};

// Builds a message such as: no input field "x". [[noreturn]] lets callers end after the call
// without a return statement.
[[noreturn]] void no_such(const char* what, std::string_view name) {
    throw std::logic_error(std::string(what) + " \"" + std::string(name) + "\"");
}

} // namespace

// The span refers to the static table, so it never dangles.
std::span<const InputField> input_fields() {
    return kFields;
}

const InputField& input_field(std::string_view option) {
    for (const InputField& field : kFields) {
        if (field.option == option) {
            return field;
        }
    }
    // Reached only when no field has this option name.
    no_such("no input field", option);
}

// For lists_own fields (the system) this takes system_dict's first entry in its own iteration
// order. For other Selects it takes the first choice, which needs a non-empty list. Text fields
// start as "".
std::string initial_text(const InputField& field) {
    if (field.kind == FieldKind::Number) {
        return shortest_text(field.number);
    }
    if (field.lists_own) {
        return system_dict.begin()->first;
    }
    return field.choices ? field.choices().front() : std::string();
}

// Checks the kind, so Select and Text fields are never read through their unused number of 0.
double initial_number(std::string_view option) {
    const InputField& field = input_field(option);
    if (field.kind != FieldKind::Number) {
        no_such("no number starts the input field", option);
    }
    return field.number;
}

// A static empty list lets every path return a reference. The system field has no choices pointer,
// so it gets this empty list too.
const OptionList& choices_of(const InputField& field) {
    static const OptionList none;
    return field.choices ? field.choices() : none;
}

const OptionList& choices_of(std::string_view option) {
    return choices_of(input_field(option));
}

// Worked examples: "type" gives "mole fraction", "points" gives the text of 50, "unit" gives the
// first pressure unit, and "pressure" gives "" because omitted defaults to empty.
std::string omitted_text(std::string_view option) {
    const InputField& field = input_field(option);
    return field.initial_when_omitted ? initial_text(field) : std::string(field.omitted);
}

std::span<const ViewInputs> view_inputs() {
    return kViews;
}

// The match is exact and case-sensitive against the names in kPressureSliders.
SliderRange pressure_slider(std::string_view unit) {
    for (const UnitSlider& entry : kPressureSliders) {
        if (unit == entry.unit) {
            return entry.slider;
        }
    }
    no_such("no pressure slider for the unit", unit);
}

} // namespace thermo
