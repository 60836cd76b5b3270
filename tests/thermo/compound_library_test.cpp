// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/compound_search.hpp"
#include "thermo/library_table.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

// Running totals of |a|, |b| and |c| over a table's interactions.
struct Sums {
    double a = 0, b = 0, c = 0;
};

// Absolute values keep positive and negative parameters from cancelling, so a lost or doubled row
// shifts a sum by that row's magnitude.
Sums absolute_sums(const UnifacTable& table) {
    Sums s;
    for (const auto& [pair, p] : table.interactions) {
        s.a += std::abs(p.a);
        s.b += std::abs(p.b);
        s.c += std::abs(p.c);
    }
    return s;
}

// The pointer-to-member lets one function count compounds with non-empty UNIFAC groups or with
// non-empty Dortmund groups.
std::size_t with_groups(const CompoundLibrary& lib, GroupCounts LibraryCompound::*groups) {
    std::size_t n = 0;
    for (const LibraryCompound& c : lib.compounds) {
        n += !(c.*groups).empty();
    }
    return n;
}

} // namespace

// The import carried every row of the sources: a lost or doubled row changes a count or a sum.
TEST(CompoundLibrary, TableHoldsEverySourceRow) {
    const CompoundLibrary& lib = compound_library();
    EXPECT_EQ(lib.compounds.size(), 431u);
    EXPECT_EQ(lib.unifac.subgroups.size(), 113u);
    EXPECT_EQ(lib.unifac.interactions.size(), 1270u);
    EXPECT_EQ(lib.dortmund.subgroups.size(), 124u);
    EXPECT_EQ(lib.dortmund.interactions.size(), 1516u);
    EXPECT_EQ(lib.dortmund_2006.interactions.size(), 1318u);
    // Both orders of each pair are stored.
    EXPECT_EQ(lib.wilson.size(), 2 * 260u);
    EXPECT_EQ(lib.nrtl.size(), 2 * 329u);
    EXPECT_EQ(lib.uniquac.size(), 2 * 259u);
    EXPECT_EQ(with_groups(lib, &LibraryCompound::unifac), 391u);
    EXPECT_EQ(with_groups(lib, &LibraryCompound::dortmund), 382u);

    // Each tolerance is half a unit in the last printed digit of its expected sum.
    EXPECT_NEAR(absolute_sums(lib.unifac).a, 449152.2717, 5e-5);
    const Sums dortmund = absolute_sums(lib.dortmund);
    EXPECT_NEAR(dortmund.a, 1011296.5521, 5e-5);
    EXPECT_NEAR(dortmund.b, 3170.42748, 5e-6);
    EXPECT_NEAR(dortmund.c, 3.73569, 5e-6);
}

// The groups textbooks give these compounds, in DDBST numbering for both tables.
TEST(CompoundLibrary, CommonCompoundsCarryTheTextbookGroups) {
    // Each GroupCounts lists {subgroup number, count}; ethanol, for example, has one each of
    // subgroups 1, 2 and 14.
    struct Case {
        const char* name;
        GroupCounts original;
        GroupCounts dortmund;
    };
    const Case cases[] = {
        {"ethanol", {{1, 1}, {2, 1}, {14, 1}}, {{1, 1}, {2, 1}, {14, 1}}},
        {"water", {{16, 1}}, {{16, 1}}},
        {"benzene", {{9, 6}}, {{9, 6}}},
        {"toluene", {{9, 5}, {11, 1}}, {{9, 5}, {11, 1}}},
        {"cyclohexane", {{2, 6}}, {{78, 6}}},
        {"acetone", {{1, 1}, {18, 1}}, {{1, 1}, {18, 1}}},
    };
    const CompoundLibrary& lib = compound_library();
    for (const Case& c : cases) {
        const LibraryCompound* compound = find_compound(lib, c.name);
        ASSERT_NE(compound, nullptr) << c.name;
        EXPECT_EQ(compound->unifac, c.original) << c.name;
        EXPECT_EQ(compound->dortmund, c.dortmund) << c.name;
    }
    // Subgroup 18 is named CH3CO, the group acetone uses above.
    EXPECT_EQ(lib.unifac.subgroups.at(18).name, "CH3CO");
    // Cyclohexane differs between the tables, subgroup 2 against subgroup 78; this confirms that
    // 78 lies in the CY-CH2 main group.
    EXPECT_EQ(lib.dortmund.subgroups.at(78).main_name, "CY-CH2");
}

// Lookup ignores case and surrounding spaces and accepts CAS numbers; a misspelling or an empty
// string finds nothing.
TEST(CompoundLibrary, FindsCompoundsAsPeopleTypeThem) {
    const CompoundLibrary& lib = compound_library();
    struct Case {
        const char* typed;
        const char* found; // nullptr: no compound
    };
    const Case cases[] = {{"N-HEXANE", "N-hexane"},
                          {" n-hexane ", "N-hexane"},
                          {"110-54-3", "N-hexane"},
                          {"water", "Water"},
                          {"7732-18-5", "Water"},
                          {"watr", nullptr},
                          {"", nullptr}};
    for (const Case& c : cases) {
        const LibraryCompound* compound = find_compound(lib, c.typed);
        // An empty string stands for "no compound" on both sides, so a pointer mismatch shows as a
        // name mismatch.
        EXPECT_EQ(compound ? compound->name : "", c.found ? c.found : "") << c.typed;
    }
    // Search by formula and part of a name; names starting with the text come first.
    const auto by_formula = search_compounds(lib, "c6h6");
    ASSERT_FALSE(by_formula.empty());
    EXPECT_EQ(by_formula.front()->name, "Benzene");
    const auto by_name = search_compounds(lib, "ETHANOL");
    ASSERT_FALSE(by_name.empty());
    EXPECT_EQ(by_name.front()->name, "Ethanol");
    // Asks for at most one suggestion; a misspelling that find_compound rejects still yields the
    // nearest name.
    EXPECT_EQ(nearest_compound_names(lib, "etanol", 1), std::vector<std::string>{"Ethanol"});
}
