// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "library_mixture.hpp"

#include "component_data.hpp"
#include "compound_search.hpp"
#include "numbers.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace thermo {

namespace {

// The library holds temperatures in K, while components take °C; library_component and
// list_compounds subtract this offset.
constexpr double kKelvinOffset = 273.15;
// One atmosphere in Pa, the pressure a normal boiling point must reproduce; correlation_pressure
// is compared with it as a ratio.
constexpr double kNormalPascal = 101325;
// Relative tolerance on that ratio: a pressure off by more than 5 % at Tb counts as inconsistent.
constexpr double kInconsistency = 0.05;

// Quotes each nearest name and separates them with commas: {"ethanol", "methanol"} gives
// "\"ethanol\", \"methanol\"".
std::string unknown_compound(const CompoundLibrary& library, std::string_view text) {
    std::string names;
    for (const std::string& name : nearest_compound_names(library, text)) {
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    }
    return "no compound \"" + std::string(text) + "\" in the library; nearest: " + names;
}

// The library model keys in a fixed order, for the error message when a model name is not found.
std::string model_list() {
    std::string names;
    for (const LibraryModelKind kind :
         {LibraryModelKind::Unifac, LibraryModelKind::Dortmund, LibraryModelKind::Wilson,
          LibraryModelKind::Nrtl, LibraryModelKind::Uniquac}) {
        names += (names.empty() ? "" : ", ") + std::string(library_model_key(kind));
    }
    return names;
}

// True when the CAS number is the first member of any pair key; only key.first is checked.
bool has_pair(const PairTable& table, const std::string& cas) {
    for (const auto& [key, parameters] : table) {
        if (key.first == cas) {
            return true;
        }
    }
    return false;
}

// Returns the models usable for the compound as comma-separated keys without spaces, or "-" when
// none is. UNIFAC and Dortmund count only if a one-compound mixture can be built from the
// compound's groups.
std::string compound_models(const CompoundLibrary& library, const LibraryCompound& compound) {
    std::string models;
    const auto add = [&models](const char* name, bool available) {
        if (available) {
            if (!models.empty()) {
                models += ',';
            }
            models += name;
        }
    };
    const auto unifac = [&compound](const UnifacTable& table, const GroupCounts& groups) {
        return make_unifac(table, {groups}, {compound.name}).mixture.has_value();
    };
    add("unifac", unifac(library.unifac, compound.unifac));
    add("dortmund", unifac(library.dortmund, compound.dortmund));
    add("wilson", has_pair(library.wilson, compound.cas));
    add("nrtl", has_pair(library.nrtl, compound.cas));
    add("uniquac", has_pair(library.uniquac, compound.cas));
    return models.empty() ? "-" : models;
}

} // namespace

bool inconsistent_boiling_point(const LibraryCompound& compound) {
    const VapourCorrelation& c = compound.vapour;
    // Tb outside the correlation's range, or NaN (both comparisons fail), is never flagged. Inside
    // the range, 108000 Pa at Tb gives a ratio of 1.066, which is more than 0.05 off and so
    // inconsistent.
    if (!(compound.Tb >= c.Tmin && compound.Tb <= c.Tmax)) {
        return false;
    }
    return std::abs(correlation_pressure(c, compound.Tb) / kNormalPascal - 1) > kInconsistency;
}

std::string library_mixture_source() {
    return std::string(kLibraryCredit) + "; made from Brevant's compound library";
}

