// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "pressure_limits.hpp"

namespace thermo {

// Isothermal-isobaric flash of a feed z (MVC mole fraction) at T °C and P mmHg, read off the
// T-x-y diagram as a student does with the lever rule:
//
//   x, y     the ends of the tie line at T: the liquid whose bubble pressure at T is P,
//            x g1 P1(T) + (1-x) g2 P2(T) = P, and the vapour over it, y = x g1 P1(T) / P
//   V/F      (z - x) / (y - x)
//
// The liquid is found by a scan of bubble_pressure(x, T) - P over 0..1 with each sign change
// bisected to the last bit; of the roots, the one whose tie line spans z (z between x and y).
// The feed's bubble and dew temperatures bound the two-phase range: at T_bubble V/F = 0 (x = z),
// at T_dew V/F = 1 (y = z); below it the feed stays liquid, above it turns to vapour.
enum class FlashPhase {
    TwoPhase, // T_bubble <= T <= T_dew: x, y and vapour_fraction are the tie line's
    Liquid,   // below T_bubble: all liquid, vapour_fraction 0
    Vapour,   // above T_dew: all vapour, vapour_fraction 1
    Refused,  // no trusted result: `check` says why when the pressure is the reason
};

struct FlashResult {
    FlashPhase phase = FlashPhase::Refused;
    double x = 0;
    double y = 0;
    double vapour_fraction = 0;
    double T_bubble = 0; // of the feed at P, °C
    double T_dew = 0;
    PressureCheck check{};
};

// The feed's bubble and dew temperatures at P (the two-phase range of the flash), trusted or not.
struct FeedBoilingRange {
    double T_bubble;
    double T_dew;
    bool trusted;
    PressureCheck check;
};
FeedBoilingRange feed_boiling_range(const Mixture& mixture, double P, double z);

FlashResult flash(const Mixture& mixture, double P, double T, double z);

} // namespace thermo
