// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The UTF-8 helpers every reader relies on: what counts as valid text, as a space, as one
// character and as the same letter.
#include "inputs/utf8_text.hpp"

#include <gtest/gtest.h>

using namespace inputs;

TEST(Utf8Text, Validity) {
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"T/°C ½ € 𝛼", true},
        {"\xEF\xBF\xBE", true},         // U+FFFE: a noncharacter, still text
        {"\xFF", false},                // never in UTF-8
        {"\xC3", false},                // cut short
        {"\xC0\xAF", false},            // overlong "/"
        {"\xE0\x80\xAF", false},        // overlong "/"
        {"\xED\xA0\x80", false},        // an encoded surrogate
        {"\xF4\x90\x80\x80", false},    // above U+10FFFF
        {"a\xE2\x82", false},           // a character cut at the end
        {std::string("a\0b", 3), true}, // NUL is text; the table reader refuses it itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::is_valid(c.text), c.valid) << c.text;
    }
}

TEST(Utf8Text, TrimCountCutAndCompare) {
    EXPECT_EQ(utf8::trimmed(" \t\u00A0x 1\u2003\r\n"), "x 1");
    EXPECT_EQ(utf8::trimmed("\u3000"), "");
    EXPECT_EQ(utf8::trimmed("é"), "é"); // a continuation byte is no space
    EXPECT_EQ(utf8::length("Äther°C"), 7u);
    EXPECT_EQ(utf8::left("Äther°C", 6), "Äther°");
    EXPECT_EQ(utf8::left("abc", 5), "abc");
    EXPECT_TRUE(utf8::equal_ignoring_case("ÄTHER Ωmega ĄŁ Вода", "äther ωMEGA ął вода"));
    EXPECT_FALSE(utf8::equal_ignoring_case("Benzene", "Benzen"));
    EXPECT_FALSE(utf8::equal_ignoring_case("a×", "a÷")); // × is no capital of ÷
}

TEST(Utf8Text, ControlsAndEscapes) {
    EXPECT_TRUE(utf8::has_control_character("a\x7F"));
    EXPECT_TRUE(utf8::has_control_character("a\u0085"));
    EXPECT_FALSE(utf8::has_control_character("a\u202E"));
    for (const char* reversing : {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066",
                                  "\u2067", "\u2068", "\u2069"}) {
        EXPECT_TRUE(utf8::has_direction_control(std::string("x") + reversing + "y"));
    }
    EXPECT_FALSE(utf8::has_direction_control("\u200F\u2065\u206A")); // neighbours, not controls
    EXPECT_EQ(utf8::json_escaped("\"\\/\b\f\n\r\t\x01\x1F\x7F\u2028\u202E"),
              "\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7F\u2028\u202E");
    EXPECT_EQ(utf8::json_escaped("a\u202Eb\u2066", true), "a\\u202eb\\u2066");
}
