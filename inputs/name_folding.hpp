// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>
#include <string_view>

// Names that look alike: a component file must not name a different component "Water" through
// a zero-width space, a right-to-left mark or a Cyrillic "а". Small tables for the characters
// met in names; no full Unicode database (the core has no ICU).
namespace inputs::names {

// The first character of valid UTF-8 that shows nothing or sets the direction of the text
// around it (zero-width spaces and joiners, U+200E/U+200F/U+061C marks, the embedding and
// isolate controls, a byte order mark, soft hyphen, variation selectors, tags), or 0 when
// there is none.
char32_t first_invisible(std::string_view text);

// "U+200E": a character as a message names it.
std::string code_point_text(char32_t c);

// What two names are compared by: compatibility forms folded (full-width letters, ligatures,
// super- and subscript digits, odd spaces and dashes), a letter and its combining accent taken
// as the accented letter, case folded, Cyrillic and Greek letters that look Latin taken as
// Latin, invisible characters dropped. Digits stay digits: "1-Propanol" is not "l-Propanol".
std::string name_key(std::string_view text);

bool same_name(std::string_view a, std::string_view b);

} // namespace inputs::names
