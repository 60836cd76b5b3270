// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"
#include "vapour_correlation.hpp"

#include <array>
#include <optional>
#include <string>

namespace thermo {

// One pure component, with what the equilibrium solves, the limits and the conversions use.
struct Component {
    std::string name;
    std::array<double, 3> Pvap; // Antoine A, B, C:  log10(P / mmHg) = A - B / (t / °C + C)
    double MW;                  // molar mass, g/mol
    double density_25;          // liquid density at 25 °C, kg/m3 (fractions are converted there)
    double Tc;                  // critical temperature, K: no liquid above it
    double Tb;                  // normal boiling point, °C: where the solvers start
    std::optional<double> Tm;   // melting point, °C, when known
    // A library compound's vapour pressure (vapour_correlation.hpp) in place of Antoine's. Its
    // Pvap is then {0, 1, -Tmin in °C}: the "pole" that every solve stays above is the lower end
    // of the correlation's range, and Tc is the critical temperature or the upper end of the
    // range where that lies lower.
    std::optional<VapourCorrelation> correlation{};
};

// A binary mixture that owns everything its computations need: component 1 is the MVC, the one
// that boils lower at 760 mmHg by its Antoine equation, and the model's parameters are given
// for that order. Built-in systems and the user's own mixtures are both of this type.
struct Mixture {
    std::string name; // "Ethanol-Water", or the user's name; shown in messages
    Component mvc;
    Component lvc;
    ActivityModel model;
};

// Liquid temperature at which an entered composition is converted, °C.
inline constexpr double kFeedTemperature = 25;

// The built-in system of a key such as "Ethanol-Water", built once from the constant tables
// (Wilson, the critical temperatures, the density correlation at kFeedTemperature).
// Throws std::out_of_range for a key that is not a built-in system.
const Mixture& resolve_system(const std::string& Binary_Sys);

// Antoine vapour pressure in mmHg at t °C, and the temperature (°C) at which it equals P mmHg
// (NaN when the equation never reaches P). A component with a correlation uses that instead
// (NaN outside its range for the temperature).
double antoine_pressure(const Component& comp, double t_celsius);
double antoine_temperature(const Component& comp, double P);

// Why a component cannot be used, or "" when it can: every number finite, Antoine B, molar mass,
// density and Tc positive, the Antoine equation reaching 760 mmHg, Tc above the normal boiling
// point and the Antoine pole, a melting point below the boiling point.
std::string component_problem(const Component& comp);

struct MixtureBuild {
    std::optional<Mixture> mixture; // empty when `problem` says why
    std::string problem;
};

// A mixture from two components in the order the user gave them, with `model` for that order
// (component 1 = `first`). The one that boils lower at 760 mmHg becomes the MVC; when that is
// `second`, the components trade places and the model is reversed(). A tie keeps the order.
// Refused, too, when the model's liquid splits into two at every temperature of the pair's
// range (mixture_split_problem, liquid_stability.hpp).
MixtureBuild make_mixture(std::string name, Component first, Component second,
                          const ActivityModel& model);

} // namespace thermo
