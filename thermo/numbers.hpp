// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace thermo {

// Rounds to n decimals by scaling: v * 10^n to the nearest integer (halves to even), divided
// again. Used for every value in a table or workbook. Never returns -0.0.
double round_scaled(double v, int n);

// Rounds to n decimals as a decimal number: the exact binary value decides, an exact tie goes
// to the even digit (1.01325 -> 1.013, 0.0125 -> 0.013). Used for the diagram run's pressure.
double round_decimal(double v, int n);

// Shortest decimal text that reads back as the same double, never in exponent form
// (760 -> "760", 0.5 -> "0.5", 10000000 -> "10000000").
std::string shortest_text(double v);

// shortest_text with at least one digit after the point (760 -> "760.0"), for titles.
std::string title_text(double v);

// printf("%.nf") of the unrounded value, with "-0.00" written as "0.00".
std::string fixed_text(double v, int n);

// Direction in which a limit told to a user is rounded, so that entering the shown number
// stays inside the limit: an upper limit rounds down, a lower limit up.
enum class Rounding { Down, Up };

// A non-negative limit with at most 6 significant digits and, when max_decimals >= 0, at most
// that many decimals, rounded in the given direction, never in exponent form, no trailing zeros
// (22642.04 -> "22642", 0.00000130278 stays, 1.3e-6 with 3 decimals rounded up -> "0.001").
std::string limit_text(double v, Rounding rounding, int max_decimals = -1);

// A temperature or pressure in a message, the same rule everywhere: at most 6 significant
// digits, rounded to nearest, trailing zeros trimmed, never -0 (240.75 -> "240.75",
// -233.076427486302 -> "-233.076", 760 -> "760", 0.0001234567 -> "0.000123457"); the exponent
// form only beyond 1e15 or below 1e-9, where digits would be unreadable.
std::string message_number(double v);

// A value stepped between two entered numbers (a sweep's pressures), as a person writes it:
// shortest_text when it has no more decimals than `from` and `to` have (50:800:15 gives 100),
// otherwise message_number (50:800:19 gives 89.4737, not 89.47368421052632).
std::string stepped_text(double v, double from, double to);

// An entered number for a message: shortest_text, or the shortest exponent form when that would
// be longer than 24 characters (1e308 -> "1e+308"), so an extreme entry stays readable.
std::string entered_text(double v);

// Reads a decimal number: optional sign, digits with an optional point (at least one digit),
// optional exponent, white space around it ignored ("760", "-5", ".5", "1e3", " 760 ").
// "inf", "nan", hexadecimal and digit-group separators are not numbers. Values too large
// for a double read as infinity and compare as out of range.
std::optional<double> parse_decimal(std::string_view text);

} // namespace thermo
