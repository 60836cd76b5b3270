// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_options.hpp"

#include "cli/output_format.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/view_inputs.hpp"

#include <cmath>

namespace cli {

namespace {

// Quotes each item and separates them with ", ": {"a", "b"} gives "a", "b" with the quotes kept,
// and an empty list gives an empty string.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "\"" : ", \"") + item + "\"";
    }
    return text;
}

// The keys of thermo::system_dict in its iteration order, rebuilt on each call; these are the only
// values system_key accepts.
std::vector<std::string> system_keys() {
    std::vector<std::string> keys;
    for (const auto& entry : thermo::system_dict) {
        keys.push_back(entry.first);
    }
    return keys;
}

// echoed counts this limit in characters, bytes_echoed in bytes.
constexpr std::size_t kEchoLimit = 80;

// \n, \r and \t get their short forms. Any other byte becomes \x and two lowercase hex digits,
// high nibble first: 0x1b gives "\x1b" and 0xc3 gives "\xc3".
std::string escaped(unsigned char c) {
    switch (c) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    static const char* const digits = "0123456789abcdef";
    return std::string("\\x") + digits[c >> 4] + digits[c & 15];
}

// The C0 controls and DEL; bytes from 0x80 up are not counted, so one_line leaves UTF-8 sequences
// intact.
bool is_control(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The length of the UTF-8 sequence starting at `text[i]`, or 0 when it is not valid UTF-8
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF).
std::size_t utf8_sequence(const std::string& text, std::size_t i) {
    // Leads 0x80–0xC1 get length 0: these are continuation bytes and the overlong two-byte leads.
    // Leads over 0xF4, and sequences running past the end, are refused before any byte beyond the
    // end is read. After that only the second byte needs a range check: after E0 it must be at
    // least 0xA0, after F0 at least 0x90, after ED below 0xA0 (surrogates), and after F4 below
    // 0x90. "\xE2\x82\xAC" gives 3; "\xED\xA0\x80" gives 0.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const unsigned char second = byte(i + 1);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool surrogate_or_beyond =
        (lead == 0xED && second >= 0xA0) || (lead == 0xF4 && second >= 0x90);
    return overlong || surrogate_or_beyond ? 0 : length;
}

// A value that is not UTF-8 as a message may quote it: every byte outside ASCII escaped.
std::string bytes_echoed(const std::string& value) {
    // Cuts at 80 bytes, not characters, since the value may not split into characters. Every byte
    // from 0x80 and every control byte is escaped, so the result is plain ASCII.
    std::string text;
    for (const char c : value.substr(0, kEchoLimit)) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte >= 0x80 || is_control(byte) ? escaped(byte) : std::string(1, c);
    }
    return value.size() > kEchoLimit ? text + "..." : text;
}

} // namespace

