// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/numbers.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

TEST(Numbers, RoundingByScalingAndAsDecimal) {
    struct Case {
        double v;
        int n;
        double scaled, decimal;
    };
    const Case cases[] = {
        {1.01325, 3, 1.013, 1.013}, {0.0125, 3, 0.012, 0.013}, {0.0005, 3, 0.0, 0.001},
        {0.0025, 3, 0.002, 0.003},  {2.5, 0, 2.0, 2.0},        {3.5, 0, 4.0, 4.0},
        {-1e-16, 3, 0.0, 0.0},      {760, 3, 760.0, 760.0},    {79.9785, 2, 79.98, 79.98},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(round_scaled(c.v, c.n), c.scaled) << c.v;
        EXPECT_EQ(round_decimal(c.v, c.n), c.decimal) << c.v;
        // -1e-16 must round to +0.0, and because −0.0 compares equal to 0, only signbit can tell
        // them apart.
        EXPECT_FALSE(std::signbit(round_scaled(c.v, c.n)) && round_scaled(c.v, c.n) == 0) << c.v;
        EXPECT_FALSE(std::signbit(round_decimal(c.v, c.n)) && round_decimal(c.v, c.n) == 0) << c.v;
    }
}

// shortest_text gives the fewest digits that read back to the same double, as 0.1 + 0.2 shows.
// title_text always keeps a decimal point, and both print −0.0 as a plain zero.
TEST(Numbers, Texts) {
    struct Case {
        double v;
        const char* shortest;
        const char* title;
    };
    const Case cases[] = {{760, "760", "760.0"},
                          {0.5, "0.5", "0.5"},
                          {10000000, "10000000", "10000000.0"},
                          {1.013, "1.013", "1.013"},
                          {101.325, "101.325", "101.325"},
                          {-0.0, "0", "0.0"},
                          {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"}};
    for (const Case& c : cases) {
        EXPECT_EQ(shortest_text(c.v), c.shortest);
        EXPECT_EQ(title_text(c.v), c.title);
    }
    // 78.25 is exact in binary, so this tie at one decimal goes to the even 78.2.
    EXPECT_EQ(fixed_text(78.25, 1), "78.2");
    EXPECT_EQ(fixed_text(0.5, 2), "0.50");
    // A negative value that rounds to zero loses its sign, while -0.5 keeps it.
    EXPECT_EQ(fixed_text(-1e-9, 3), "0.000");
    EXPECT_EQ(fixed_text(-0.5, 1), "-0.5");
}

// One rule for every temperature and pressure in a message: 6 significant digits at most,
// trailing zeros trimmed.
TEST(Numbers, MessageNumbers) {
    // 999999.7 at 6 significant digits carries into 1000000, and 10000000 is still written in
    // full. Among these cases only 1e308 takes exponent form.
    const std::pair<double, const char*> cases[] = {{240.75, "240.75"},
                                                    {243.10000000000002, "243.1"},
                                                    {-233.076427486302, "-233.076"},
                                                    {760, "760"},
                                                    {10000000, "10000000"},
                                                    {183.6123456, "183.612"},
                                                    {999999.7, "1000000"},
                                                    {0.0001234567, "0.000123457"},
                                                    {-0.0, "0"},
                                                    {0, "0"},
                                                    {-114, "-114"},
                                                    {1e308, "1e+308"}};
    for (const auto& [v, text] : cases) {
        EXPECT_EQ(message_number(v), text) << v;
    }
}

// parse_decimal trims surrounding whitespace and accepts an optional sign, a leading or trailing
// dot and an exponent.
TEST(Numbers, DecimalGrammar) {
    const std::pair<const char*, double> numbers[] = {
        {"760", 760},  {"-5", -5},     {"0.5", 0.5}, {".5", 0.5},    {"5.", 5},
        {"1e3", 1000}, {"2E-4", 2e-4}, {"+3", 3},    {" 760 ", 760}, {"\t1.5\n", 1.5}};
    for (const auto& [text, value] : numbers) {
        const auto parsed = parse_decimal(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
    // Rejected: empty or blank text, words such as inf and nan, digit grouping, hex, a dangling
    // exponent or sign, a bare dot, extra dots, a trailing sign and non-ASCII digits.
    for (const char* text : {"", " ", "abc", "inf", "nan", "-inf", "1,000", "1 000", "0x10", "1e",
                             "e3", ".", "-", "1.2.3", "5-", "1e3.5", "١٢"}) {
        EXPECT_FALSE(parse_decimal(text).has_value()) << text;
    }
    // Overflow is not a refusal: 1e400 parses to infinity.
    EXPECT_TRUE(std::isinf(*parse_decimal("1e400")));
}

// limit_text rounds in the given direction to 6 significant digits, and to at most max_decimals
// places unless that is -1. 4575000.9 keeps 4575000|.9, so Down gives 4575000 and Up gives
// 4575010. With 3 places, 1.30301e-6 goes Up to 0.001 and Down to 0, and 3.2e40 is written in
// full.
TEST(Numbers, LimitTexts) {
    struct Case {
        double v;
        Rounding rounding;
        int max_decimals;
        const char* text;
    };
    const Case cases[] = {
        {22642.353, Rounding::Down, -1, "22642.3"},
        {22642.353, Rounding::Up, -1, "22642.4"},
        {22642.353, Rounding::Down, 0, "22642"},
        {4575000.9, Rounding::Down, 3, "4575000"},
        {4575000.9, Rounding::Up, 3, "4575010"},
        {1.30301e-6, Rounding::Up, -1, "0.00000130301"},
        {1.303012e-6, Rounding::Up, -1, "0.00000130302"},
        {1.30301e-6, Rounding::Up, 3, "0.001"},
        {1.30301e-6, Rounding::Down, 3, "0"},
        {999999.5, Rounding::Up, -1, "1000000"},
        {760, Rounding::Up, -1, "760"},
        {INFINITY, Rounding::Down, -1, "inf"},
        {3.2e40, Rounding::Down, -1, "32000000000000000000000000000000000000000"},
        {0, Rounding::Up, -1, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(limit_text(c.v, c.rounding, c.max_decimals), c.text) << c.v;
    }
    // entered_text keeps the exponent for 1e308 but writes 0.000001 and 10000000 in fixed form.
    EXPECT_EQ(entered_text(1e308), "1e+308");
    EXPECT_EQ(entered_text(0.000001), "0.000001");
    EXPECT_EQ(entered_text(10000000), "10000000");
}
