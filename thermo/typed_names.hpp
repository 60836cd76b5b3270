// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mixture.hpp"

#include <optional>
#include <string>

// Names a user typed, looked up as values: at the core's boundary an unknown unit, composition
// type or system key is an answer ("nothing"), not an exception. det_sys_pressure,
// det_mol_comp_L and resolve_system give the same results for names already checked.
namespace thermo {

// Entered pressure in the given unit -> mmHg; nothing for a unit not in kPressureUnits.
std::optional<double> pressure_in_mmHg(double SysP, const std::string& PUnit);

// Entered fraction of the MVC of the given type -> mole fraction of the MVC (volume fractions at
// the mixture's liquid densities); nothing for a type not in kCompositionTypes.
std::optional<double> mole_fraction_of(double Comp, const std::string& Comp_type,
                                       const Mixture& mixture);

// The built-in system of a key such as "Ethanol-Water"; nullptr for another key.
const Mixture* find_system(const std::string& Binary_Sys);

} // namespace thermo
