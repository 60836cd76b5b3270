// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/mixture_fields.hpp"

#include "inputs/name_folding.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/component_data.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace inputs {

namespace {

// The length limit passed to JsonFields::name for a component's "name"; what is counted is up to
// that method.
constexpr std::size_t kMaxComponentName = 30;
// A file that copies a built-in component's constants from a table may round them a little.
constexpr double kSameConstant = 1e-4;

// Relative tolerance against the larger magnitude: 1343.943 against 1344.0 differ by 0.057, within
// 1e-4 × 1344 = 0.1344, so they count as the same. Two zeros are the same, but zero against any
// non-zero value is not.
bool same_constant(double a, double b) {
    return std::abs(a - b) <= kSameConstant * std::max(std::abs(a), std::abs(b));
}

// Compares entry by entry up to a's size, so b needs at least as many entries. One entry outside
// the tolerance is enough to make the two vapour pressures differ.
bool same_vapour_pressure(const thermo::Component& a, const thermo::Component& b) {
    for (std::size_t i = 0; i < a.Pvap.size(); ++i) {
        if (!same_constant(a.Pvap[i], b.Pvap[i])) {
            return false;
        }
    }
    return true;
}

// The prefix for refusals about one component: i = 1 gives "components[1]".
std::string component_path(std::size_t i) {
    return "components[" + std::to_string(i) + "]";
}

// A component that takes a built-in one's name must be that component: otherwise a run on the
// file and a run on the built-in pair would show two different "Water"s under one name.
void check_built_in_name(const JsonFields& fields, const thermo::Component& comp) {
    // A name that folds to no built-in component may carry any constants.
    const thermo::Component* built_in = built_in_component(comp.name);
    if (built_in == nullptr) {
        return;
    }
    // Each entry holds the file's value first and the built-in value second, under the key the
    // refusal names.
    const std::vector<std::pair<std::string, std::pair<double, double>>> constants = {
        {"antoine.A", {comp.Pvap[0], built_in->Pvap[0]}},
        {"antoine.B", {comp.Pvap[1], built_in->Pvap[1]}},
        {"antoine.C", {comp.Pvap[2], built_in->Pvap[2]}},
        {"molar_mass", {comp.MW, built_in->MW}},
        {"density_25C", {comp.density_25, built_in->density_25}},
        {"critical_temperature", {comp.Tc, built_in->Tc}},
        {"normal_boiling_point", {comp.Tb, built_in->Tb}},
    };
    // The refusal quotes the built-in value before the value found in the file.
    for (const auto& [key, values] : constants) {
        if (!same_constant(values.first, values.second)) {
            fields.refuse(key, built_in->name + " is a built-in component with " + key + " " +
                                   found_text(values.second) + ", found " +
                                   found_text(values.first) +
                                   "; give its own constants or another name");
        }
    }
}

// Taken by value because add_name changes this copy, so the caller's fields keep their plain path.
thermo::Component read_component(JsonFields fields) {
    thermo::Component comp;
    // The name first, so that every later refusal can name the component.
    comp.name = fields.name("name", kMaxComponentName);
    fields.add_name(comp.name);
    // The second list holds the one key that may be left out, matching the optional_number read of
    // it below.
    fields.expect({"name", "antoine", "molar_mass", "density_25C", "critical_temperature",
                   "normal_boiling_point"},
                  {"melting_point"});
    const JsonFields antoine = fields.object("antoine");
    antoine.expect({"A", "B", "C"});
    // Pvap holds A, B, C in that order. Only B must be positive; A and C may have either sign.
    comp.Pvap = {antoine.number("A"), antoine.positive("B"), antoine.number("C")};
    comp.MW = fields.positive("molar_mass");
    comp.density_25 = fields.positive("density_25C");
    comp.Tc = fields.positive("critical_temperature");
    // Unlike the critical temperature, the boiling point is only checked to be a number.
    comp.Tb = fields.number("normal_boiling_point");
    comp.Tm = fields.optional_number("melting_point");
    // Runs after every constant is read, so the comparison sees the whole component.
    check_built_in_name(fields, comp);
    return comp;
}

// Wilson needs every parameter positive, NRTL only alpha, and van Laar each parameter non-zero
// with both of one sign. For example, A12 = 0.5 and A21 = -0.2 pass at i = 0 but are refused at i
// = 1. The !(p > 0) form also refuses NaN.
void check_parameter(const JsonFields& model, thermo::ModelKind kind,
                     const thermo::ModelParameters& p, std::size_t i, const std::string& key) {
    const bool positive_needed =
        kind == thermo::ModelKind::Wilson || (kind == thermo::ModelKind::Nrtl && key == "alpha");
    if (positive_needed && !(p[i] > 0)) {
        model.refuse(key, "a positive number is needed, found " + found_text(p[i]));
    }
    if (kind == thermo::ModelKind::VanLaar) {
        if (p[i] == 0) {
            model.refuse(key, "a non-zero number is needed, found " + found_text(p[i]));
        }
        // Only valid at i = 1 because read_model reads and checks parameter 0 before parameter 1.
        if (i == 1 && (p[0] > 0) != (p[1] > 0)) {
            model.refuse(key,
                         "a number of the same sign as A12 is needed, found " + found_text(p[i]));
        }
    }
}

} // namespace

