// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "liquid_stability.hpp"
#include "mixture.hpp"

#include <optional>
#include <string>

namespace thermo {

// Bubble pressure of liquid x (MVC mole fraction) at T °C in mmHg, the modified Raoult law
// solved for P: x g1 P1(T) + (1-x) g2 P2(T). Explicit, no solver. At the higher Antoine pole
// the term of that component is exactly 0.
double bubble_pressure(const Mixture& mixture, double x, double T);

// Vapour MVC mole fraction over liquid x at T °C: x g1 P1(T) / bubble_pressure.
double vapour_over_liquid(const Mixture& mixture, double x, double T);

// The component of the pair with the lower critical temperature, and that temperature in °C:
// above it no liquid exists, so no bubble or dew point is a result.
struct CriticalBound {
    std::string component;
    double celsius;
};
CriticalBound lower_critical_temperature(const Mixture& mixture);

// The component whose Antoine pole (t = -C) is the higher one, and that pole in °C. Towards it
// that component's vapour pressure falls to 0, so every bubble point lies above it.
struct PoleBound {
    std::string component;
    double celsius;
    bool correlation = false; // the lower end of a library correlation's range, not a pole
};
PoleBound higher_antoine_pole(const Mixture& mixture);

// The lowest temperature liquid of the pair can have: the lower of the two melting points (below
// it both components are solid; the melting point itself is still liquid), or the higher Antoine
// pole (excluded) when a melting point is unknown or the pole lies higher. The pole is no
// physical limit, only the end of the equations' reach.
struct LowerBound {
    std::string component;
    double celsius;
    bool melting;             // a melting point; false: an Antoine pole
    bool correlation = false; // the pole is the lower end of a correlation's range
};
LowerBound lowest_liquid_temperature(const Mixture& mixture);

// True for a temperature at or above a melting bound, or above a pole.
bool above_lower_bound(const LowerBound& bound, double T);

// The higher of the pair's known melting points: below it part of the mixture may be solid.
// Empty when neither component has one.
std::optional<LowerBound> highest_melting_point(const Mixture& mixture);

// What the user asked for at a pressure, which decides the limits that apply.
enum class Scope {
    WholeRange, // a diagram: every liquid composition from 0 to 1
    Liquid,     // the bubble point of one liquid
    Vapour,     // the dew point of one vapour
};

enum class Verdict {
    Usable,            // a bubble (dew) point exists and lies at or below the critical bound
    NotPositive,       // the pressure is not a number above 0
    BelowAntoineReach, // at or below `lower`: the point would lie below the Antoine pole
    BelowMeltingPoint, // at or below `lower`: the point would lie below both melting points
    AboveCritical,     // above `upper`: the point would lie above the critical bound
    LiquidSplits,      // the liquid splits into two phases (`split`), so no point is a result
};

// The usable pressures for one request are lower < P <= upper (mmHg), exactly:
//  - upper: the pressure at which the point reaches the lower critical temperature; for the
//    whole range the smallest such pressure over x (a scan of 100 steps, each of its local
//    extrema refined by golden section);
//  - lower: the pressure at which the point reaches the lowest liquid temperature (the lower
//    melting point, or the higher Antoine pole); for the whole range the largest over x. 0 when
//    every positive pressure has a point (a vapour towards a pole).
struct PressureCheck {
    Verdict verdict;
    Scope scope;
    double lower;
    double upper;
    CriticalBound critical;
    LowerBound lowest;
    std::optional<LiquidSplit> split; // where the liquid splits at P, if it does anywhere
};

// The one place that decides whether a trustworthy result can exist at P mmHg, and if not why
// and which pressures work. At a usable pressure the liquid's stability is tested too
// (liquid_stability.hpp) between the pure components' boiling temperatures at P: a split
// anywhere refuses the whole range and any vapour (its liquid is not known beforehand), a
// liquid inside the split range refuses its bubble point; the split's temperature is the
// bubble temperature at P of the middle of its range. `fraction` is the MVC mole fraction of the
// liquid (Scope::Liquid) or of the vapour (Scope::Vapour); it is not used for the whole range.
PressureCheck check_pressure(const Mixture& mixture, double P, Scope scope, double fraction = 0);
PressureCheck check_pressure(const std::string& Binary_Sys, double P, Scope scope,
                             double fraction = 0);

} // namespace thermo
