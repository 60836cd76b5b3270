// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"
#include "component_data.hpp"

#include <string>
#include <utility>

namespace thermo {

// Property model of one built-in system at one temperature (°C), with the full correlations of
// the constant tables (a user's mixture has no such data; the solvers use Mixture). Every
// operation returns the MVC's value first. No range checks: out-of-range inputs give inf or NaN,
// never an error. Throws std::out_of_range for a key that is not a built-in system.
class Phys_properties {
public:
    Phys_properties(double T, const std::string& Binary_Sys);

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

// The built-in tables' forms of antoine_pressure and thermo::gammas (mixture.hpp,
// activity_model.hpp), with the same operations.
double antoine_pressure(const ComponentPara& comp, double t_celsius);
Pair wilson_gammas(const SystemPara& sys, double x);

} // namespace thermo
