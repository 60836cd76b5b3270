// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "pressure_limits.hpp"

#include <string>
#include <vector>

namespace thermo {

// Bubble temperature of liquid x at P mmHg by bisection between the higher Antoine pole and the
// lower critical temperature, to the last bit the doubles allow. Needs a pressure that
// check_pressure finds usable for x (the bubble pressure then rises from below P to above it).
double bubble_temperature_bisected(const Mixture& mixture, double x, double P);

// A composition inside (0, 1) where vapour and liquid are alike (y = x).
struct Azeotrope {
    double x;             // MVC mole fraction, refined to 1e-9
    double T;             // its bubble temperature, °C
    bool minimum_boiling; // y > x on its MVC-poor side; else maximum-boiling
};

// "minimum-boiling" or "maximum-boiling".
std::string azeotrope_kind(const Azeotrope& azeotrope);

// The azeotropes at one pressure in words, the same on every front end: one sentence each,
// "Azeotrope: x = 0.9123 (Ethanol), 78.170 °C, minimum-boiling", or "No azeotrope at 1 atm"
// when there is none, `pressure` as entered in `unit`.
std::vector<std::string> azeotrope_sentences(const std::vector<Azeotrope>& azeotropes,
                                             const std::string& MVC, double pressure,
                                             const std::string& unit);

struct AzeotropeSearch {
    PressureCheck check; // over the whole range; no search unless usable
    std::vector<Azeotrope> azeotropes;
};

// Every azeotrope at P mmHg, in order of x. Along the bubble curve y - x has the sign of
// g1 P1 - g2 P2 (y - x = x (1 - x) (g1 P1 - g2 P2) / P), which is continuous on [0, 1]; each
// sign change of a fine scan is bisected on the continuous model, not on a diagram's grid.
// A tangency without a sign change is not an azeotrope the vapour can cross, and is not listed.
AzeotropeSearch find_azeotropes(const std::string& Binary_Sys, double P);
AzeotropeSearch find_azeotropes(const Mixture& mixture, double P);

} // namespace thermo
