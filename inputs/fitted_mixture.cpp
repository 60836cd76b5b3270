// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/fitted_mixture.hpp"

#include "inputs/mixture_file.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>

namespace inputs {

namespace {

// Counted in UTF-16 units, as utf16_length counts them.
constexpr std::size_t kMixtureNameLimit = 40;

// UTF-16 units of one UTF-8 sequence that starts with `lead`: two beyond the basic plane.
std::size_t utf16_units(unsigned char lead) {
    // A lead byte of 0xF0 or above starts a four-byte sequence, a character beyond the basic
    // plane, which UTF-16 writes as a surrogate pair.
    return lead >= 0xF0 ? 2 : 1;
}

// Counts lead bytes only, because continuation bytes (10xxxxxx) belong to the character before
// them. "é" is two bytes and one unit, and a four-byte character is two units.
std::size_t utf16_length(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            units += utf16_units(byte);
        }
    }
    return units;
}

// The longest start of `text` of at most `limit` UTF-16 units, whole characters only.
std::string utf16_left(const std::string& text, std::size_t limit) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        units += utf16_units(byte);
        if (units > limit) {
            return text.substr(0, i);
        }
    }
    return text;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    // Lines are joined by single spaces; when the result is empty, "-" stands in its place.
    return text.empty() ? "-" : text;
}

} // namespace

std::string fitted_mixture_json(const FitOrigin& origin, const thermo::Mixture& mixture,
                                const thermo::LabModelResult& model) {
    thermo::Mixture fitted = mixture;
    fitted.model = model.model;
    const std::string title = thermo::model_title(model);
    const std::string suffix = " (" + title + " Fit)";
    // The room for the system's name is what the suffix leaves of 40: an 11-unit suffix leaves 29.
    // A suffix of 40 units or more leaves 0, and the name is the suffix alone.
    const std::size_t room = kMixtureNameLimit - std::min(kMixtureNameLimit, utf16_length(suffix));
    fitted.name = utf16_left(origin.system, room) + suffix;
    std::string source = title + " fitted by Brevant to " + std::to_string(origin.points) +
                         " points of " + origin.data + " at " +
                         thermo::shortest_text(origin.pressure) + " " + origin.unit +
                         " (S = " + thermo::fixed_text(model.S, 2) + ")";
    // α is named only for an NRTL model, the kind fitted with a fixed α.
    if (model.model.kind == thermo::ModelKind::Nrtl) {
        source += ", α = " + thermo::shortest_text(origin.alpha);
    }
    if (!origin.citation.empty()) {
        source += ". Data: " + joined(origin.citation);
    }
    return write_mixture_json(fitted, source);
}

} // namespace inputs
