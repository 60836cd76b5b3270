// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "conversions.hpp"

#include "phys_properties.hpp"
#include "typed_names.hpp"

#include <optional>
#include <stdexcept>

namespace thermo {

// Each entry has a matching branch in pressure_in_mmHg.
const OptionList kPressureUnits = {"mmHg", "bar", "mbar", "kPa", "atm", "psi"};
const OptionList kCompositionTypes = {"volume fraction", "mass fraction", "mole fraction"};

// Units are matched by exact, case-sensitive string comparison, and any other text returns
// nullopt. For example, 1 bar gives 1/1.01325·760 ≈ 750.06 mmHg, and 101.325 kPa gives 760.
std::optional<double> pressure_in_mmHg(double SysP, const std::string& PUnit) {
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
    return std::nullopt;
}

// This is the throwing wrapper for callers that treat an unknown unit as an error.
double det_sys_pressure(double SysP, const std::string& PUnit) {
    if (const std::optional<double> mmHg = pressure_in_mmHg(SysP, PUnit)) {
        return *mmHg;
    }
    throw std::invalid_argument("unknown pressure unit \"" + PUnit + "\"");
}

namespace {

// The MVC takes v volumes and the LVC takes 1 − v. Each density is divided by its molar mass
// scaled by 1/1000, and that factor cancels in the ratio. For example, v = 0.5 with equal
// densities and MWs gives 0.5.
double volume_to_mole(double v, double rouL1, double MW1, double rouL2, double MW2) {
    const double MVC_mol = v * rouL1 / (MW1 / 1000);
    const double LVC_mol = (1 - v) * rouL2 / (MW2 / 1000);
    return MVC_mol / (MVC_mol + LVC_mol);
}

// The three types of an entered fraction; `volume` converts a volume fraction.
template <class Volume>
std::optional<double> to_mole_fraction(double Comp, const std::string& Comp_type,
                                       const Mixture& mixture, const Volume& volume) {
    // Mass fractions always go through the mixture record. Only the volume branch goes through the
    // caller's `volume`, which is how the string form uses densities at T.
    if (Comp_type == "volume fraction") {
        return volume(Comp);
    }
    if (Comp_type == "mass fraction") {
        return mass_to_mol(Comp, mixture);
    }
    if (Comp_type == "mole fraction") {
        return Comp;
    }
    return std::nullopt;
}

// Converts the empty result for an unrecognised composition type into std::invalid_argument.
double known_type(const std::optional<double>& mole_fraction, const std::string& Comp_type) {
    if (!mole_fraction) {
        throw std::invalid_argument("unknown composition type \"" + Comp_type + "\"");
    }
    return *mole_fraction;
}

} // namespace

double det_mol_comp_L(double Comp, const std::string& Comp_type, double T,
                      const std::string& Binary_Sys) {
    return known_type(to_mole_fraction(Comp, Comp_type, resolve_system(Binary_Sys),
                                       [&](double v) { return vol_to_mol_L(v, T, Binary_Sys); }),
                      Comp_type);
}

// This is the non-throwing form: an unknown type gives nullopt instead of an exception.
std::optional<double> mole_fraction_of(double Comp, const std::string& Comp_type,
                                       const Mixture& mixture) {
    return to_mole_fraction(Comp, Comp_type, mixture,
                            [&](double v) { return vol_to_mol_L(v, mixture); });
}

double det_mol_comp_L(double Comp, const std::string& Comp_type, const Mixture& mixture) {
    return known_type(mole_fraction_of(Comp, Comp_type, mixture), Comp_type);
}

double vol_to_mol_L(double v, double T, const std::string& Binary_Sys) {
    const Phys_properties props(T, Binary_Sys);
    const auto [rouL1, rouL2] = props.LiqDensity();
    return volume_to_mole(v, rouL1, props.Comp1_para.MW, rouL2, props.Comp2_para.MW);
}

// The record's density_25 fields are used, so T plays no part here.
double vol_to_mol_L(double v, const Mixture& mixture) {
    return volume_to_mole(v, mixture.mvc.density_25, mixture.mvc.MW, mixture.lvc.density_25,
                          mixture.lvc.MW);
}

double mass_to_mol(double w, const std::string& Binary_Sys) {
    return mass_to_mol(w, resolve_system(Binary_Sys));
}

// For example, w = 0.5, MW1 = 46 and MW2 = 18 give 0.01087/(0.01087 + 0.02778) ≈ 0.281. w = 0
// gives 0 and w = 1 gives 1.
double mass_to_mol(double w, const Mixture& mixture) {
    const double MW1 = mixture.mvc.MW;
    const double MW2 = mixture.lvc.MW;
    return (w / MW1) / (w / MW1 + (1 - w) / MW2);
}

} // namespace thermo
