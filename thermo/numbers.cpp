// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "numbers.hpp"

#include "decimal_conversion.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace thermo {

namespace {

// Adding +0.0 turns -0.0 into +0.0 and leaves every other value alone.
double without_negative_zero(double v) {
    return v + 0.0;
}

// True for text made only of '-', '0' and '.', such as "-0.00", the form a rounded negative zero
// takes.
bool is_all_zero(const std::string& text) {
    for (char c : text) {
        if (c != '-' && c != '0' && c != '.') {
            return false;
        }
    }
    return true;
}

bool is_space(char c) {
    // Tests the six C white-space characters directly, so the result does not depend on the
    // locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// An all-space text trims to nothing, which the grammar then rejects.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Length of the run of digits at position i.
std::size_t digits_at(std::string_view text, std::size_t i) {
    std::size_t n = 0;
    while (i + n < text.size() && is_digit(text[i + n])) {
        ++n;
    }
    return n;
}

// Accepts [sign] digits [. digits] [e [sign] digits] and nothing else: "5." and ".5" pass, while
// ".", "e5", "1e", "1e+", "inf" and "0x1" fail.
bool matches_decimal_grammar(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t whole = digits_at(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits_at(text, i);
        i += fraction;
    }
    // The whole and fraction parts together need at least one digit.
    if (whole + fraction == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponent = digits_at(text, i);
        if (exponent == 0) {
            return false;
        }
        i += exponent;
    }
    // Any character left over rejects the whole text.
    return i == text.size();
}

// Writes digits * 10^scale as a plain decimal without trailing zeros after the point.
std::string plain_decimal(std::string digits, int scale) {
    if (scale >= 0) {
        return digits + std::string(static_cast<std::size_t>(scale), '0');
    }
    const auto decimals = static_cast<std::size_t>(-scale);
    // Pads with leading zeros so one digit stays before the point: "5" at scale -3 becomes "0005",
    // then "0.005".
    if (digits.size() <= decimals) {
        digits.insert(0, decimals - digits.size() + 1, '0');
    }
    std::string text =
        digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
    // Zeros after the point go first, then a bare point: "1.500" gives "1.5", "2.000" gives "2".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Adds one to a string of decimal digits.
std::string incremented(std::string digits) {
    // Carries from the right: "129" gives "130", and "99" turns to "00", then "100".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return digits;
        }
        *it = '0';
    }
    return "1" + digits;
}

} // namespace

std::string limit_text(double v, Rounding rounding, int max_decimals) {
    // Zero, negatives and NaN all fail v > 0 and give "0"; only +inf reaches the next test.
    if (!(v > 0)) {
        return "0";
    }
    if (!std::isfinite(v)) {
        return "inf";
    }
    // The shortest decimal that reads back as v: its digits d1 d2 ... and v = 0.d1d2... * 10^(e+1).
    const std::string text = shortest_scientific(v);
    const std::size_t e_at = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e_at; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    // For example, 22642.04 gives digits "2264204" and exponent 4.
    const int exponent = std::stoi(text.substr(e_at + 1));
    constexpr int kSignificant = 6;
    int keep = kSignificant;
    if (max_decimals >= 0) {
        // With a decimal limit, keep = exponent + max_decimals + 1; for 1.3e-6 with 3 decimals
        // that is -6 + 3 + 1 = -2, so no digit survives.
        keep = std::min(keep, exponent + max_decimals + 1);
    }
    // For 22642.04, scale = 4 - 6 + 1 = -1, so the kept "226420" reads as 22642.0.
    const int scale = exponent - keep + 1; // place of the last kept digit
    std::string kept =
        keep > 0 ? digits.substr(0, std::min<std::size_t>(digits.size(), keep)) : std::string();
    // When keep is 0 or less, every digit counts as dropped.
    const bool dropped_nonzero =
        digits.size() > static_cast<std::size_t>(std::max(keep, 0)) &&
        digits.find_first_not_of('0', static_cast<std::size_t>(std::max(keep, 0))) !=
            std::string::npos;
    kept.resize(static_cast<std::size_t>(std::max(keep, 0)), '0');
    if (rounding == Rounding::Up && dropped_nonzero) {
        // Rounding up adds one at the last kept place. For 1.3e-6 with 3 decimals nothing is kept,
        // so "0" becomes "1" at scale -6 + 2 + 1 = -3, which gives "0.001".
        kept = incremented(kept.empty() ? "0" : kept);
    }
    // Rounding down past every digit leaves nothing, which reads as "0".
    if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) {
        return "0";
    }
    return plain_decimal(kept, scale);
}