// Resolves every system in system_dict and tries its MVC, then its LVC. The first folded-name
// match is returned, so a component shared by several systems gives the first one met.
const thermo::Component* built_in_component(const std::string& name) {
    for (const auto& entry : thermo::system_dict) {
        const thermo::Mixture& system = thermo::resolve_system(entry.first);
        for (const thermo::Component* comp : {&system.mvc, &system.lvc}) {
            if (names::same_name(comp->name, name)) {
                return comp;
            }
        }
    }
    return nullptr;
}

ComponentPair read_components(const JsonFields& top) {
    const nlohmann::json& list = top.array("components");
    // Exactly two. A list of three is refused here, not cut down to two.
    if (list.size() != 2) {
        top.refuse("components",
                   "a list of two components is needed, found " + std::to_string(list.size()));
    }
    ComponentPair components;
    for (std::size_t i = 0; i < 2; ++i) {
        // Checked before reading, so a non-object is named by its position in the list.
        if (!list[i].is_object()) {
            throw FieldRefusal{component_path(i) + ": an object in braces { } is needed, found " +
                               found_text(list[i])};
        }
        components[i] = read_component(JsonFields(list[i], component_path(i)));
    }
    const std::string& first = components[0].name;
    // Compared with folded names, so "Water" and "WATER" count as one name.
    if (names::same_name(first, components[1].name)) {
        throw FieldRefusal{"components[1].name: the two components need different names, both "
                           "are \"" +
                           first + "\""};
    }
    // One vapour pressure for both: no composition boils differently from another, so nothing
    // separates (minimum reflux would be infinite).
    if (same_vapour_pressure(components[0], components[1])) {
        throw FieldRefusal{"components[1] (" + components[1].name +
                           ").antoine: the same Antoine constants as " + first +
                           "; two components with one vapour pressure cannot be separated, give "
                           "each its own constants"};
    }
    return components;
}

// Reads the name first, so an unknown model lists every known name before any parameter is looked
// at.
thermo::ActivityModel read_model(const JsonFields& model) {
    const std::string name = model.text("name");
    const thermo::ModelDescriptor* descriptor = thermo::find_model(name);
    if (descriptor == nullptr) {
        std::string names;
        for (const thermo::ModelDescriptor* known : thermo::model_descriptors()) {
            // The first name gets only an opening quote and later ones a comma before it, giving a
            // list such as "a", "b".
            names += (names.empty() ? "\"" : ", \"") + std::string(known->name) + "\"";
        }
        model.refuse("name",
                     "one of " + names + " is needed, found " + found_text(nlohmann::json(name)));
    }
    // "name" comes first, so keys[i + 1] is the key of descriptor parameter i.
    std::vector<std::string> keys = {"name"};
    for (const thermo::ModelParameter& parameter : descriptor->parameters) {
        keys.emplace_back(parameter.key);
    }
    // A single list, so every parameter of the model is required.
    model.expect(keys);
    thermo::ActivityModel result{descriptor->kind, {}};
    for (std::size_t i = 0; i < descriptor->parameters.size(); ++i) {
        const std::string& key = keys[i + 1];
        result.parameters[i] = model.number(key);
        // Checked right after reading, so the van Laar sign rule at i = 1 sees the parameter
        // already read.
        check_parameter(model, descriptor->kind, result.parameters, i, key);
    }
    // Whatever a model's own rules add beyond the checks above.
    if (const std::string problem = thermo::model_problem(result); !problem.empty()) {
        throw FieldRefusal{"model: " + problem};
    }
    return result;
}

// Per-component problems come first, so they carry the index. A refusal from make_mixture is
// passed on as its text stands.
thermo::MixtureBuild build_mixture(const std::string& name, const ComponentPair& components,
                                   const thermo::ActivityModel& model) {
    for (std::size_t i = 0; i < 2; ++i) {
        if (const std::string problem = thermo::component_problem(components[i]);
            !problem.empty()) {
            throw FieldRefusal{component_path(i) + ": " + problem};
        }
    }
    thermo::MixtureBuild build = thermo::make_mixture(name, components[0], components[1], model);
    // make_mixture reports failure by leaving the mixture empty and giving the reason in problem.
    if (!build.mixture) {
        throw FieldRefusal{build.problem};
    }
    return build;
}

} // namespace inputs
