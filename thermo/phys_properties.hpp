// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"
#include "component_data.hpp"

#include <string>
#include <utility>

namespace thermo {

// The records one binary system resolves to: the system itself and its MVC (component 1)
// and LVC (component 2). Lookups by name happen once; the solvers reuse the result.
struct SystemRecords {
    const SystemPara& sys;
    const ComponentPara& mvc;
    const ComponentPara& lvc;
};

// Throws std::out_of_range for a key that is not a built-in system.
SystemRecords resolve_system(const std::string& Binary_Sys);

// Property model of one binary system at one temperature (°C). Every operation returns the
// MVC's value first. No range checks: out-of-range inputs give inf or NaN, never an error.
class Phys_properties {
public:
    Phys_properties(double T, const std::string& Binary_Sys);
    Phys_properties(double T, const SystemRecords& records);

    Pair Wilson(double x) const;
    Pair VaporPressure() const;
    Pair LiqDensity() const;
    Pair VapDensity(double P = 760) const;
    Pair HeatCapacityL() const;
    Pair HeatVaporization() const;
    Pair LiqViscosity() const;

    const double T;
    const SystemPara& Sys_para;
    const ComponentPara& Comp1_para;
    const ComponentPara& Comp2_para;
};

// Single-component correlations, shared by Phys_properties and the solvers' inner loops.
double antoine_pressure(const ComponentPara& comp, double t_celsius);
Pair wilson_gammas(const SystemPara& sys, double x);

} // namespace thermo
