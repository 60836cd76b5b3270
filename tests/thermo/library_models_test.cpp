// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/azeotropes.hpp"
#include "thermo/compound_search.hpp"
#include "thermo/library_mixture.hpp"
#include "thermo/library_table.hpp"
#include "thermo/model_text.hpp"
#include "thermo/pressure_limits.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

const CompoundLibrary& lib() {
    return compound_library();
}

// γ rounded to the digits a textbook prints: `digits` decimals.
double rounded(double v, int digits) {
    const double scale = std::pow(10.0, digits);
    return std::round(v * scale) / scale;
}

} // namespace

// Published γ of the original UNIFAC (groups in DDBST numbering: 1 CH3, 2 CH2, 3 CH, 14 OH,
// 16 H2O, 18 CH3CO), to the digits the books give.
TEST(Unifac, ReproducesPublishedActivityCoefficients) {
    struct Case {
        GroupCounts first, second;
        double T, x1, gamma1, gamma2;
        int digits;
    };
    const Case cases[] = {
        // n-hexane + 2-butanone
        {{{1, 2}, {2, 4}}, {{1, 1}, {2, 1}, {18, 1}}, 333.15, 0.5, 1.428, 1.365, 3},
        // acetone + n-pentane: γ2 printed with three decimals, γ1 with two
        {{{1, 1}, {18, 1}}, {{1, 2}, {2, 3}}, 307, 0.047, 4.99, 1.005, 3},
        // 2-propanol + water
        {{{1, 2}, {3, 1}, {14, 1}}, {{16, 1}}, 353.52, 0.5, 1.266757, 1.700192, 6},
    };
    for (const Case& c : cases) {
        const UnifacBuild build = make_unifac(lib().unifac, {c.first, c.second}, {"1", "2"});
        ASSERT_TRUE(build.mixture) << build.problem;
        const auto [ln1, ln2] = build.mixture->ln_gammas2(c.x1, c.T);
        EXPECT_EQ(rounded(std::exp(ln1), c.gamma1 == 4.99 ? 2 : c.digits), c.gamma1);
        EXPECT_EQ(rounded(std::exp(ln2), c.digits), c.gamma2);
        // The binary's allocation-free path is the general formula.
        const std::vector<double> general = build.mixture->ln_gammas({c.x1, 1 - c.x1}, c.T);
        EXPECT_NEAR(ln1, general[0], 1e-13);
        EXPECT_NEAR(ln2, general[1], 1e-13);
    }
}

// The four-component case of modified UNIFAC with the 2006 table, mole fractions as printed
// (they sum to 0.9): the model is written for any number of components.
TEST(Unifac, DortmundFourComponentsMatchThePublishedCase) {
    std::vector<GroupCounts> groups;
    for (const char* name : {"benzene", "cyclohexane", "acetone", "ethanol"}) {
        groups.push_back(find_compound(lib(), name)->dortmund);
    }
    const UnifacBuild build = make_unifac(lib().dortmund_2006, groups, {"a", "b", "c", "d"});
    ASSERT_TRUE(build.mixture) << build.problem;
    const std::vector<double> ln = build.mixture->ln_gammas({0.2, 0.3, 0.2, 0.2}, 373.15);
    const double expected[] = {1.186431, 1.440280, 1.204480, 1.972071};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rounded(std::exp(ln[i]), 6), expected[i]) << i;
    }
}

TEST(Unifac, RefusesWhatTheTableCannotDescribe) {
    // Water (16) with a main group the original table has no parameters with.
    UnifacTable table = lib().unifac;
    table.interactions.erase({1, 7});
    const UnifacBuild missing = make_unifac(table, {{{1, 2}}, {{16, 1}}}, {"Ethane", "Water"});
    EXPECT_FALSE(missing.mixture);
    EXPECT_EQ(missing.problem, "UNIFAC has no parameters between main groups CH2 (main group 1) "
                               "and H2O (main group 7)");
    const UnifacBuild none = make_unifac(table, {{}, {{16, 1}}}, {"Argon", "Water"});
    EXPECT_EQ(none.problem, "Argon has no UNIFAC groups");
}

