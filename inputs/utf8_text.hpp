// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 text as the readers of input files need it: checked, trimmed, counted and cut in
// characters (code points), and made safe to quote in a one-line message.
namespace inputs::utf8 {

// Strict UTF-8: no overlong forms, no encoded surrogates, nothing above U+10FFFF.
bool is_valid(std::string_view text);

// The text without white space at either end: ASCII white space and Unicode's space
// separators (U+00A0 no-break space, U+2003 em space, ...), as a spreadsheet's cell may hold.
std::string_view trimmed(std::string_view text);

bool starts_with_bom(std::string_view text);
std::string_view without_bom(std::string_view text);

// The number of characters (code points) of valid UTF-8.
std::size_t length(std::string_view text);

// The first `characters` characters, or the whole text when it is no longer.
std::string_view left(std::string_view text, std::size_t characters);

// A cell, name or header as a refusal quotes it: its first kQuotedLimit characters and "..." when
// it is longer, so that a cell of megabytes gives a sentence of a line.
inline constexpr std::size_t kQuotedLimit = 80;
std::string quoted_part(std::string_view text);

// ASCII letters in lower case; every other byte as it is.
std::string ascii_lower(std::string_view text);

// Whether two texts are the same letters, upper and lower case alike: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic capitals match their small letters ("Äther" and "äther").
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Control characters (U+0000-U+001F, U+007F-U+009F) and the characters that reverse the
// direction of the text around them (U+202A-U+202E, U+2066-U+2069).
bool has_control_character(std::string_view text);
bool has_direction_control(std::string_view text);

// The code point that starts at `i` of valid UTF-8; `i` moves past it.
char32_t next_code_point(std::string_view text, std::size_t& i);

// The small letter of a capital (the letters equal_ignoring_case folds), else `c` itself.
char32_t lower_letter(char32_t c);

// `c` written as UTF-8.
std::string encoded(char32_t c);

// The text as a JSON string writes it, without the quotes: quotation mark, backslash and
// control characters escaped (\n, \u001b), everything else as it is. With
// `escape_direction_controls` those are escaped too (\u202e), for a message that must read in
// one direction.
std::string json_escaped(std::string_view text, bool escape_direction_controls = false);

} // namespace inputs::utf8
