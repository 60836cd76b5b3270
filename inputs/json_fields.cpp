// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/json_fields.hpp"

#include "inputs/name_folding.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace inputs {

namespace {

// Reads the members of a parsed JSON object one by one, checks each one's type and range, and
// throws a FieldRefusal whose text begins with the member's dotted path. A JsonFields holds a
// reference to the object and the path that leads to it. object() returns a new JsonFields for a
// nested object, with the path extended through field(), so a refusal deep in a file still names
// the whole route. Every reader goes through value(), which refuses a missing key, and quotes what
// it found through found_text(), which cuts strings and other non-numbers to kFoundLimit
// characters.
constexpr std::size_t kFoundLimit = 40;
// A misspelt member's name is quoted, but a name of thousands of characters is no help.
constexpr std::size_t kKeyLimit = 80;

// utf8::left keeps at most `characters` characters. If the kept view is shorter in bytes than the
// text, something was dropped and "..." marks the cut; otherwise the text comes back whole, with
// no dots. For example, a 100-character text with a limit of 40 becomes its first 40 characters
// plus "...".
std::string cut(const std::string& text, std::size_t characters) {
    const std::string_view kept = utf8::left(text, characters);
    return kept.size() < text.size() ? std::string(kept) + "..." : text;
}

// The match is exact and case-sensitive, so "Name" is not listed when `keys` holds "name".
bool listed(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

// Numbers are never cut: a refusal from positive() shows the double exactly as
// thermo::entered_text writes it.
std::string found_text(double value) {
    return thermo::entered_text(value);
}

// A number goes straight to the double overload and skips the cut. For a string, the cut also
// counts the added quotes, so a long string loses its closing quote and ends in "..." instead.
std::string found_text(const nlohmann::json& value) {
    if (value.is_number()) {
        return found_text(value.get<double>());
    }
    std::string text;
    if (value.is_string()) {
        text = '"' + utf8::json_escaped(value.get_ref<const std::string&>(), true) + '"';
    } else {
        text = value.dump(); // objects, arrays, true, false and null as compact JSON
    }
    return cut(text, kFoundLimit);
}

// Only a reference to `object` is kept, so this JsonFields, and any made from it by object(), must
// not outlive the json it reads.
JsonFields::JsonFields(const nlohmann::json& object, std::string path)
    : object_(object), path_(std::move(path)) {}

// An empty path means the top level: field("name") gives "name", while with the path
// "components[0]" it gives "components[0].name".
std::string JsonFields::field(const std::string& key) const {
    return path_.empty() ? key : path_ + "." + key;
}

// Every refusal leaves through this throw; being [[noreturn]] lets value() and the typed readers
// go on as if the check passed.
void JsonFields::refuse(const std::string& key, const std::string& problem) const {
    throw FieldRefusal{field(key) + ": " + problem};
}

// There are two passes. Unknown members are refused first, in the object's own order, and then
// missing required keys, in the order `keys` lists them, so a file with both problems reports the
// unknown member. A key in `optional` is allowed but never required.
void JsonFields::expect(const std::vector<std::string>& keys,
                        const std::vector<std::string>& optional,
                        const std::string& document) const {
    for (const auto& [key, value] : object_.items()) {
        if (!listed(keys, key) && !listed(optional, key)) {
            // The unknown name is escaped and cut to kKeyLimit before it becomes the "key", so the
            // path in the refusal carries the cut name.
            refuse(cut(utf8::json_escaped(key, true), kKeyLimit),
                   "this field is not part of " + document);
        }
    }
    for (const std::string& key : keys) {
        if (!object_.contains(key)) {
            refuse(key, "this field is missing");
        }
    }
}

// For a missing key, refuse() throws before `*found` could dereference end().
const nlohmann::json& JsonFields::value(const std::string& key) const {
    const auto found = object_.find(key);
    if (found == object_.end()) {
        refuse(key, "this field is missing");
    }
    return *found;
}

// The type is checked first, so the string "3" is refused as not a number and quoted with its
// quotation marks.
double JsonFields::number(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_number()) {
        refuse(key, "a number is needed, found " + found_text(v));
    }
    // The reader refuses numbers beyond a double; checked all the same.
    if (!std::isfinite(v.get<double>())) {
        refuse(key, "a finite number is needed, found " + found_text(v));
    }
    return v.get<double>();
}

// Zero and negative values are refused; NaN cannot arrive here because number() has already
// refused it. A value of -3 gives "...: a positive number is needed, found -3".
double JsonFields::positive(const std::string& key) const {
    const double v = number(key);
    if (!(v > 0)) {
        refuse(key, "a positive number is needed, found " + found_text(v));
    }
    return v;
}

std::optional<double> JsonFields::optional_number(const std::string& key) const {
    // Only an absent key gives no value. A key that is present but holds null or a text is
    // refused, not treated as absent.
    return object_.contains(key) ? std::optional<double>(number(key)) : std::nullopt;
}

std::string JsonFields::text(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_string()) {
        refuse(key, "a text in quotes is needed, found " + found_text(v));
    }
    return v.get<std::string>();
}

// The checks run in a fixed order and the first failure throws. So "   " is reported as empty
// rather than as having spaces, and an over-long name with a line break is reported for its
// length.
std::string JsonFields::name(const std::string& key, std::size_t max_length) const {
    const std::string text = this->text(key);
    if (utf8::trimmed(text).empty()) {
        refuse(key, "a name is needed, found an empty text");
    }
    if (text != utf8::trimmed(text)) {
        refuse(key, "a name may not begin or end with spaces");
    }
    if (const std::size_t length = utf8::length(text); length > max_length) {
        refuse(key, "a name of at most " + std::to_string(max_length) +
                        " characters is needed, found " + std::to_string(length));
    }
    if (utf8::has_control_character(text)) {
        refuse(key, "a name may not hold control characters such as line breaks");
    }
    if (utf8::has_direction_control(text)) {
        refuse(key, "a name may not hold control characters that reverse the direction of text "
                    "(U+202A to U+202E, U+2066 to U+2069)");
    }
    // Shows nothing, yet makes "Water" another name than Water.
    if (const char32_t invisible = names::first_invisible(text)) {
        refuse(key, "a name may not hold invisible characters or marks that set the direction "
                    "of text, found " +
                        names::code_point_text(invisible));
    }
    return text;
}

// The returned reader points into the same json tree. With the key "antoine" under
// "components[0]", its path becomes "components[0].antoine".
JsonFields JsonFields::object(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_object()) {
        refuse(key, "an object in braces { } is needed, found " + found_text(v));
    }
    return JsonFields(v, field(key));
}

// The elements are returned unwrapped; a caller that reads one element as an object builds its
// JsonFields with that element's own path.
const nlohmann::json& JsonFields::array(const std::string& key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_array()) {
        refuse(key, "a list in brackets [ ] is needed, found " + found_text(v));
    }
    return v;
}

} // namespace inputs
