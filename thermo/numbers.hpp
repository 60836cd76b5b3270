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

// Reads a decimal number: optional sign, digits with an optional point (at least one digit),
// optional exponent, white space around it ignored ("760", "-5", ".5", "1e3", " 760 ").
// "inf", "nan", hexadecimal and digit-group separators are not numbers. Values too large
// for a double read as infinity and compare as out of range.
std::optional<double> parse_decimal(std::string_view text);

} // namespace thermo
