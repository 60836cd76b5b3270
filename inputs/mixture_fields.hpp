// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/json_fields.hpp"
#include "thermo/mixture.hpp"

#include <QString>
#include <array>

namespace inputs {

// The parts of a mixture file below its top level. Each throws FieldRefusal naming the field.

using ComponentPair = std::array<thermo::Component, 2>;

// "components": exactly two, in the file's order, each complete and checked on its own
// (positive Antoine B, molar mass, density and critical temperature; a built-in component's
// name only with that component's constants), with different names.
ComponentPair read_components(const JsonFields& top);

// "model": a known name and exactly its parameters, by each model's rules (Wilson's Λ and
// NRTL's α positive, van Laar's A12 and A21 non-zero and of one sign).
thermo::ActivityModel read_model(const JsonFields& model);

// thermo::make_mixture with the file's order; its remaining refusals named by component.
thermo::MixtureBuild build_mixture(const QString& name, const ComponentPair& components,
                                   const thermo::ActivityModel& model);

// A built-in component of this name (letter case ignored), or nullptr.
const thermo::Component* built_in_component(const QString& name);

} // namespace inputs
