// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "decimal_conversion.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>

namespace thermo {

namespace {

// The "C" locale for the calling thread while it lives: printf and strtod then use '.' even
// after a desktop front end switched LC_NUMERIC to the user's.
class CLocaleScope {
public:
    CLocaleScope() : previous_(uselocale(c_locale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t c_locale() {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
        return locale;
    }
    locale_t previous_;
};

// printf of one double with one precision argument, in the "C" locale, of any length.
std::string printed(const char* format, int precision, double v) {
    const CLocaleScope scope;
    const int size = std::snprintf(nullptr, 0, format, precision, v);
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, v);
    text.pop_back();
    return text;
}

// v = 0.d1 d2 d3 ... with the first digit before the point: digits "d1d2d3...", exponent e for
// d1.d2d3... * 10^e. No trailing zeros (a single "0" for zero).
struct Digits {
    std::string digits;
    int exponent = 0;
};

// "%.{p-1}e" of a positive v split into digits and exponent.
Digits scientific_digits(double v, int precision) {
    const std::string text = printed("%.*e", precision - 1, v);
    Digits d;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            d.digits += text[i];
        }
    }
    d.exponent = std::atoi(text.c_str() + i + 1);
    return d;
}

double value_of(const Digits& d) {
    const std::string text =
        d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    return read_decimal(text);
}

// The neighbour one unit of the last digit away, upwards or downwards.
Digits stepped(Digits d, bool up) {
    std::string& s = d.digits;
    int i = static_cast<int>(s.size()) - 1;
    if (up) {
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '9') {
            s[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) { // 999 -> 1000: the same number of digits, one place higher
            s.front() = '1';
            ++d.exponent;
        } else {
            ++s[static_cast<std::size_t>(i)];
        }
        return d;
    }
    while (i >= 0 && s[static_cast<std::size_t>(i)] == '0') {
        s[static_cast<std::size_t>(i--)] = '9';
    }
    --s[static_cast<std::size_t>(i)];
    if (s.front() == '0') { // 1000 -> 0999: one digit fewer, the last one 9 again
        s.erase(0, 1);
        s.push_back('9');
        --d.exponent;
    }
    return d;
}

void trim_zeros(Digits& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

Digits shortest_digits_at_power_of_two(double v) {
    for (int precision = 1; precision < 17; ++precision) {
        Digits d = scientific_digits(v, precision);
        const double back = value_of(d);
        if (back == v) {
            trim_zeros(d);
            return d;
        }
        if (precision > 1) {
            Digits other = stepped(d, back < v);
            if (value_of(other) == v) {
                trim_zeros(other);
                return other;
            }
        }
    }
    Digits d = scientific_digits(v, 17);
    trim_zeros(d);
    return d;
}

// The shortest digits that read back as the positive finite v; of several of that length, the
// nearest to v. The correctly rounded p-digit decimal is the nearest, and once it reads back so
// do all longer ones: a search over p finds the shortest. Only where the doubles' spacing
// changes (v a power of two) may the nearest fall outside v's interval while the neighbour on
// the wider side lies inside; there every length is tried with both.
// The numbers tables print have few decimals (most were rounded to them), and printf is slow,
// in WebAssembly more so. With n = round(v 10^k) below 10^15, n / 10^k is the correctly rounded
// quotient of two exact doubles, so it is what the text n e-k reads back as; the first k whose n
// gives back v is the shortest length, and no other decimal of that length does (decimals of
// at most 15 digits lie more than 4 ulps apart). Empty where that does not hold.
std::optional<Digits> few_decimals(double v) {
    constexpr double kLargest = 1e15;
    if (!(v >= 1e-6 && v < kLargest)) {
        return std::nullopt;
    }
    double power = 1; // 10^k, exact for every k tried
    for (int k = 0; k <= 21; ++k, power *= 10) {
        const double n = std::nearbyint(v * power);
        if (n >= kLargest) {
            return std::nullopt;
        }
        if (n / power == v) {
            Digits d;
            d.digits = std::to_string(static_cast<long long>(n));
            d.exponent = static_cast<int>(d.digits.size()) - 1 - k;
            trim_zeros(d);
            return d;
        }
    }
    return std::nullopt;
}

Digits shortest_digits(double v) {
    int binary_exponent = 0;
    if (std::frexp(v, &binary_exponent) == 0.5) {
        return shortest_digits_at_power_of_two(v);
    }
    if (const std::optional<Digits> d = few_decimals(v)) {
        return *d;
    }
    int low = 1;
    int high = 17; // 17 significant digits always read back
    while (low < high) {
        const int middle = (low + high) / 2;
        if (value_of(scientific_digits(v, middle)) == v) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    Digits d = scientific_digits(v, low);
    trim_zeros(d);
    return d;
}

std::string non_finite(double v) {
    if (std::isnan(v)) {
        return std::signbit(v) ? "-nan" : "nan";
    }
    return v > 0 ? "inf" : "-inf";
}

// Beyond 2^53 every double is an integer and its exact digits are as short as any other fixed
// text of that magnitude, so the fixed form writes the exact value, the nearest.
bool is_large_integer(double v) {
    return std::fabs(v) >= 9007199254740992.0;
}

std::string fixed_from(const Digits& d) {
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    if (d.exponent >= n - 1) {
        return d.digits + std::string(static_cast<std::size_t>(d.exponent - n + 1), '0');
    }
    const auto point = static_cast<std::size_t>(d.exponent) + 1;
    return d.digits.substr(0, point) + "." + d.digits.substr(point);
}

std::string scientific_from(const Digits& d) {
    std::string text(1, d.digits.front());
    if (d.digits.size() > 1) {
        text.push_back('.');
        text.append(d.digits, 1);
    }
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    return text + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

} // namespace

std::string shortest_fixed(double v) {
    if (!std::isfinite(v)) {
        return non_finite(v);
    }
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) {
        return sign + "0";
    }
    if (is_large_integer(v)) {
        return printed("%.*f", 0, v);
    }
    return sign + fixed_from(shortest_digits(std::fabs(v)));
}

std::string shortest_scientific(double v) {
    if (!std::isfinite(v)) {
        return non_finite(v);
    }
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) {
        return sign + "0e+00";
    }
    return sign + scientific_from(shortest_digits(std::fabs(v)));
}

std::string shortest_general(double v) {
    if (!std::isfinite(v)) {
        return non_finite(v);
    }
    const std::string sign = std::signbit(v) ? "-" : "";
    if (v == 0) {
        return sign + "0";
    }
    const Digits d = shortest_digits(std::fabs(v));
    const std::string fixed = fixed_from(d);
    const std::string scientific = scientific_from(d);
    if (scientific.size() < fixed.size()) {
        return sign + scientific;
    }
    return is_large_integer(v) ? printed("%.*f", 0, v) : sign + fixed;
}

std::string fixed_decimal(double v, int n) {
    if (!std::isfinite(v)) {
        return non_finite(v);
    }
    return printed("%.*f", n, v);
}

std::string scientific_decimal(double v, int n) {
    if (!std::isfinite(v)) {
        return non_finite(v);
    }
    return printed("%.*e", n, v);
}

std::string general_decimal(double v, int n) {
    if (!std::isfinite(v)) {
        return non_finite(v);
    }
    return printed("%.*g", n, v);
}

double read_decimal(std::string_view text) {
    const CLocaleScope scope;
    const std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

} // namespace thermo
