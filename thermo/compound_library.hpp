// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "unifac.hpp"
#include "vapour_correlation.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thermo {

// The data source every library result names.
inline constexpr std::string_view kLibrarySource = "ChemSep 8.32";
inline constexpr std::string_view kLibraryCredit =
    "ChemSep v8.3 pure component data, Copyright (c) Harry Kooijman and Ross Taylor (2021), "
    "Artistic License 2.0";

// One compound of the library. Temperatures in K; NaN where the source has no value.
struct LibraryCompound {
    std::string name;      // "Ethanol", as the source spells it ("N-hexane")
    std::string cas;       // "64-17-5"
    std::string formula;   // "C2H6O" (Hill order), or the structure where it cannot be read
    std::string structure; // "CH3CH2OH"
    double MW = 0;         // kg/kmol
    double Tc = 0;
    double Tb = 0;
    std::optional<double> Tm;
    double density_25 = 0; // liquid density at 25 °C, kg/m3; NaN when not liquid there
    VapourCorrelation vapour;
    double r = 0; // UNIQUAC r, q; NaN when absent
    double q = 0;
    GroupCounts unifac;   // original UNIFAC subgroups (DDBST numbering); empty: none
    GroupCounts dortmund; // modified UNIFAC (Dortmund) subgroups
};

// Temperature-dependent pair parameters for component i in the presence of j (conventions of
// library_models.hpp): Wilson a, b; NRTL b, alpha; UNIQUAC b.
struct PairParameters {
    double a = 0;
    double b = 0;
    double alpha = 0;
};

using PairTable = std::map<std::pair<std::string, std::string>, PairParameters>; // (CAS i, CAS j)

struct CompoundLibrary {
    std::vector<LibraryCompound> compounds;
    UnifacTable unifac;        // original UNIFAC
    UnifacTable dortmund;      // modified UNIFAC (Dortmund), 2016 table
    UnifacTable dortmund_2006; // the 2006 table textbooks use, for checks
    PairTable wilson;
    PairTable nrtl;
    PairTable uniquac;
};

struct LibraryParse {
    std::optional<CompoundLibrary> library;
    std::string problem; // "line 12: ..." when the text is not a library table
};

// Reads the table scripts/make-compound-table writes (thermo/data/compound-library.tsv).
LibraryParse parse_compound_library(std::string_view text);

} // namespace thermo
