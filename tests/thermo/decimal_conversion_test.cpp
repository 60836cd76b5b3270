// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/decimal_conversion.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>
#include <version>

// The standard library's floating-point to_chars, where it has one (g++'s), is the reference
// the portable conversions must match character for character.
#if defined(__cpp_lib_to_chars)
#include <charconv>
#define BREVANT_HAS_REFERENCE_TO_CHARS 1
#endif

using namespace thermo;

namespace {

// A generator of our own, so that both builds draw the same doubles.
std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double from_bits(std::uint64_t bits) {
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Powers of two and their neighbours (where the spacing of doubles changes), subnormals,
// powers of ten and their neighbours up to 1e±300 and beyond, exact ties, the values tables
// print, and random bit patterns and table-like values.
std::vector<double> table_of_doubles() {
    std::vector<double> values = {0.1 + 0.2,
                                  760,
                                  101.325,
                                  1.01325,
                                  0.9999999999999999,
                                  0.0125,
                                  0.0051794,
                                  78.15,
                                  1e23,
                                  9007199254740993.0,
                                  5e-324,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  1e300,
                                  1e-300,
                                  0.5,
                                  2.5};
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
    }
    for (int e = -323; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), 5 * p});
    }
    std::uint64_t state = 20261217;
    for (int i = 0; i < 1500; ++i) {
        const double v = from_bits(splitmix64(state));
        if (std::isfinite(v)) {
            values.push_back(v);
        }
        const double cell = static_cast<double>(splitmix64(state) % 10000000) / 1000;
        values.insert(values.end(), {cell, cell / 7});
    }
    return values;
}

#ifdef BREVANT_HAS_REFERENCE_TO_CHARS
template <class... Format> std::string reference(double v, Format... format) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, format...);
    return std::string(buffer, result.ptr);
}
#endif

} // namespace

TEST(DecimalConversion, KnownTexts) {
    struct Case {
        double v;
        std::string fixed; // "" where it is too long to write here
        std::string scientific;
        std::string general;
    };
    const Case cases[] = {
        {760, "760", "7.6e+02", "760"},
        {0.5, "0.5", "5e-01", "0.5"},
        {0.1 + 0.2, "0.30000000000000004", "3.0000000000000004e-01", "0.30000000000000004"},
        {1e-7, "0.0000001", "1e-07", "1e-07"},
        {1e308, "", "1e+308", "1e+308"},
        {5e-324, "", "5e-324", "5e-324"},
        {1e23, "99999999999999991611392", "1e+23", "1e+23"}, // fixed: the exact integer
        {9007199254740993.0, "9007199254740992", "9.007199254740992e+15", "9007199254740992"},
        {std::ldexp(1.0, 60), "1152921504606846976", "1.152921504606847e+18",
         "1152921504606846976"},
        {-0.0, "-0", "-0e+00", "-0"},
        {-2.5, "-2.5", "-2.5e+00", "-2.5"},
        {INFINITY, "inf", "inf", "inf"},
    };
    for (const Case& c : cases) {
        if (!c.fixed.empty()) {
            EXPECT_EQ(shortest_fixed(c.v), c.fixed) << c.scientific;
        }
        EXPECT_EQ(shortest_scientific(c.v), c.scientific);
        EXPECT_EQ(shortest_general(c.v), c.general) << c.scientific;
    }
    EXPECT_EQ(fixed_decimal(0.0125, 3), "0.013"); // the binary value is a little above 0.0125
    EXPECT_EQ(fixed_decimal(2.5, 0), "2");
    EXPECT_EQ(fixed_decimal(-1e-9, 3), "-0.000");
    EXPECT_EQ(scientific_decimal(999999.7, 5), "1.00000e+06");
    EXPECT_EQ(general_decimal(1e308, 6), "1e+308");
    EXPECT_EQ(read_decimal("0.30000000000000004"), 0.1 + 0.2);
    EXPECT_EQ(read_decimal("2.4703282292062328e-324"), 5e-324); // just above the halfway point
}

// Every double reads back from its digits and from where the fixed form puts the point, on both
// builds (the general form is one of the two).
TEST(DecimalConversion, EveryFormReadsBackAsTheSameDouble) {
    for (const double v : table_of_doubles()) {
        EXPECT_EQ(read_decimal(shortest_fixed(v)), v) << shortest_scientific(v);
        EXPECT_EQ(read_decimal(shortest_scientific(v)), v) << shortest_scientific(v);
    }
}

#ifdef BREVANT_HAS_REFERENCE_TO_CHARS
TEST(DecimalConversion, SameCharactersAsTheStandardLibrary) {
    for (const double v : table_of_doubles()) {
        for (const double w : {v, -v}) {
            ASSERT_EQ(shortest_fixed(w), reference(w, std::chars_format::fixed));
            ASSERT_EQ(shortest_scientific(w), reference(w, std::chars_format::scientific));
            ASSERT_EQ(shortest_general(w), reference(w));
        }
    }
    std::uint64_t state = 7;
    for (int i = 0; i < 2000; ++i) {
        const double v = static_cast<double>(splitmix64(state) % 100000000) / 4096;
        const int n = static_cast<int>(splitmix64(state) % 18);
        ASSERT_EQ(fixed_decimal(v, n), reference(v, std::chars_format::fixed, n)) << v << " " << n;
        const std::string text = shortest_scientific(v);
        double parsed = 0;
        std::from_chars(text.data(), text.data() + text.size(), parsed);
        ASSERT_EQ(read_decimal(text), parsed) << text;
    }
}
#endif
