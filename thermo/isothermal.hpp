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

// An azeotrope of the isothermal diagram: where y = x, the bubble pressure has its maximum (a
// minimum-boiling azeotrope) or its minimum (maximum-boiling).
struct IsothermalAzeotrope {
    double x; // MVC mole fraction, refined to 1e-9
    double P; // its bubble pressure, mmHg
    bool pressure_maximum;
};

// "minimum-boiling" or "maximum-boiling", as azeotrope_kind words the isobaric ones.
std::string azeotrope_kind(const IsothermalAzeotrope& azeotrope);

// The one wording of an isothermal diagram's azeotrope on every front end: "Azeotrope: x = 0.6843
// (Hexane), P = 553.303 mmHg, minimum-boiling (pressure maximum)", x to 4 decimals, P in `unit`
// to 3; "No azeotrope at 50 °C" for none (T as entered).
std::string isothermal_azeotrope_sentence(const IsothermalAzeotrope& azeotrope,
                                          const std::string& MVC, const std::string& unit,
                                          double mmHg_per_unit);
std::string no_isothermal_azeotrope_sentence(double T);

struct IsothermalResult {
    std::vector<IsothermalPoint> points;
    // At T, in order of x: where γ1 P1sat − γ2 P2sat (the sign of y − x) changes sign on a
    // 400-step scan, bisected on the model. Explicit at fixed T, like the points.
    std::vector<IsothermalAzeotrope> azeotropes;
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