std::string library_display_name(const LibraryCompound& compound) {
    // Letter case ignored, as mixture files compare names: "Ethyl acetate" is the built-in
    // "Ethyl Acetate".
    const auto folded = [](std::string text) {
        for (char& c : text) {
            // Folds ASCII letters only; other bytes are compared as they are.
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return text;
    };
    // A library name that matches a built-in component, ignoring case, gets the first seven
    // characters of kLibrarySource appended, so the two stay distinguishable.
    for (const auto& [name, para] : component_dict) {
        if (folded(name) == folded(compound.name)) {
            return compound.name + " (" + std::string(kLibrarySource.substr(0, 7)) + ")";
        }
    }
    return compound.name;
}

Component correlation_component(std::string name, const VapourCorrelation& correlation, double MW,
                                double density_25, double Tc, double Tb, std::optional<double> Tm) {
    // Builds the component with the Antoine triple built from the correlation's lower limit in °C,
    // and attaches the correlation itself.
    return {
        std::move(name), {0, 1, -(correlation.Tmin - kKelvinOffset)}, MW, density_25, Tc, Tb, Tm,
        correlation};
}

Component library_component(const LibraryCompound& compound, std::string name) {
    const VapourCorrelation& c = compound.vapour;
    std::optional<double> Tm;
    if (compound.Tm) {
        Tm = *compound.Tm - kKelvinOffset;
    }
    // Tc is capped at the correlation's Tmax, and Tm is converted to °C. Tb is passed as 0 only
    // until the correlation's 760 mmHg temperature replaces it below.
    Component comp = correlation_component(std::move(name), c, compound.MW, compound.density_25,
                                           std::min(compound.Tc, c.Tmax), 0, Tm);
    // The solvers start at the boiling point the correlation gives, which the VLE uses.
    const double Tb = antoine_temperature(comp, 760);
    // Falls back to the library's own Tb in °C when the correlation gives no finite temperature at
    // 760 mmHg.
    comp.Tb = std::isfinite(Tb) ? Tb : compound.Tb - kKelvinOffset;
    return comp;
}

std::vector<CompoundListing> list_compounds(const CompoundLibrary& library, std::string_view text) {
    std::vector<CompoundListing> listings;
    for (const LibraryCompound* c : search_compounds(library, text)) {
        // Tb is shown in °C with two decimals, or "-" when the library has none.
        const std::string Tb = std::isfinite(c->Tb) ? fixed_text(c->Tb - kKelvinOffset, 2) : "-";
        listings.push_back({c, Tb, compound_models(library, *c), inconsistent_boiling_point(*c)});
    }
    return listings;
}

LibraryMixtureBuild make_library_mixture(const CompoundLibrary& library, std::string_view first,
                                         std::string_view second, std::string_view model) {
    // Both compounds, their distinctness and the model name are checked in turn; the first failure
    // returns no mixture and its message.
    const LibraryCompound* a = find_compound(library, first);
    if (a == nullptr) {
        return {std::nullopt, unknown_compound(library, first)};
    }
    const LibraryCompound* b = find_compound(library, second);
    if (b == nullptr) {
        return {std::nullopt, unknown_compound(library, second)};
    }
    // Pointer equality: two texts that find the same library entry.
    if (a == b) {
        return {std::nullopt, "the two compounds must differ; both are " + a->name};
    }
    const std::optional<LibraryModelKind> kind = find_library_model(model);
    if (!kind) {
        return {std::nullopt,
                "no library model \"" + std::string(model) + "\"; one of " + model_list()};
    }
    Component first_component = library_component(*a, library_display_name(*a));
    Component second_component = library_component(*b, library_display_name(*b));
    // The MVC first, as make_mixture orders them, so that the model is made in its final order.
    if (antoine_temperature(second_component, 760) < antoine_temperature(first_component, 760)) {
        std::swap(a, b);
        std::swap(first_component, second_component);
    }
    const VaryingModelBuild built = make_library_model(library, *kind, *a, *b);
    if (!built.model) {
        return {std::nullopt, built.problem};
    }
    MixtureBuild mixture =
        make_mixture(a->name + "-" + b->name, std::move(first_component),
                     std::move(second_component), ActivityModel{ModelKind::Ideal, {}, built.model});
    if (!mixture.mixture) {
        return {std::nullopt, mixture.problem};
    }
    // Replaces the name given to make_mixture with its stored mvc and lvc names, which are the
    // display names and can carry the library suffix.
    mixture.mixture->name = mixture.mixture->mvc.name + "-" + mixture.mixture->lvc.name;
    return {std::move(mixture.mixture), {}};
}

} // namespace thermo
