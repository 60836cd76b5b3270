// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "compound_search.hpp"

#include <algorithm>

namespace thermo {

namespace {

// Surrounding spaces and tabs are trimmed and only ASCII capitals are lowered, so "  Ethanol " and
// "ethanol" fold alike. An all-blank text folds to "".
std::string folded(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    std::string out(first == std::string_view::npos ? std::string_view{}
                                                    : text.substr(first, last - first + 1));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// This is Levenshtein distance kept in one row. `diagonal` holds the previous row's value at j-1
// before it is overwritten. For example, "ethanol" and "ethanal" are 1 apart, one substitution.
std::size_t edit_distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        row[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

const LibraryCompound* find_compound(const CompoundLibrary& library, std::string_view text) {
    const std::string key = folded(text);
    for (const LibraryCompound& compound : library.compounds) {
        // The CAS number is compared unfolded, which works because it has no letters. The first
        // compound in library order that matches is returned.
        if (folded(compound.name) == key || compound.cas == key) {
            return &compound;
        }
    }
    return nullptr;
}

std::vector<const LibraryCompound*> search_compounds(const CompoundLibrary& library,
                                                     std::string_view text) {
    const std::string key = folded(text);
    std::vector<const LibraryCompound*> leading;
    std::vector<const LibraryCompound*> inside;
    for (const LibraryCompound& compound : library.compounds) {
        const std::string name = folded(compound.name);
        // Names starting with the text come first, then those containing it in the name, CAS,
        // formula or structure. Library order is kept within each group. An empty text matches
        // every name here.
        if (name.starts_with(key)) {
            leading.push_back(&compound);
        } else if (name.find(key) != std::string::npos ||
                   compound.cas.find(key) != std::string::npos ||
                   folded(compound.formula).find(key) != std::string::npos ||
                   folded(compound.structure).find(key) != std::string::npos) {
            inside.push_back(&compound);
        }
    }
    leading.insert(leading.end(), inside.begin(), inside.end());
    return leading;
}

std::vector<std::string> nearest_compound_names(const CompoundLibrary& library,
                                                std::string_view text, std::size_t count) {
    const std::string key = folded(text);
    std::vector<std::pair<std::size_t, const LibraryCompound*>> ranked;
    for (const LibraryCompound& compound : library.compounds) {
        ranked.emplace_back(edit_distance(key, folded(compound.name)), &compound);
    }
    // The stable sort keeps library order among equal distances. The names returned are spelled as
    // in the library, not folded.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    // Fewer than `count` names come back when the library is smaller.
    for (std::size_t i = 0; i < ranked.size() && i < count; ++i) {
        names.push_back(ranked[i].second->name);
    }
    return names;
}

} // namespace thermo
