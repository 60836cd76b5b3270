// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "pressure_limits.hpp"

#include <string>
#include <vector>

namespace thermo {

// One composition of a diagram, unrounded: x, y, gammas of the MVC/LVC, bubble T in °C.
struct DiagramPoint {
    double x;
    double y;
    double Tb;
    double gamma1;
    double gamma2;
};

struct DiagramResult {
    std::vector<DiagramPoint> points;
    bool trusted = true;
    double failed_x = 0;   // the first composition whose solve was not trusted
    PressureCheck check{}; // whether P can have a result over the whole range, and the limits
};

// x_i = i * r with r = 1 / (N - 1) worked out once, i = 0 .. N-1 (the last point of N = 50
// is 0.9999999999999999, as the published tables have it).
std::vector<double> diagram_grid(int N);

// The diagram computation at P mmHg: y and the gammas from EquilibriumXY, and the bubble
// temperature BP gives, from one solve per composition started at the Tb-weighted temperature
// (the same numbers as an EquilibriumXY pass followed by a BP pass). Nothing is
// solved at a pressure outside the usable range of the whole composition range (check_pressure);
// stops at the first solve that is not trusted.
DiagramResult compute_diagram(const std::string& Binary_Sys, double P, int N);
DiagramResult compute_diagram(const Mixture& mixture, double P, int N);

struct PointResult {
    double x0; // MVC mole fraction of the initial liquid
    double T0; // starting temperature of the bubble-point search, °C
    double Tb; // bubble temperature, °C
    double x;  // equilibrium liquid mole fraction of the MVC
    double y;  // equilibrium vapour mole fraction of the MVC
    bool trusted;
    PressureCheck check; // whether P can have a bubble point for x0, and the limits
};

// The point chain: `c` is the fraction (of type Comp_type) of `second_component`, one of the
// key's two names; it becomes the MVC's mole fraction, then BP and EquilibriumT_XY follow
// when check_pressure finds P usable for that liquid.
PointResult compute_point(const std::string& Binary_Sys, const std::string& second_component,
                          double P, double c, const std::string& Comp_type);
// The same for a mixture record; `second_component` is one of its two components' names and a
// volume fraction is converted with the densities the record holds (at kFeedTemperature).
PointResult compute_point(const Mixture& mixture, const std::string& second_component, double P,
                          double c, const std::string& Comp_type);

} // namespace thermo
