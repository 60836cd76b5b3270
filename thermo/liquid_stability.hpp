// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "lab_points.hpp"
#include "mixture.hpp"

#include <optional>
#include <string>

namespace thermo {

// Whether a liquid of the pair stays one phase. For a binary (x = x1, x2 = 1 − x)
//     ΔG_mix/RT = x ln x + x2 ln x2 + x ln γ1 + x2 ln γ2,
// and by Gibbs-Duhem d(G^E/RT)/dx = ln γ1 − ln γ2, so
//     d²(ΔG_mix/RT)/dx² = 1/(x x2) + d(ln γ1 − ln γ2)/dx.
// Where this curvature is ≤ 0 the homogeneous liquid is unstable and splits into two liquids,
// so no bubble point, dew point or azeotrope computed for it is a result. For Margules with
// A12 = A21 = A it is 1/(x x2) − 2A: the liquid splits once A > 2, around x = 0.5.
// d(ln γ1 − ln γ2)/dx is taken from the model's γ by central differences (step 1e-6).
double mixing_curvature(const GammaFunction& gammas, double x, double T_celsius);

// The compositions (MVC fraction) where the curvature is not positive at T: found on a scan of
// 400 steps over 0 < x < 1, the ends refined by bisection to 1e-9. An ideal liquid and a Wilson
// liquid with constant Λ12, Λ21 > 0 are not scanned: their curvature, 1/(x x2) and
// Λ12²/(x1 a²) + Λ21²/(x2 b²) with a = x1 + Λ12 x2, b = x2 + Λ21 x1, is positive everywhere.
struct LiquidSplit {
    double x_low;
    double x_high;
    double T_celsius;
};

std::optional<LiquidSplit> liquid_split(const GammaFunction& gammas, double T_celsius);
std::optional<LiquidSplit> liquid_split(const ActivityModel& model, double T_celsius);

// The first split at five temperatures evenly spread from T_low to T_high (°C), or none. A model
// whose γ are the same at both ends (every model here: constant parameters) is scanned once, at
// T_low.
std::optional<LiquidSplit> liquid_split_between(const ActivityModel& model, double T_low,
                                                double T_high);

// "the liquid splits into two phases from x = 0.1464 to 0.8536 at 64.7 °C", the words every
// refusal of a split liquid uses (x the MVC fraction as the diagrams show it, 4 decimals; T by
// message_number).
std::string liquid_split_text(const LiquidSplit& split);

// Why a mixture cannot be used because its liquid splits at every temperature of its range (five
// temperatures from the lower of the pure components' boiling points at 760 mmHg to the higher),
// or "" when it stays one liquid somewhere. No model here has γ depending on T, so for them a
// split at one temperature is a split at all.
std::string mixture_split_problem(const Mixture& mixture);

} // namespace thermo
