// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "model_text.hpp"

#include "library_models.hpp"
#include "numbers.hpp"

#include <array>

namespace thermo {

namespace {

// In the order of ModelKind.
constexpr std::array<std::string_view, 5> kTitles = {"Ideal", "Wilson", "NRTL", "van Laar",
                                                     "Margules"};

// Writes the title, then ": " before the first parameter and ", " between the rest, in the
// descriptor's order; a model with no parameters is its title alone. `symbols` picks the symbols
// with message_number, or the file keys with shortest_text.
std::string text_of(const ActivityModel& model, std::string_view title, bool symbols) {
    const ModelDescriptor& d = descriptor(model.kind);
    std::string text(title);
    for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        text += i == 0 ? ": " : ", ";
        text += symbols ? d.parameters[i].symbol : d.parameters[i].key;
        // People read at most 6 significant digits, as in every message; keys keep every digit.
        text += " = " + (symbols ? message_number(model.parameters[i])
                                 : shortest_text(model.parameters[i]));
    }
    return text;
}

} // namespace

std::string model_title(ModelKind kind) {
    // Indexes kTitles by the enum's underlying value, so ModelKind's order must match the five
    // titles.
    return std::string(kTitles[static_cast<std::size_t>(kind)]);
}

std::string model_text(const ActivityModel& model) {
    // A model with varying parameters has no constants to list, so its own title stands for it.
    if (model.varying) {
        return model.varying->title;
    }
    const std::string title =
        model.kind == ModelKind::Ideal ? "Ideal Solution (Raoult's Law)" : model_title(model.kind);
    return text_of(model, title, true);
}

std::string model_key_text(const ActivityModel& model) {
    if (model.varying) {
        return model.varying->key;
    }
    // The descriptor's name ("nrtl"), not the title, heads the file form.
    return text_of(model, descriptor(model.kind).name, false);
}

} // namespace thermo
