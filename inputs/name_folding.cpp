// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/name_folding.hpp"

#include "inputs/utf8_text.hpp"

#include <algorithm>
#include <iterator>

namespace inputs::names {

namespace {

// Both ends are included.
struct Range {
    char32_t first;
    char32_t last;
};

// Code points that name_key drops and first_invisible reports.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
    {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// A linear scan over the short table.
bool is_invisible(char32_t c) {
    return std::any_of(std::begin(kInvisible), std::end(kInvisible),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// The replacement may be several ASCII letters, as in "ffi".
struct Fold {
    char32_t from;
    const char* to;
};

// Compatibility forms met in names, as NFKC folds them.
constexpr Fold kCompatibility[] = {
    {0x00B2, "2"},   {0x00B3, "3"},  {0x00B9, "1"},  {0x017F, "s"},  {0x2070, "0"},
    {0x2074, "4"},   {0x2075, "5"},  {0x2076, "6"},  {0x2077, "7"},  {0x2078, "8"},
    {0x2079, "9"},   {0xFB00, "ff"}, {0xFB01, "fi"}, {0xFB02, "fl"}, {0xFB03, "ffi"},
    {0xFB04, "ffl"}, {0xFB05, "st"}, {0xFB06, "st"}, {0x2010, "-"},  {0x2011, "-"},
    {0x2012, "-"},   {0x2013, "-"},  {0x2014, "-"},  {0x2015, "-"},  {0x2212, "-"},
    {0xFE58, "-"},   {0xFE63, "-"},  {0x00A0, " "},  {0x202F, " "},  {0x205F, " "},
    {0x3000, " "},
};

// Small Cyrillic and Greek letters (capitals are folded to these first) that look like a Latin
// letter in at least one case.
constexpr Fold kConfusable[] = {
    {0x0430, "a"}, {0x0432, "b"}, {0x0435, "e"}, {0x043A, "k"}, {0x043C, "m"}, {0x043D, "h"},
    {0x043E, "o"}, {0x0440, "p"}, {0x0441, "c"}, {0x0442, "t"}, {0x0443, "y"}, {0x0445, "x"},
    {0x0455, "s"}, {0x0456, "i"}, {0x0458, "j"}, {0x04AF, "y"}, {0x04BB, "h"}, {0x04CF, "l"},
    {0x0501, "d"}, {0x051B, "q"}, {0x051D, "w"}, {0x03B1, "a"}, {0x03B2, "b"}, {0x03B5, "e"},
    {0x03B6, "z"}, {0x03B7, "h"}, {0x03B9, "i"}, {0x03BA, "k"}, {0x03BC, "m"}, {0x03BD, "n"},
    {0x03BF, "o"}, {0x03C1, "p"}, {0x03C4, "t"}, {0x03C5, "y"}, {0x03C7, "x"}, {0x0131, "i"},
    {0x0261, "g"},
};

// The first entry whose from matches wins, and nullptr means the code point is kept.
template <std::size_t N> const char* look_up(const Fold (&table)[N], char32_t c) {
    for (const Fold& fold : table) {
        if (fold.from == c) {
            return fold.to;
        }
    }
    return nullptr;
}

// A base letter and a combining mark, and the single code point they are replaced by.
struct Composition {
    char32_t base;
    char32_t mark;
    char32_t composed;
};

// A small letter followed by a combining accent, as the precomposed Latin-1 letter.
constexpr Composition kCompositions[] = {
    {'a', 0x300, 0xE0}, {'a', 0x301, 0xE1}, {'a', 0x302, 0xE2}, {'a', 0x303, 0xE3},
    {'a', 0x308, 0xE4}, {'a', 0x30A, 0xE5}, {'c', 0x327, 0xE7}, {'e', 0x300, 0xE8},
    {'e', 0x301, 0xE9}, {'e', 0x302, 0xEA}, {'e', 0x308, 0xEB}, {'i', 0x300, 0xEC},
    {'i', 0x301, 0xED}, {'i', 0x302, 0xEE}, {'i', 0x308, 0xEF}, {'n', 0x303, 0xF1},
    {'o', 0x300, 0xF2}, {'o', 0x301, 0xF3}, {'o', 0x302, 0xF4}, {'o', 0x303, 0xF5},
    {'o', 0x308, 0xF6}, {'u', 0x300, 0xF9}, {'u', 0x301, 0xFA}, {'u', 0x302, 0xFB},
    {'u', 0x308, 0xFC}, {'y', 0x301, 0xFD}, {'y', 0x308, 0xFF},
};

// 0 means the pair has no precomposed form.
char32_t composed(char32_t base, char32_t mark) {
    for (const Composition& c : kCompositions) {
        if (c.base == base && c.mark == mark) {
            return c.composed;
        }
    }
    return 0;
}

} // namespace

// Returns 0 when nothing invisible is found. U+0000 is in no range, so 0 cannot be mistaken for a
// hit.
char32_t first_invisible(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = utf8::next_code_point(text, i);
        if (is_invisible(c)) {
            return c;
        }
    }
    return 0;
}

// Upper-case hex, padded to at least four digits: 0xAD gives "U+00AD", 0xE0001 gives "U+E0001" and
// 0 gives "U+0000".
std::string code_point_text(char32_t c) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (char32_t rest = c; rest != 0 || hex.size() < 4; rest >>= 4) {
        hex.insert(hex.begin(), kDigits[rest & 0xF]);
    }
    return "U+" + hex;
}

// Folding runs in a fixed order: invisibles dropped, width and subscript forms mapped to ASCII,
// compatibility forms expanded, case lowered, look-alikes mapped, then accents composed. Two names
// match only when every one of these steps yields the same letters.
std::string name_key(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = utf8::next_code_point(text, i);
        if (is_invisible(c)) {
            continue;
        }
        // U+FF21 minus 0xFEE0 is 0x41 ('A'), which is lower-cased further down.
        if (c >= 0xFF01 && c <= 0xFF5E) { // full-width ASCII
            c -= 0xFEE0;
        }
        if (c >= 0x2080 && c <= 0x2089) { // subscript digits
            c = '0' + (c - 0x2080);
        }
        if (c >= 0x2000 && c <= 0x200A) {
            c = ' ';
        }
        // Expansions are lower-cased here and skip the look-alike and composition steps.
        if (const char* to = look_up(kCompatibility, c)) {
            for (const char ascii : std::string_view(to)) {
                letters += utf8::lower_letter(static_cast<char32_t>(ascii));
            }
            continue;
        }
        c = utf8::lower_letter(c);
        if (const char* to = look_up(kConfusable, c)) {
            c = static_cast<char32_t>(to[0]);
        }
        // A mark is joined with the letter before it: "E" then U+0301 becomes 'e' and then U+00E9.
        // A mark at the start of a name is kept as it is.
        if (!letters.empty()) {
            if (const char32_t accented = composed(letters.back(), c)) {
                letters.back() = accented;
                continue;
            }
        }
        letters += c;
    }
    // Encoded back to UTF-8 so keys compare as plain strings.
    std::string key;
    for (const char32_t c : letters) {
        key += utf8::encoded(c);
    }
    return key;
}

// Names match when their folded keys do, so full-width "Ｗater" equals "water".
bool same_name(std::string_view a, std::string_view b) {
    return name_key(a) == name_key(b);
}

} // namespace inputs::names