std::string message_number(double v) {
    v = without_negative_zero(v);
    const double magnitude = std::fabs(v);
    if (!std::isfinite(v) || v == 0) {
        return v == 0 ? "0" : shortest_text(v);
    }
    // Outside [1e-9, 1e15), general_decimal with 6 digits may use the exponent form.
    if (magnitude >= 1e15 || magnitude < 1e-9) {
        return general_decimal(v, 6);
    }
    // The exponent of the value as rounded to 6 digits (999999.7 rounds up to 1e6).
    const std::string rounded = scientific_decimal(v, 5);
    const int exponent = std::atoi(std::strchr(rounded.c_str(), 'e') + 1);
    // 5 - exponent decimals keep 6 significant digits: 240.75 has exponent 2, so it prints as
    // "240.750", trimmed to "240.75".
    std::string text = fixed_decimal(v, std::max(0, 5 - exponent));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

namespace {

// The number of digits after the point in shortest_text: 0.25 gives 2, 760 gives 0.
int decimals_of(double v) {
    const std::string text = shortest_text(v);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

} // namespace

std::string stepped_text(double v, double from, double to) {
    const int decimals = std::max(decimals_of(from), decimals_of(to));
    // v is written plainly only when rounding it to the endpoints' decimals leaves it unchanged,
    // and only when it is finite.
    return std::isfinite(v) && round_decimal(v, decimals) == v ? shortest_text(v)
                                                               : message_number(v);
}

std::string entered_text(double v) {
    const std::string plain = shortest_text(v);
    // The plain form is kept up to 24 characters.
    if (plain.size() <= 24) {
        return plain;
    }
    return shortest_scientific(without_negative_zero(v));
}

std::optional<double> parse_decimal(std::string_view text) {
    const std::string_view core = trimmed(text);
    // The grammar runs before any conversion, so read_decimal only sees text it accepts.
    if (!matches_decimal_grammar(core)) {
        return std::nullopt;
    }
    // Read in the "C" locale whatever the user's: the grammar only lets '.' through.
    return read_decimal(core);
}

double round_scaled(double v, int n) {
    // nearbyint follows the current rounding mode, which is to nearest with ties to even by
    // default, and it acts on the product v·scale as it was rounded.
    const double scale = std::pow(10.0, n);
    return without_negative_zero(std::nearbyint(v * scale) / scale);
}

double round_decimal(double v, int n) {
    // The fixed-point text rounds the exact binary value correctly; reading it back gives the
    // double nearest to that decimal.
    const std::string text = fixed_text(v, n);
    return without_negative_zero(read_decimal(text));
}

std::string shortest_text(double v) {
    return shortest_fixed(without_negative_zero(v));
}

std::string title_text(double v) {
    std::string text = shortest_text(v);
    // Non-finite values keep shortest_text's form without ".0".
    if (std::isfinite(v) && text.find('.') == std::string::npos) {
        text += ".0";
    }
    return text;
}

std::string fixed_text(double v, int n) {
    if (!std::isfinite(v)) {
        // Non-finite values are spelled here and never reach fixed_decimal.
        return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    }
    std::string text = fixed_decimal(v, n);
    // For example, -0.001 at 2 decimals prints "-0.00", which becomes "0.00".
    if (text.front() == '-' && is_all_zero(text)) {
        text.erase(0, 1);
    }
    return text;
}

} // namespace thermo
