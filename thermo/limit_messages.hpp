// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "numbers.hpp"
#include "pressure_limits.hpp"

#include <algorithm>
#include <limits>
#include <string>

namespace thermo {

// Why no result exists and which inputs work, in the words the desktop status label shows (the
// two lines) and brevant-cli prints on one line. Shared so both tell the same story.
struct LimitMessage {
    std::string reason; // "Bubble Point of ... Lies Above the Critical Temperature of ...!"
    std::string advice; // "Please Enter a Pressure up to ... mmHg."
};

// A pressure that check_pressure refused, or one inside the limits at which the solver still
// did not converge. `entered` is the pressure as the user sees it, `unit` its unit; limits are
// converted to that unit and shown with at most 6 significant digits and at most
// `max_decimals` decimals (< 0: any), rounded so that entering the shown limit works.
LimitMessage pressure_refusal(const std::string& Binary_Sys, const std::string& entered,
                              const std::string& unit, const PressureCheck& check,
                              int max_decimals = -1);

// A limit in mmHg as text in `unit`, rounded inwards (an upper limit down, a lower one up) and
// checked: the shown number, converted back, is still inside the usable range.
std::string limit_in_unit(double mmHg, const std::string& unit, Rounding rounding,
                          int max_decimals = -1);

// A temperature of an isothermal diagram below the lowest liquid temperature or above the
// critical bound: the reason and the range. Temperatures and pressures in every message follow
// message_number: at most 6 significant digits, the same text wherever a number appears.
LimitMessage temperature_refusal(const std::string& Binary_Sys, double T,
                                 const CriticalBound& critical, const LowerBound& lowest);

// A liquid that splits into two phases: "No <what>: the liquid splits into two phases from x =
// … to … at … °C!" and the advice to choose another system.
LimitMessage split_refusal(const std::string& what, const LiquidSplit& split);

// The lowest of the temperatures `T_of` gives for a run's results (+∞ for none): what
// melting_warning is given.
template <class Items, class Temperature>
double coldest(const Items& items, const Temperature& T_of) {
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& item : items) {
        lowest = std::min(lowest, static_cast<double>(T_of(item)));
    }
    return lowest;
}

// A warning, not a refusal: "below the melting point of Water (0 °C): part of this diagram may
// be solid" when `lowest_T` (°C, the lowest temperature of a result) lies below the pair's
// higher melting point; "" otherwise. `what` names the part that may freeze.
std::string melting_warning(const Mixture& mixture, double lowest_T,
                            const std::string& what = "part of this diagram");

} // namespace thermo