// ChemSep's own normal boiling points from its correlation, within 2 % in pressure.
TEST(LibraryCompounds, CorrelationGivesTheBoilingPointsOfCommonSolvents) {
    const char* cas[] = {"7732-18-5", "67-56-1",  "64-17-5",  "71-23-8",  "67-63-0",  "67-64-1",
                         "71-43-2",   "108-88-3", "110-82-7", "110-54-3", "142-82-5", "141-78-6",
                         "67-66-3",   "64-19-7",  "75-05-8",  "60-29-7"};
    for (const char* number : cas) {
        const LibraryCompound* c = find_compound(lib(), number);
        ASSERT_NE(c, nullptr) << number;
        EXPECT_NEAR(correlation_pressure(c->vapour, c->Tb) / 101325, 1, 0.02) << c->name;
        EXPECT_FALSE(inconsistent_boiling_point(*c)) << c->name;
    }
}

TEST(LibraryCompounds, MarksCompoundsWhoseBoilingPointAndCorrelationDisagree) {
    std::size_t in_range = 0;
    std::vector<std::string> marked;
    for (const LibraryCompound& c : lib().compounds) {
        if (c.vapour.equation != 101) {
            continue; // the source's count is of its DIPPR 101 compounds
        }
        in_range += c.Tb >= c.vapour.Tmin && c.Tb <= c.vapour.Tmax;
        if (inconsistent_boiling_point(c)) {
            marked.push_back(c.name);
        }
    }
    EXPECT_EQ(in_range, 418u);
    EXPECT_EQ(marked.size(), 34u);
    for (const char* name : {"Phthalic acid", "Maleic acid", "2,4,6-trinitrotoluene"}) {
        EXPECT_NE(std::find(marked.begin(), marked.end(), name), marked.end()) << name;
    }
}

// The pair textbooks use: UNIFAC predicts a minimum-boiling azeotrope near x = 0.54, 77.4 °C
// at 1 atm; Dortmund's lies a little higher.
TEST(LibraryMixture, BenzeneCyclohexaneAzeotropeAtOneAtmosphere) {
    struct Case {
        const char* model;
        double x, T;
    };
    for (const Case& c : {Case{"unifac", 0.54, 77.4}, Case{"dortmund", -1, 77.6}}) {
        const LibraryMixtureBuild build =
            make_library_mixture(lib(), "Cyclohexane", "benzene", c.model);
        ASSERT_TRUE(build.mixture) << build.problem;
        EXPECT_EQ(build.mixture->mvc.name, "Benzene");
        const AzeotropeSearch search = find_azeotropes(*build.mixture, 760);
        ASSERT_EQ(search.azeotropes.size(), 1u) << c.model;
        const Azeotrope& a = search.azeotropes.front();
        EXPECT_TRUE(a.minimum_boiling);
        if (c.x > 0) {
            EXPECT_NEAR(a.x, c.x, 0.01) << c.model;
        }
        EXPECT_NEAR(a.T, c.T, 0.1) << c.model;
    }
}

TEST(LibraryMixture, NamesItsModelAndData) {
    const LibraryMixtureBuild build = make_library_mixture(lib(), "benzene", "toluene", "dortmund");
    ASSERT_TRUE(build.mixture) << build.problem;
    EXPECT_EQ(model_text(build.mixture->model), "modified UNIFAC (Dortmund 2016), ChemSep 8.32");
    // A library compound named like a built-in one says where it comes from.
    const LibraryMixtureBuild water = make_library_mixture(lib(), "water", "ethanol", "unifac");
    ASSERT_TRUE(water.mixture) << water.problem;
    EXPECT_EQ(water.mixture->name, "Ethanol (ChemSep)-Water (ChemSep)");
    EXPECT_EQ(library_display_name(*find_compound(lib(), "ethyl acetate")),
              "Ethyl acetate (ChemSep)");
    EXPECT_EQ(library_display_name(*find_compound(lib(), "toluene")), "Toluene");
}

// Reversing a library model swaps the components, as a mixture file listing the LVC first
// needs, for every kind.
TEST(LibraryMixture, ReversedModelSwapsTheComponents) {
    const LibraryCompound& methanol = *find_compound(lib(), "methanol");
    const LibraryCompound& water = *find_compound(lib(), "water");
    ASSERT_EQ(available_models(lib(), methanol, water).size(), 5u);
    for (const LibraryModelKind kind :
         {LibraryModelKind::Unifac, LibraryModelKind::Dortmund, LibraryModelKind::Wilson,
          LibraryModelKind::Nrtl, LibraryModelKind::Uniquac}) {
        const VaryingModelBuild ab = make_library_model(lib(), kind, methanol, water);
        const VaryingModelBuild ba = make_library_model(lib(), kind, water, methanol);
        ASSERT_TRUE(ab.model && ba.model);
        const Pair forward = ab.model->gammas(0.3, 70);
        const Pair swapped = ba.model->reversed()->gammas(0.3, 70);
        EXPECT_NEAR(forward.first, swapped.first, 1e-12) << library_model_key(kind);
        EXPECT_NEAR(forward.second, swapped.second, 1e-12) << library_model_key(kind);
        // Methanol + water: both γ above 1, and different at another temperature.
        EXPECT_GT(forward.first, 1);
        EXPECT_NE(ab.model->gammas(0.3, 30).first, forward.first) << library_model_key(kind);
    }
}

