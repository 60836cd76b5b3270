// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "limit_messages.hpp"

#include "conversions.hpp"
#include "numbers.hpp"

#include <cmath>
#include <limits>

namespace thermo {

namespace {

// Every temperature in a message goes through message_number, so the same value always reads the
// same.
std::string celsius_text(double T) {
    return message_number(T) + " °C";
}

// "Lies Below the Melting Point of Ethanol (-114 °C)!" or the Antoine pole's reach.
std::string below_text(const LowerBound& low) {
    // A melting bound takes precedence over a correlation range, and the Antoine reach is the
    // fallback; the leading space lets the text follow "at … unit" directly.
    return std::string(low.melting       ? " Lies Below the Melting Point of "
                       : low.correlation ? " Lies Below the Vapour-Pressure Range of "
                                         : " Lies Below the Reach of the Antoine Equation of ") +
           low.component + " (" + celsius_text(low.celsius) + ")!";
}

// An upper limit rounded down may equal the shown value, but a lower limit is exclusive, so the
// shown value must lie strictly above it.
bool inside(double mmHg_shown, double limit, Rounding rounding) {
    return rounding == Rounding::Down ? mmHg_shown <= limit : mmHg_shown > limit;
}

} // namespace

// det_sys_pressure(1, unit) is the size of one unit in mmHg, so the division gives the limit in
// the user's unit; toward points inwards, to 0 for an upper limit and to +∞ for a lower one.
std::string limit_in_unit(double mmHg, const std::string& unit, Rounding rounding,
                          int max_decimals) {
    const double toward = rounding == Rounding::Down ? 0 : std::numeric_limits<double>::infinity();
    double value = mmHg / det_sys_pressure(1, unit);
    // A lower limit is exclusive: a limit that happens to be a short decimal must show the next.
    if (rounding == Rounding::Up) {
        value = std::nextafter(value, toward);
    }
    std::string text = limit_text(value, rounding, max_decimals);
    // The conversion back to mmHg rounds too; step one shown digit inwards when it lands outside.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double shown = parse_decimal(text).value_or(0);
        if (inside(det_sys_pressure(shown, unit), mmHg, rounding) || (shown == 0 && mmHg <= 0)) {
            break;
        }
        text = limit_text(std::nextafter(shown, toward), rounding, max_decimals);
    }
    return text;
}

LimitMessage pressure_refusal(const std::string& Binary_Sys, const std::string& entered,
                              const std::string& unit, const PressureCheck& check,
                              int max_decimals) {
    const std::string point = check.scope == Scope::Vapour ? "Dew Point" : "Bubble Point";
    const std::string at = " of " + Binary_Sys + " at " + entered + " " + unit;
    const std::string upper = limit_in_unit(check.upper, unit, Rounding::Down, max_decimals);
    // When there is no positive lower limit, lower stays empty, and the NotPositive and
    // non-convergence messages then say "Above 0".
    const std::string lower = check.lower > 0
                                  ? limit_in_unit(check.lower, unit, Rounding::Up, max_decimals)
                                  : std::string();
    // Usable means the limits passed, so reaching the text after the switch means the solver
    // failed inside them.
    switch (check.verdict) {
    case Verdict::AboveCritical:
        return {point + at + " Lies Above the Critical Temperature of " + check.critical.component +
                    " (" + celsius_text(check.critical.celsius) + ")!",
                "Please Enter a Pressure up to " + upper + " " + unit + "."};
    case Verdict::BelowAntoineReach:
    case Verdict::BelowMeltingPoint:
        return {point + at + below_text(check.lowest),
                "Please Enter a Pressure of at Least " + lower + " " + unit + "."};
    case Verdict::NotPositive:
        return {"No " + point + " for " + Binary_Sys + " at " + entered + " " + unit + "!",
                "Please Enter a Pressure " + (lower.empty() ? "Above 0" : "of at Least " + lower) +
                    " and up to " + upper + " " + unit + "."};
    // The split is dereferenced, so a LiquidSplits verdict must come with check.split set.
    case Verdict::LiquidSplits:
        return split_refusal(point + at, *check.split);
    case Verdict::Usable:
        break;
    }
    return {"No Trustworthy " + point + at + ": the Solver Did Not Converge!",
            "Pressures " + (lower.empty() ? "Above 0" : "of at Least " + lower) + " and up to " +
                upper + " " + unit + " Have One; Please Try One Nearer 1 atm."};
}

// A melting bound is inclusive ("from") and the other lower bounds are exclusive ("Above"); T
// above the critical bound is reported first, and any other T is treated as too low.
LimitMessage temperature_refusal(const std::string& Binary_Sys, double T,
                                 const CriticalBound& critical, const LowerBound& lowest) {
    const std::string from = lowest.melting ? "from " + celsius_text(lowest.celsius)
                                            : "Above " + celsius_text(lowest.celsius);
    const std::string range =
        "Please Enter a Temperature " + from + " up to " + celsius_text(critical.celsius) + ".";
    const std::string at = "Liquid of " + Binary_Sys + " at " + message_number(T) + " °C";
    if (T > critical.celsius) {
        return {at + " Lies Above the Critical Temperature of " + critical.component + " (" +
                    celsius_text(critical.celsius) + ")!",
                range};
    }
    return {at + below_text(lowest), range};
}

LimitMessage split_refusal(const std::string& what, const LiquidSplit& split) {
    return {"No " + what + ": " + liquid_split_text(split) + "!",
            "This Model Gives No Single Liquid There; Please Choose Another System."};
}

std::string melting_warning(const Mixture& mixture, double lowest_T, const std::string& what) {
    const std::optional<LowerBound> highest = highest_melting_point(mixture);
    // The negated comparison also returns "" when lowest_T is NaN or +∞, the value coldest gives
    // for no results.
    if (!highest || !(lowest_T < highest->celsius)) {
        return {};
    }
    return "below the melting point of " + highest->component + " (" +
           celsius_text(highest->celsius) + "): " + what + " may be solid";
}

} // namespace thermo
