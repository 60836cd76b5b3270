// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "phys_properties.hpp"

#include "wilson_model.hpp"

#include <cmath>

namespace thermo {

namespace {

constexpr double kKelvinOffset = 273.15;
// This is R in m3·atm/(mol·K), so vapour_density turns mmHg into atm by dividing by 760.
constexpr double kGasConstant = 8.20573e-05; // m3 atm / (mol K)

double kelvin(double t_celsius) {
    return t_celsius + kKelvinOffset;
}

double liquid_density(const ComponentPara& comp, double theta) {
    // ρ = A / B^((1 − θ/C)^n), scaled by 1000, with θ in kelvin.
    const auto& [A, B, C, n] = comp.rouL;
    const double r = 1 - theta / C;
    const double e = std::pow(r, n);
    return (A / std::pow(B, e)) * 1000;
}

double vapour_density(const ComponentPara& comp, double theta, double P) {
    // Ideal gas: atm over R·θ gives mol/m3, ×MW gives g/m3, /1000 gives kg/m3. At 760 mmHg, 373.15
    // K and MW 18 that is 32.66 × 18 / 1000 ≈ 0.588.
    return ((P / 760) / (kGasConstant * theta)) * comp.MW / 1000;
}

double heat_capacity(const ComponentPara& comp, double theta) {
    const auto& [A, B, C, D, E] = comp.CpL;
    // A fourth-degree polynomial in kelvin.
    return A + B * theta + C * std::pow(theta, 2) + D * std::pow(theta, 3) + E * std::pow(theta, 4);
}

double heat_of_vaporization(const ComponentPara& comp, double theta) {
    const auto& [A, B, n] = comp.lamda;
    // A(1 − θ/B)^n goes to zero as θ reaches B.
    return A * std::pow(1 - theta / B, n);
}

double liquid_viscosity(const ComponentPara& comp, double theta) {
    const auto& [A, B, C, D] = comp.visL;
    // log10 of the viscosity is A + B/θ + Cθ + Dθ², with θ in kelvin.
    return std::pow(10.0, A + B / theta + C * theta + D * std::pow(theta, 2));
}

} // namespace

// This overload has no correlation branch and uses only the Antoine constants, with t in °C.
double antoine_pressure(const ComponentPara& comp, double t_celsius) {
    const auto& [A, B, C] = comp.Pvap;
    return std::pow(10.0, A - B / (t_celsius + C));
}

Pair wilson_gammas(const SystemPara& sys, double x) {
    return wilson_gammas(sys.Wilson[0], sys.Wilson[1], x);
}

// The system is found by name, then its MVC and LVC by the names it stores; an unknown name throws
// from at() before any property is computed.
Phys_properties::Phys_properties(double T, const std::string& Binary_Sys)
    : T(T), Sys_para(system_dict.at(Binary_Sys)), Comp1_para(component_dict.at(Sys_para.MVC)),
      Comp2_para(component_dict.at(Sys_para.LVC)) {}

Pair Phys_properties::Wilson(double x) const {
    return wilson_gammas(Sys_para, x);
}

// Vapour pressure takes T in °C; every other property below converts it to kelvin first.
Pair Phys_properties::VaporPressure() const {
    return {antoine_pressure(Comp1_para, T), antoine_pressure(Comp2_para, T)};
}

Pair Phys_properties::LiqDensity() const {
    return {liquid_density(Comp1_para, kelvin(T)), liquid_density(Comp2_para, kelvin(T))};
}

Pair Phys_properties::VapDensity(double P) const {
    // P is in mmHg, as vapour_density expects.
    return {vapour_density(Comp1_para, kelvin(T), P), vapour_density(Comp2_para, kelvin(T), P)};
}

Pair Phys_properties::HeatCapacityL() const {
    return {heat_capacity(Comp1_para, kelvin(T)), heat_capacity(Comp2_para, kelvin(T))};
}

Pair Phys_properties::HeatVaporization() const {
    return {heat_of_vaporization(Comp1_para, kelvin(T)),
            heat_of_vaporization(Comp2_para, kelvin(T))};
}

Pair Phys_properties::LiqViscosity() const {
    return {liquid_viscosity(Comp1_para, kelvin(T)), liquid_viscosity(Comp2_para, kelvin(T))};
}

} // namespace thermo
