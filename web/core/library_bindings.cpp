// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The compound table, handed in by the page once it has fetched it (the full module carries
// none): afterwards `compounds` and `--compound` answer as the native brevant-cli does. Beside
// them, what the desktop's compound picker shows for a chosen pair.
#include "thermo/compound_search.hpp"
#include "thermo/library_mixture.hpp"
#include "thermo/library_models.hpp"
#include "thermo/library_table.hpp"

#include <algorithm>
#include <emscripten/bind.h>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// "" when the table is loaded; otherwise why it is not a compound table.
std::string load_compound_library(const std::string& text) {
    try {
        return thermo::load_compound_library(text);
    } catch (const std::exception& problem) {
        return problem.what();
    }
}

// For two compounds (names or CAS numbers) and the model asked for: the models the library has
// for the pair ({key, name}), the one used (the asked one when on offer, else the first), and
// the source the mixture names or the core's refusal, as JSON. With no model on offer the
// core is asked for UNIFAC, so that its sentence says why (the same compound twice, a group
// pair without parameters, ...).
std::string library_pair(const std::string& first, const std::string& second,
                         const std::string& asked) {
    using nlohmann::json;
    try {
        const thermo::CompoundLibrary& library = thermo::compound_library();
        const thermo::LibraryCompound* a = thermo::find_compound(library, first);
        const thermo::LibraryCompound* b = thermo::find_compound(library, second);
        json models = json::array();
        std::string model;
        if (a != nullptr && b != nullptr && a != b) {
            for (const thermo::LibraryModelKind kind : thermo::available_models(library, *a, *b)) {
                const std::string key(thermo::library_model_key(kind));
                models.push_back({{"key", key}, {"name", thermo::library_model_name(kind)}});
                if (model.empty() || key == asked) {
                    model = key;
                }
            }
        }
        thermo::LibraryMixtureBuild build = thermo::make_library_mixture(
            library, first, second, model.empty() ? std::string("unifac") : model);
        json answer{{"models", models}, {"model", model}};
        if (build.mixture) {
            answer["source"] = build.mixture->model.varying->title;
        } else {
            answer["problem"] = build.problem;
        }
        return answer.dump();
    } catch (const std::exception&) {
        return "";
    }
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_library) {
    emscripten::function("loadCompoundLibrary", &load_compound_library);
    emscripten::function("libraryPair", &library_pair);
}
