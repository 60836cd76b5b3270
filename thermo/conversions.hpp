// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "component_data.hpp"
#include "mixture.hpp"

#include <string>

namespace thermo {

extern const OptionList kPressureUnits;    // "mmHg", "bar", "mbar", "kPa", "atm", "psi"
extern const OptionList kCompositionTypes; // "volume fraction", "mass fraction", "mole fraction"

// Entered pressure in the given unit -> mmHg. Throws std::invalid_argument for another unit.
double det_sys_pressure(double SysP, const std::string& PUnit);

// Entered fraction of the MVC of the given type -> mole fraction of the MVC. Volume fractions
// use the pure-liquid densities at T (°C). Throws std::invalid_argument for another type.
double det_mol_comp_L(double Comp, const std::string& Comp_type, double T,
                      const std::string& Binary_Sys);
double vol_to_mol_L(double v, double T, const std::string& Binary_Sys);
double mass_to_mol(double w, const std::string& Binary_Sys);

// The same for a mixture record, whose liquid densities are those at kFeedTemperature: for a
// built-in system the numbers of the forms above at T = kFeedTemperature.
double det_mol_comp_L(double Comp, const std::string& Comp_type, const Mixture& mixture);
double vol_to_mol_L(double v, const Mixture& mixture);
double mass_to_mol(double w, const Mixture& mixture);

} // namespace thermo
