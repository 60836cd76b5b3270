// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "conversions.hpp"

#include "phys_properties.hpp"

#include <stdexcept>

namespace thermo {

const OptionList kPressureUnits = {"mmHg", "bar", "mbar", "kPa", "atm", "psi"};
const OptionList kCompositionTypes = {"volume fraction", "mass fraction", "mole fraction"};

double det_sys_pressure(double SysP, const std::string& PUnit) {
    // Evaluated left to right as written, so results match the published conversions bit for bit.
    if (PUnit == "mmHg") {
        return SysP;
    }
    if (PUnit == "bar") {
        return SysP / 1.01325 * 760;
    }
    if (PUnit == "mbar") {
        return SysP / 1000 / 1.01325 * 760;
    }
    if (PUnit == "kPa") {
        return SysP / 101.325 * 760;
    }
    if (PUnit == "atm") {
        return SysP / 1 * 760;
    }
    if (PUnit == "psi") {
        return SysP / 14.696 * 760;
    }
    throw std::invalid_argument("unknown pressure unit \"" + PUnit + "\"");
}

double det_mol_comp_L(double Comp, const std::string& Comp_type, double T,
                      const std::string& Binary_Sys) {
    if (Comp_type == "volume fraction") {
        return vol_to_mol_L(Comp, T, Binary_Sys);
    }
    if (Comp_type == "mass fraction") {
        return mass_to_mol(Comp, Binary_Sys);
    }
    if (Comp_type == "mole fraction") {
        return Comp;
    }
    throw std::invalid_argument("unknown composition type \"" + Comp_type + "\"");
}

double vol_to_mol_L(double v, double T, const std::string& Binary_Sys) {
    const Phys_properties props(T, Binary_Sys);
    const auto [rouL1, rouL2] = props.LiqDensity();
    const double MVC_mol = v * rouL1 / (props.Comp1_para.MW / 1000);
    const double LVC_mol = (1 - v) * rouL2 / (props.Comp2_para.MW / 1000);
    return MVC_mol / (MVC_mol + LVC_mol);
}

double mass_to_mol(double w, const std::string& Binary_Sys) {
    const SystemRecords records = resolve_system(Binary_Sys);
    const double MW1 = records.mvc.MW;
    const double MW2 = records.lvc.MW;
    return (w / MW1) / (w / MW1 + (1 - w) / MW2);
}

} // namespace thermo
