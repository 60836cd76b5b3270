// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_options.hpp"

#include "thermo/component_data.hpp"
#include "thermo/numbers.hpp"

#include <cmath>

namespace cli {

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "\"" : ", \"") + item + "\"";
    }
    return text;
}

std::vector<std::string> system_keys() {
    std::vector<std::string> keys;
    for (const auto& entry : thermo::system_dict) {
        keys.push_back(entry.first);
    }
    return keys;
}

constexpr std::size_t kEchoLimit = 80;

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

bool is_control(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool valid_utf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80         ? 1
                           : (c >> 5) == 6  ? 2
                           : (c >> 4) == 14 ? 3
                           : (c >> 3) == 30 ? 4
                                            : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        unsigned code = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

std::string path_option(const std::string& option, const std::string& text) {
    if (text.empty()) {
        throw BadInput(option + " needs a file");
    }
    if (!valid_utf8(text)) {
        // Not echoed: its bytes would reach the terminal as they are.
        throw BadInput("the path given to " + option +
                       " is not valid UTF-8; rename the file or give another path");
    }
    return text;
}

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
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        bool known = false;
        for (const std::string& option : allowed) {
            known = known || name == "--" + option;
        }
        if (!known) {
            throw BadInput("unknown option \"" + echoed(name) + "\"; valid options: --" + [&] {
                std::string list;
                for (const std::string& option : allowed) {
                    list += (list.empty() ? "" : ", --") + option;
                }
                return list;
            }());
        }
        if (i + 1 >= args.size()) {
            throw BadInput("option " + name + " needs a value");
        }
        if (!options.emplace(name.substr(2), args[i + 1]).second) {
            throw BadInput("option " + name + " is given more than once");
        }
    }
    return options;
}

std::string require(const std::map<std::string, std::string>& options, const std::string& name) {
    const auto it = options.find(name);
    if (it == options.end()) {
        throw BadInput("missing option --" + name);
    }
    return it->second;
}

std::string system_key(const std::string& text) {
    return one_of("system", text, system_keys());
}

std::string one_of(const std::string& what, const std::string& text,
                   const std::vector<std::string>& choices) {
    for (const std::string& choice : choices) {
        if (choice == text) {
            return text;
        }
    }
    throw BadInput("unknown " + what + " \"" + echoed(text) +
                   "\"; valid choices: " + joined(choices));
}

double positive_pressure(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    if (!value || !std::isfinite(*value) || *value <= 0) {
        throw BadInput("pressure \"" + echoed(text) + "\" is not a number greater than 0");
    }
    return *value;
}

double fraction(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    if (!value || !(*value >= 0 && *value <= 1)) {
        throw BadInput("composition \"" + echoed(text) + "\" is not a number from 0 to 1");
    }
    return *value;
}

int point_count(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    if (!value || !(*value >= 5 && *value <= 100) || std::trunc(*value) != *value) {
        throw BadInput("points \"" + echoed(text) + "\" is not a whole number from 5 to 100");
    }
    return static_cast<int>(*value);
}

} // namespace cli
