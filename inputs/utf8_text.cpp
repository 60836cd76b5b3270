// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/utf8_text.hpp"

#include <cstdint>

namespace inputs::utf8 {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// A byte of the form 10xxxxxx only continues a multi-byte character; every other byte starts one.
bool is_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The code point that starts at `i` of valid UTF-8, and the index after it.
char32_t decode(std::string_view text, std::size_t& i) {
    // The caller must pass valid UTF-8: nothing here checks continuation bytes, and a sequence cut
    // short by the end of the text stops early and yields a partial code point.
    const auto c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80) {
        return c;
    }
    // The lead byte gives the count of continuation bytes, and the mask below keeps its payload
    // bits. For example, "é" is C3 A9: more is 1, code starts as 0x03, then becomes (0x03 << 6) |
    // 0x29 = 0xE9.
    const int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    char32_t code = c & (0x3F >> more);
    for (int k = 0; k < more && i < text.size(); ++k) {
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return code;
}

bool is_space(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool is_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool is_direction_control(char32_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The small letter of a capital in the scripts a component's name is likely written in.
char32_t small_letter(char32_t c) {
    // These ranges map capital to small by adding 32: ASCII A-Z, Latin-1 À-Þ except × (0xD7),
    // Greek Α-Ϋ except 0x3A2, and Cyrillic А-Я.
    const bool shifted_by_32 = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
                               (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
                               (c >= 0x410 && c <= 0x42F);
    if (shifted_by_32) {
        return c + 32;
    }
    // Cyrillic Ѐ-Џ (0x400-0x40F) sit 80 below their small letters ѐ-џ (0x450-0x45F).
    if (c >= 0x400 && c <= 0x40F) {
        return c + 80;
    }
    // In Latin Extended-A, capitals and small letters alternate. In these two ranges the capital
    // is the even code, in the next two the odd one: Ā 0x100 becomes 0x101, Ĺ 0x139 becomes 0x13A.
    const bool even_capital = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool odd_capital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((even_capital && c % 2 == 0) || (odd_capital && c % 2 == 1)) {
        return c + 1;
    }
    return c;
}

template <typename Test> bool any_of(std::string_view text, Test test) {
    for (std::size_t i = 0; i < text.size();) {
        if (test(decode(text, i))) {
            return true;
        }
    }
    return false;
}

std::string hex4(char32_t c) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        text += kDigits[(c >> shift) & 0xF];
    }
    return text;
}

} // namespace

bool is_valid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte fixes the sequence length. C0, C1 and F5-FF are refused here, which rules
        // out overlong 2-byte forms and anything past F4 before decoding.
        const std::size_t n = c < 0x80                 ? 1
                              : c >= 0xC2 && c <= 0xDF ? 2
                              : c >= 0xE0 && c <= 0xEF ? 3
                              : c >= 0xF0 && c <= 0xF4 ? 4
                                                       : 0;
        // A sequence that would run past the end is refused before decode reads it.
        if (n == 0 || i + n > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            if (!is_continuation(static_cast<unsigned char>(text[i + k]))) {
                return false;
            }
        }
        std::size_t at = i;
        const char32_t code = decode(text, at);
        // Overlong 3- and 4-byte forms show up only after decoding, as a code point that would fit
        // in fewer bytes.
        const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return false;
        }
        i += n;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // begin moves past each leading space character in turn, so it always sits on a character
    // boundary. In text of nothing but spaces it reaches end, and the loop below does nothing.
    for (std::size_t i = 0; i < end;) {
        if (!is_space(decode(text, i))) {
            break;
        }
        begin = i;
    }
    while (end > begin) {
        // Steps back over continuation bytes to the start of the last character, so a multi-byte
        // space such as U+3000 is removed whole.
        std::size_t start = end - 1;
        while (start > begin && is_continuation(static_cast<unsigned char>(text[start]))) {
            --start;
        }
        std::size_t at = start;
        if (!is_space(decode(text, at))) {
            break;
        }
        end = start;
    }
    return text.substr(begin, end - begin);
}

bool starts_with_bom(std::string_view text) {
    return text.substr(0, kBom.size()) == kBom;
}

std::string_view without_bom(std::string_view text) {
    return starts_with_bom(text) ? text.substr(kBom.size()) : text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Counts lead bytes only, so each code point of valid UTF-8 counts once whatever its byte
        // length.
        count += is_continuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return count;
}

std::string_view left(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls at the lead byte of character number characters + 1. For left("Äther", 2)
        // that is 'h' at byte 3, giving "Ät"; with 0 characters the result is empty.
        if (!is_continuation(static_cast<unsigned char>(text[i])) && count++ == characters) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::string quoted_part(std::string_view text) {
    const std::string_view kept = left(text, kQuotedLimit);
    // "..." is added only when left actually cut something off.
    return kept.size() < text.size() ? std::string(kept) + "..." : std::string(text);
}

std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Both texts are decoded side by side, one code point each per step. Texts of different lengths
// fail the final check because one index has not reached its end.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (small_letter(decode(a, i)) != small_letter(decode(b, j))) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

char32_t next_code_point(std::string_view text, std::size_t& i) {
    return decode(text, i);
}

char32_t lower_letter(char32_t c) {
    return small_letter(c);
}

std::string encoded(char32_t c) {
    std::string text;
    if (c < 0x80) {
        // One to four bytes, by the range of c. For example, 0xE9 becomes C3 A9: 0xC0 | 0x03, then
        // 0x80 | 0x29.
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

bool has_control_character(std::string_view text) {
    return any_of(text, is_control);
}

bool has_direction_control(std::string_view text) {
    return any_of(text, is_direction_control);
}

std::string json_escaped(std::string_view text, bool escape_direction_controls) {
    std::string escaped;
    escaped.reserve(text.size());
    // start keeps the first byte of the character, so characters needing no escape are copied as
    // their original bytes.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = decode(text, i);
        switch (c) {
        case '"':
            escaped += "\\\"";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        case '\b':
            escaped += "\\b";
            break;
        case '\f':
            escaped += "\\f";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            if (c < 0x20 || (escape_direction_controls && is_direction_control(c))) {
                escaped += hex4(c);
            } else {
                escaped += text.substr(start, i - start);
            }
        }
    }
    return escaped;
}

} // namespace inputs::utf8
