// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/json_fields.hpp"
#include "thermo/mixture.hpp"

#include <array>
#include <string>

namespace inputs {

// The parts of a mixture file below its top level. Each throws FieldRefusal naming the field;
// a component's field by its index and, once its name is read, its name
// ("components[1] (Toluene).molar_mass").

using ComponentPair = std::array<thermo::Component, 2>;

// "components": exactly two, in the file's order, each complete and checked on its own
// (positive Antoine B, molar mass, density and critical temperature; a built-in component's
// name only with that component's constants), with different names and vapour pressures.
ComponentPair read_components(const JsonFields& top);

// "model": a known name and exactly its parameters, by each model's rules (Wilson's Λ and
// NRTL's α positive, van Laar's A12 and A21 non-zero and of one sign).
thermo::ActivityModel read_model(const JsonFields& model);

// thermo::make_mixture with the file's order; its remaining refusals named by component.
thermo::MixtureBuild build_mixture(const std::string& name, const ComponentPair& components,
                                   const thermo::ActivityModel& model);

// A built-in component of this name, compared as names::same_name does (case, look-alike
// letters and compatibility forms folded), or nullptr.
const thermo::Component* built_in_component(const std::string& name);

} // namespace inputs
