// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "compound_library.hpp"
#include "library_models.hpp"
#include "mixture.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace thermo {

// True when the compound's normal boiling point lies inside its correlation's range but the
// correlation gives a pressure there more than 5 % away from 101325 Pa (some compounds
// decompose before they boil). The VLE uses the correlation; lists mark such compounds.
bool inconsistent_boiling_point(const LibraryCompound& compound);
// How lists mark such a compound.
inline constexpr std::string_view kInconsistentMark = "inconsistent Tb";

// The "source" a mixture file of a library mixture records: the data's credit.
std::string library_mixture_source();

// A component whose vapour pressure is a correlation (mixture.hpp's Component::correlation),
// temperatures as Component has them: Tc in K, Tb and Tm in °C.
Component correlation_component(std::string name, const VapourCorrelation& correlation, double MW,
                                double density_25, double Tc, double Tb, std::optional<double> Tm);

// The compound as a mixture component: its correlation, molar mass, density at 25 °C, critical
// and melting points. `name` is its display name (library_display_name).
Component library_component(const LibraryCompound& compound, std::string name);

// The name results show: the library's name, with " (ChemSep)" added where a built-in
// component has the same name (letter case ignored), so a library "Water" never passes for the
// built-in one.
std::string library_display_name(const LibraryCompound& compound);

// One line of a compound list as every front end shows it: name, CAS, formula, the normal
// boiling point in °C with 2 decimals ("-" when unknown), the models the compound can take part
// in (UNIFAC where its groups are complete, a pair model where the library has a pair with it)
// as "unifac,dortmund,wilson" ("-" for none), and whether its data are inconsistent
// (inconsistent_boiling_point).
struct CompoundListing {
    const LibraryCompound* compound;
    std::string Tb;
    std::string models;
    bool inconsistent;
};

// search_compounds' matches as listings.
std::vector<CompoundListing> list_compounds(const CompoundLibrary& library, std::string_view text);

struct LibraryMixtureBuild {
    std::optional<Mixture> mixture;
    std::string problem; // one sentence; names the compound, the groups or the range
};

// A mixture of two library compounds (names or CAS numbers, any case, either order: the one
// that boils lower at 760 mmHg becomes component 1, and the model is made in that order, as a
// mixture file of it makes it again) with one of the library models ("unifac",
// "dortmund", "wilson", "nrtl", "uniquac"). Refused: an unknown name (with the nearest names),
// the same compound twice, an unknown model, a model the library lacks for the pair, and a
// compound without usable data (no liquid density at 25 °C, a range that misses 760 mmHg).
LibraryMixtureBuild make_library_mixture(const CompoundLibrary& library, std::string_view first,
                                         std::string_view second, std::string_view model);

} // namespace thermo