std::string option_or(const std::map<std::string, std::string>& options, const std::string& name,
                      const std::string& fallback) {
    const auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

// The default is checked against the choices like a given value, so omitted_text("unit") must be
// one of choices_of("unit"), or every command given without --unit is refused.
std::string unit_option(const std::map<std::string, std::string>& options) {
    return one_of("unit", "unit", option_or(options, "unit", thermo::omitted_text("unit")),
                  thermo::choices_of("unit"));
}

std::string format_option(const std::map<std::string, std::string>& options) {
    return one_of("format", "format", option_or(options, "format", "table"), kFormats);
}

std::string path_option(const std::string& option, const std::string& text) {
    if (text.empty()) {
        // The refusal's field is the option without its "--": "--data" is reported as "data".
        throw BadInput(option.starts_with("--") ? option.substr(2) : option,
                       option + " needs a file");
    }
    // Its bytes were checked as UTF-8 with every option value (parse_options).
    return text;
}

// An empty string counts as valid; the loop stops and returns false at the first invalid sequence.
bool valid_utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_sequence(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// Has no length limit, and bytes from 0x80 pass through unchanged; a tab becomes the two
// characters \t.
std::string one_line(const std::string& text) {
    std::string line;
    for (const char c : text) {
        line += is_control(static_cast<unsigned char>(c)) ? escaped(static_cast<unsigned char>(c))
                                                          : std::string(1, c);
    }
    return line;
}

std::string echoed(const std::string& value) {
    std::string cut;
    std::size_t characters = 0;
    // A character is counted at each byte that is not a continuation byte, so the cut falls before
    // a lead byte and never inside a multi-byte character. A value of exactly 80 characters comes
    // back whole; at the 81st, the first 80 are returned with "..." appended. Escaping happens
    // after the cut, so escapes do not count toward the limit.
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto c = static_cast<unsigned char>(value[i]);
        const bool starts_character = (c & 0xC0) != 0x80; // not a UTF-8 continuation byte
        if (starts_character && ++characters > kEchoLimit) {
            return one_line(cut) + "...";
        }
        cut += value[i];
    }
    return one_line(cut);
}

std::map<std::string, std::string> parse_options(const std::vector<std::string>& args,
                                                 const std::vector<std::string>& allowed) {
    std::map<std::string, std::string> options;
    // Arguments are read in pairs. The even index names the option, and the next one is its value
    // whatever it looks like, so "--pressure --unit" sets pressure to "--unit".
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        bool known = false;
        for (const std::string& option : allowed) {
            known = known || name == "--" + option;
        }
        if (!known) {
            throw BadInput(
                "", "unknown option \"" + echoed(name) + "\"; valid options: --" + [&] {
                    std::string list;
                    for (const std::string& option : allowed) {
                        list += (list.empty() ? "" : ", --") + option;
                    }
                    return list;
                }());
        }
        const std::string option = name.substr(2); // known, so "--" and the option's name
        if (i + 1 >= args.size()) {
            throw BadInput(option, "option " + name + " needs a value");
        }
        // Values are bytes from the command line; a path decoded lossily could name another
        // folder than the one meant, so text that is not UTF-8 is refused, whatever the option.
        if (!valid_utf8(args[i + 1])) {
            // The refusal quotes the value through bytes_echoed, since echoed and one_line would
            // pass its invalid bytes through unescaped.
            throw BadInput(option, "the value of option " + name + " (\"" +
                                       bytes_echoed(args[i + 1]) +
                                       "\") is not valid UTF-8; give paths and names in UTF-8");
        }
        // Two compounds make a library mixture: the second --compound is kept as "compound2".
        if (name == "--compound" && options.contains("compound") &&
            options.emplace("compound2", args[i + 1]).second) {
            // A second --compound is stored as compound2. A third finds compound2 taken and falls
            // through to the emplace below, which finds compound taken too and refuses it as given
            // more than once.
            continue;
        }
        if (!options.emplace(option, args[i + 1]).second) {
            throw BadInput(option, "option " + name + " is given more than once");
        }
    }
    return options;
}

std::string require(const std::map<std::string, std::string>& options, const std::string& name) {
    const auto it = options.find(name);
    if (it == options.end()) {
        throw BadInput(name, "missing option --" + name);
    }
    return it->second;
}

std::string system_key(const std::string& text) {
    return one_of("system", "system", text, system_keys());
}

std::string one_of(const std::string& option, const std::string& what, const std::string& text,
                   const std::vector<std::string>& choices) {
    // Matching is exact and case-sensitive, and the given text itself is returned.
    for (const std::string& choice : choices) {
        if (choice == text) {
            return text;
        }
    }
    throw BadInput(option, "unknown " + what + " \"" + echoed(text) +
                               "\"; valid choices: " + joined(choices));
}

double positive_pressure(const std::string& text, const std::string& option) {
    const auto value = thermo::parse_decimal(text);
    // An empty result from parse_decimal, NaN, the infinities and any value at or below 0 are all
    // refused with the same sentence.
    if (!value || !std::isfinite(*value) || *value <= 0) {
        throw BadInput(option, "pressure \"" + echoed(text) + "\" is not a number greater than 0");
    }
    return *value;
}

double fraction(const std::string& text, const std::string& option) {
    const auto value = thermo::parse_decimal(text);
    const thermo::NumberBounds bounds = thermo::input_field("composition").bounds;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!value || !(*value >= bounds.min && *value <= bounds.max)) {
        throw BadInput(option, "composition \"" + echoed(text) + "\" is not a number from " +
                                   thermo::shortest_text(bounds.min) + " to " +
                                   thermo::shortest_text(bounds.max));
    }
    return *value;
}

int point_count(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    const thermo::NumberBounds bounds = thermo::input_field("points").bounds;
    // The trunc test accepts "10.0" as 10 and refuses "10.5"; NaN fails the range test, as in
    // fraction.
    if (!value || !(*value >= bounds.min && *value <= bounds.max) || std::trunc(*value) != *value) {
        throw BadInput("points", "points \"" + echoed(text) + "\" is not a whole number from " +
                                     thermo::shortest_text(bounds.min) + " to " +
                                     thermo::shortest_text(bounds.max));
    }
    return static_cast<int>(*value);
}

int points_option(const std::map<std::string, std::string>& options) {
    // As with unit_option, the default is validated too, so omitted_text("points") must parse as a
    // whole number within the points bounds.
    return point_count(option_or(options, "points", thermo::omitted_text("points")));
}

} // namespace cli
