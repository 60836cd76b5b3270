// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>
#include <string_view>

// Conversions between doubles and decimal text that give the same characters with every C++
// standard library Brevant is built with (g++'s and emscripten's) and in every process locale:
// the decimal point is always '.'. They stand in for the floating-point std::to_chars and
// std::from_chars, which not every library provides.
namespace thermo {

// The shortest decimal that reads back as v, written without an exponent (760 -> "760",
// 0.5 -> "0.5", 1e-7 -> "0.0000001"); integers beyond 2^53 are written exactly. "inf", "-inf",
// "nan" for what is not finite. The characters of std::to_chars(v, chars_format::fixed).
std::string shortest_fixed(double v);

// The same digits in exponent form with at least two exponent digits (1e308 -> "1e+308",
// 0.00125 -> "1.25e-03"): std::to_chars(v, chars_format::scientific).
std::string shortest_scientific(double v);

// Whichever of the two is shorter, the fixed form on a tie: std::to_chars(v).
std::string shortest_general(double v);

// printf("%.nf") of v with a '.' whatever the locale: std::to_chars(v, fixed, n).
std::string fixed_decimal(double v, int n);

// printf("%.ne"), likewise.
std::string scientific_decimal(double v, int n);

// printf("%.ng"), likewise.
std::string general_decimal(double v, int n);

// The double nearest to a decimal number, as strtod reads it in the "C" locale. The text must
// already be known to be a number (digits, '.', sign, exponent).
double read_decimal(std::string_view text);

} // namespace thermo
