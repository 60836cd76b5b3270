// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "ordered_dict.hpp"

#include <array>
#include <string>
#include <vector>

namespace thermo {

// Coefficients of one pure component. Units: see the correlations in phys_properties.hpp.
struct ComponentPara {
    std::array<double, 4> rouL;  // liquid density A, B, C (K), n -> kg/m3
    double MW;                   // molar mass, g/mol
    double Tb;                   // normal boiling temperature, °C
    std::array<double, 5> CpL;   // liquid heat capacity polynomial in K -> J/(mol K)
    std::array<double, 3> lamda; // heat of vaporisation A, B (K), n -> kJ/mol
    std::array<double, 3> Pvap;  // Antoine A, B, C in mmHg and °C
    std::array<double, 4> visL;  // liquid viscosity in K -> cP
};

// One binary system: Wilson G12, G21 with 1 = MVC and 2 = LVC of this record.
struct SystemPara {
    std::array<double, 2> Wilson;
    std::string MVC;
    std::string LVC;
};

using OptionList = std::vector<std::string>;

extern const OrderedDict<ComponentPara> component_dict;
extern const OrderedDict<SystemPara> system_dict;
extern const OrderedDict<OptionList> comp1_options_dict;
extern const OrderedDict<OptionList> comp2_options_dict;
extern const OrderedDict<std::string> fraction_type_dict;

// Critical temperature of each component in K: above it no liquid exists, so no bubble point.
extern const OrderedDict<double> critical_temperature_dict;
// Normal melting point of each component in °C: the lowest temperature its liquid can have.
extern const OrderedDict<double> melting_point_dict;

// The five system types, in the order the type selector offers them.
const OptionList& system_types();

// The system type whose selectors offer this key's pair, or "" for an unknown key.
std::string system_type_of(const std::string& Binary_Sys);

} // namespace thermo