TEST(LibraryMixture, RefusalsNameWhatIsWrong) {
    struct Case {
        const char* first;
        const char* second;
        const char* model;
        const char* problem;
    };
    const Case cases[] = {
        {"benzen", "toluene", "unifac",
         "no compound \"benzen\" in the library; nearest: \"Benzene\""},
        {"Benzene", "71-43-2", "unifac", "the two compounds must differ; both are Benzene"},
        {"benzene", "toluene", "vanlaar",
         "no library model \"vanlaar\"; one of unifac, "
         "dortmund, wilson, nrtl, uniquac"},
        {"benzene", "argon", "unifac", "Argon has no UNIFAC groups"},
        {"acetone", "n-hexane", "uniquac",
         "ChemSep 8.32 has no uniquac parameters for Acetone with N-hexane"},
        // ChemSep's UNIQUAC pair splits this liquid over the whole range at 1 atm
        {"ethanol", "n-hexane", "uniquac", "model: the liquid splits into two phases"},
    };
    for (const Case& c : cases) {
        const LibraryMixtureBuild build = make_library_mixture(lib(), c.first, c.second, c.model);
        EXPECT_FALSE(build.mixture);
        EXPECT_TRUE(build.problem.starts_with(c.problem)) << build.problem;
    }
}

// Below the lower end of a correlation's range no result exists, and the refusal says so.
TEST(LibraryMixture, PressureBelowTheCorrelationsRangeIsRefused) {
    const LibraryMixtureBuild build = make_library_mixture(lib(), "benzene", "toluene", "unifac");
    ASSERT_TRUE(build.mixture);
    const PressureCheck check = check_pressure(*build.mixture, 1e-6, Scope::WholeRange);
    EXPECT_NE(check.verdict, Verdict::Usable);
    EXPECT_TRUE(check.lowest.melting || check.lowest.correlation);
}

// UNIFAC predicts ethanol and n-hexane to split into two liquids near 35 °C (300 mmHg); the
// liquid-stability check must see it.
TEST(LibraryMixture, StabilityCheckSeesUnifacsSplit) {
    const LibraryMixtureBuild build = make_library_mixture(lib(), "ethanol", "n-hexane", "unifac");
    ASSERT_TRUE(build.mixture) << build.problem;
    EXPECT_EQ(check_pressure(*build.mixture, 300, Scope::WholeRange).verdict,
              Verdict::LiquidSplits);
}

// The pair parameters are oriented as the library states them (ij: i in j): each published pair
// model gives the infinite-dilution γ of modified UNIFAC within a factor of 1.8 for these
// well-measured pairs, where exchanging 12 and 21 would miss by far more.
TEST(LibraryMixture, PairModelsAgreeWithUnifacAtInfiniteDilution) {
    struct Case {
        const char* first;
        const char* second;
        double T;
    };
    for (const Case& c : {Case{"methanol", "water", 60}, Case{"acetone", "water", 50},
                          Case{"ethanol", "water", 70}}) {
        const LibraryCompound& a = *find_compound(lib(), c.first);
        const LibraryCompound& b = *find_compound(lib(), c.second);
        const auto reference = make_library_model(lib(), LibraryModelKind::Dortmund, a, b).model;
        ASSERT_TRUE(reference);
        const double ref1 = reference->gammas(0, c.T).first;
        const double ref2 = reference->gammas(1, c.T).second;
        for (const LibraryModelKind kind :
             {LibraryModelKind::Wilson, LibraryModelKind::Nrtl, LibraryModelKind::Uniquac}) {
            const auto model = make_library_model(lib(), kind, a, b).model;
            ASSERT_TRUE(model) << c.first << " " << library_model_key(kind);
            EXPECT_LT(std::abs(std::log(model->gammas(0, c.T).first / ref1)), std::log(1.8))
                << c.first << " " << library_model_key(kind);
            EXPECT_LT(std::abs(std::log(model->gammas(1, c.T).second / ref2)), std::log(1.8))
                << c.first << " " << library_model_key(kind);
        }
    }
}
