// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "limit_messages.hpp"
#include "pressure_limits.hpp"

#include <string>
#include <vector>

namespace thermo {

// One composition of an isothermal diagram: liquid x and vapour y of the MVC, the bubble
// pressure in mmHg and the activity coefficients of MVC and LVC.
struct IsothermalPoint {
    double x;
    double y;
    double P;
    double gamma1;
    double gamma2;
};

struct IsothermalResult {
    std::vector<IsothermalPoint> points;
    bool usable; // T lies at or above the lowest liquid temperature and at or below the critical
                 // bound
    CriticalBound critical;
    LowerBound lowest;
    std::optional<LiquidSplit> split; // the liquid splits at T: not usable either
};

// True for a temperature (°C) that liquid of this system can have in the model: at or above
// the lower melting point (above the higher Antoine pole without melting points) and at or below
// the lower critical temperature taken at 2 decimals, the precision of the tables (0.1 K) and of
// the limit the user is shown.
bool is_liquid_temperature(const Mixture& mixture, double T);

// The P-x-y diagram at T °C on the diagram grid (diagram_grid(N)): bubble_pressure and the vapour
// over each liquid, explicit, no solver. Empty and not usable outside is_liquid_temperature or
// where the liquid splits at T (liquid_stability.hpp).
IsothermalResult compute_isothermal(const std::string& Binary_Sys, double T, int N);
IsothermalResult compute_isothermal(const Mixture& mixture, double T, int N);

// Why a result that is not usable has no diagram: the split liquid, or temperature_refusal.
LimitMessage isothermal_refusal(const std::string& Binary_Sys, double T,
                                const IsothermalResult& result);

} // namespace thermo
