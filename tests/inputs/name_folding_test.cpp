// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/name_folding.hpp"

#include <gtest/gtest.h>

using namespace inputs::names;

TEST(NameFolding, NamesThatLookAlikeAreOneName) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Water", "water", true},
        {"Water", "W\u0430ter", true},                      // Cyrillic а
        {"Water", "\u0412\u0430\u0442\u0435\u0440", false}, // "Ватер": в, т are no w, a
        {"Toluene", "\u0422\u03BF\u013Auene", false},       // ĺ is an accented l
        {"Toluene", "\u0422\u03BFluene", true},             // Cyrillic Т, Greek ο
        {"METHANOL", "\u039C\u0395\u03A4\u0397\u0391\u039D\u039FL", true}, // Greek capitals
        {"Water", "Wa\u200Bter", true},                    // dropped, and refused elsewhere
        {"Water", "\uFF37\uFF41\uFF54\uFF45\uFF52", true}, // full-width
        {"Benzene", "Ben\u200Dzene", true},
        {"Difluoro", "Di\uFB02uoro", true},      // ﬂ ligature
        {"Äthanol", "A\u0308thanol", true},      // composed and decomposed
        {"äthanol", "Athanol", false},           // an accent is not nothing
        {"CO2", "CO\u2082", true},               // subscript digit
        {"2-Propanol", "2\u2010Propanol", true}, // hyphen
        {"1-Propanol", "l-Propanol", false},     // digits stay digits
        {"Ethanol", "Ethanol ", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(same_name(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

TEST(NameFolding, InvisibleCharactersAreFoundAndNamed) {
    struct Case {
        const char* text;
        char32_t found;
        const char* named;
    };
    const Case cases[] = {
        {"Water", 0, ""},
        {"Wa\u200Bter", 0x200B, "U+200B"},
        {"Water\u200E", 0x200E, "U+200E"},
        {"\u200FWater", 0x200F, "U+200F"},
        {"Wa\u061Cter", 0x061C, "U+061C"},
        {"Wa\uFEFFter", 0xFEFF, "U+FEFF"},
        {"Wa\u00ADter", 0x00AD, "U+00AD"},
        {"Wa\u2066ter", 0x2066, "U+2066"},
        {"Wa\U000E0041ter", 0xE0041, "U+E0041"},
        {"Äther Вода Ωmega", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(first_invisible(c.text), c.found) << c.text;
        if (c.found != 0) {
            EXPECT_EQ(code_point_text(c.found), c.named);
        }
    }
}
