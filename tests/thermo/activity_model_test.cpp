// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/activity_model.hpp"
#include "thermo/component_data.hpp"
#include "thermo/mixture.hpp"
#include "thermo/phys_properties.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace thermo;

namespace {

// Pairs a label with a model so that a failure inside the loops over kModels prints which entry
// failed through `<< what`.
struct NamedModel {
    const char* what;
    ActivityModel model;
};

// One asymmetric, strongly non-ideal set of constants per model.
const NamedModel kModels[] = {
    {"ideal", {ModelKind::Ideal, {}}},
    {"wilson", {ModelKind::Wilson, {0.1388, 0.9296, 0}}},
    {"nrtl", {ModelKind::Nrtl, {0.8, 1.9, 0.3}}},
    {"nrtl negative tau", {ModelKind::Nrtl, {-0.6, 1.2, 0.47}}},
    {"vanlaar", {ModelKind::VanLaar, {1.7, 0.9, 0}}},
    {"vanlaar negative", {ModelKind::VanLaar, {-0.8, -0.4, 0}}},
    {"margules", {ModelKind::Margules, {0.6, 1.4, 0}}},
};

// Fixes the temperature at 60 so that the limit, one-parameter and Gibbs-Duhem checks compare
// values at a single temperature, which the Gibbs-Duhem relation requires.
double ln_gamma1(const ActivityModel& m, double x1) {
    return std::log(gammas(m, x1, 60).first);
}

double ln_gamma2(const ActivityModel& m, double x1) {
    return std::log(gammas(m, x1, 60).second);
}

} // namespace

// Table entry i must have kind i, so the enum numbering and the table order must change together:
// ideal 0, wilson 1, nrtl 2, vanlaar 3, margules 4, taking 0, 2, 3, 2 and 2 parameters.
TEST(ActivityModels, TableListsEachKindAtItsPlaceUnderItsName) {
    const std::pair<const char*, std::size_t> expected[] = {
        {"ideal", 0}, {"wilson", 2}, {"nrtl", 3}, {"vanlaar", 2}, {"margules", 2}};
    ASSERT_EQ(model_descriptors().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ModelDescriptor& d = *model_descriptors()[i];
        EXPECT_EQ(static_cast<std::size_t>(d.kind), i);
        EXPECT_EQ(d.name, expected[i].first);
        EXPECT_EQ(d.parameters.size(), expected[i].second) << d.name;
        // Compares pointers, not contents: find_model must return the table's own entry.
        EXPECT_EQ(find_model(d.name), &d);
    }
    // Name lookup is case-sensitive, and an empty name finds nothing.
    EXPECT_EQ(find_model("Wilson"), nullptr);
    EXPECT_EQ(find_model(""), nullptr);
    EXPECT_EQ(descriptor(ModelKind::Nrtl).parameters[2].symbol, "α");
}

// Covers the negative-constant entries as well: a pure component's own γ must come out as exactly
// 1 whatever the constants are.
TEST(ActivityModels, EveryModelIsIdealForAPureComponent) {
    for (const auto& [what, model] : kModels) {
        EXPECT_DOUBLE_EQ(gammas(model, 1, 60).first, 1) << what;
        EXPECT_DOUBLE_EQ(gammas(model, 0, 60).second, 1) << what;
    }
}

// Each form here has zero interaction: NRTL with τ12 = τ21 = 0 whatever α is, Margules with zero
// constants, and Wilson with Λ12 = Λ21 = 1, where ln γ1 = −ln(x1 + x2) + x2(1/1 − 1/1) = 0 at
// every x.
TEST(ActivityModels, IdealAndZeroInteractionsGiveRaoultsLaw) {
    const ActivityModel ideal_forms[] = {{ModelKind::Ideal, {}},
                                         {ModelKind::Nrtl, {0, 0, 0.3}},
                                         {ModelKind::Nrtl, {0, 0, 0.47}},
                                         {ModelKind::Margules, {0, 0, 0}},
                                         {ModelKind::Wilson, {1, 1, 0}}};
    for (const ActivityModel& model : ideal_forms) {
        for (double x : {0.0, 0.1, 0.5, 0.93, 1.0}) {
            EXPECT_DOUBLE_EQ(gammas(model, x, 60).first, 1) << descriptor(model.kind).name;
            EXPECT_DOUBLE_EQ(gammas(model, x, 60).second, 1) << descriptor(model.kind).name;
        }
    }
}

// With A12 = A21 = A, the two-constant Margules form reduces to ln γ1 = A x2² and ln γ2 = A x1².
// For example, A = 0.4 and x1 = 0.3 give ln γ1 = 0.4 × 0.49 = 0.196 and ln γ2 = 0.4 × 0.09 =
// 0.036.
TEST(ActivityModels, MargulesWithEqualConstantsIsTheOneParameterForm) {
    for (double A : {-0.7, 0.4, 2.1}) {
        const ActivityModel model{ModelKind::Margules, {A, A, 0}};
        for (double x1 : {0.05, 0.3, 0.5, 0.8}) {
            const double x2 = 1 - x1;
            EXPECT_NEAR(ln_gamma1(model, x1), A * x2 * x2, 1e-14) << A << " " << x1;
            EXPECT_NEAR(ln_gamma2(model, x1), A * x1 * x1, 1e-14) << A << " " << x1;
        }
    }
}

// At infinite dilution both two-constant forms give their constants back: ln γ1∞ = A12,
// ln γ2∞ = A21.
TEST(ActivityModels, VanLaarAndMargulesShareTheirInfiniteDilutionLimits) {
    // The last pair is negative in both constants, the only sign pattern besides both positive
    // that Van Laar accepts.
    const std::pair<double, double> constants[] = {{1.7, 0.9}, {0.3, 2.2}, {-0.8, -0.4}};
    for (const auto& [A12, A21] : constants) {
        for (ModelKind kind : {ModelKind::VanLaar, ModelKind::Margules}) {
            const ActivityModel model{kind, {A12, A21, 0}};
            EXPECT_NEAR(ln_gamma1(model, 0), A12, 1e-14) << descriptor(kind).name;
            EXPECT_NEAR(ln_gamma2(model, 1), A21, 1e-14) << descriptor(kind).name;
        }
    }
}

// With these numbers, ln γ1∞ = 1.9 + 0.8 e^(−0.24) ≈ 2.5293 and ln γ2∞ = 0.8 + 1.9 e^(−0.57) ≈
// 1.8745.
TEST(ActivityModels, NrtlInfiniteDilutionMatchesItsClosedForm) {
    const double tau12 = 0.8, tau21 = 1.9, alpha = 0.3;
    const ActivityModel model{ModelKind::Nrtl, {tau12, tau21, alpha}};
    EXPECT_NEAR(ln_gamma1(model, 0), tau21 + tau12 * std::exp(-alpha * tau12), 1e-14);
    EXPECT_NEAR(ln_gamma2(model, 1), tau12 + tau21 * std::exp(-alpha * tau21), 1e-14);
}

// The built-in systems' Wilson form, written out here as the tables were computed: the interface
// must give the same bits, not merely close numbers, or the published tables move.
TEST(ActivityModels, WilsonThroughTheInterfaceIsTheBuiltInFormBitForBit) {
    // Each record's Wilson pair is used directly as Λ12 and Λ21. The check runs at 21 points, x =
    // 0, 0.05, …, 1, ends included, and at temperature 70.
    for (const auto& [key, record] : system_dict) {
        const auto [G12, G21] = record.Wilson;
        const ActivityModel& model = resolve_system(key).model;
        ASSERT_EQ(model.kind, ModelKind::Wilson);
        for (int i = 0; i <= 20; ++i) {
            const double x = i / 20.0;
            // The expressions below keep the library's order of operations, since EXPECT_EQ needs
            // identical rounding. At x = 0, S = 1 − G21, so γ1 = exp(−ln G12 + 1 − G21).
            const double S = G12 / (x + (1 - x) * G12) - G21 / ((1 - x) + x * G21);
            const double gamma1 = std::exp(-std::log(x + (1 - x) * G12) + (1 - x) * S);
            const double gamma2 = std::exp(-std::log((1 - x) + x * G21) - x * S);
            EXPECT_EQ(gammas(model, x, 70).first, gamma1) << key << " x=" << x;
            EXPECT_EQ(gammas(model, x, 70).second, gamma2) << key << " x=" << x;
            // The older Phys_properties entry point must return exactly the same pair as gammas.
            EXPECT_EQ(Phys_properties(70, key).Wilson(x), gammas(model, x, 70)) << key;
        }
    }
}

// Gibbs-Duhem at constant T: x1 d ln γ1 + x2 d ln γ2 = 0. A wrong sign or a swapped index in a
// formula breaks it even where the limits above still hold.
TEST(ActivityModels, EveryModelObeysGibbsDuhem) {
    // Central differences have a truncation error of order h² ≈ 1e-10 and a rounding error near
    // 1e-16 / 1e-5 = 1e-11, both well inside the 1e-8 tolerance.
    constexpr double h = 1e-5;
    for (const auto& [what, model] : kModels) {
        // Interior points only, so x1 ± h stays inside (0, 1).
        for (double x1 : {0.1, 0.35, 0.5, 0.72, 0.9}) {
            const double d1 = (ln_gamma1(model, x1 + h) - ln_gamma1(model, x1 - h)) / (2 * h);
            const double d2 = (ln_gamma2(model, x1 + h) - ln_gamma2(model, x1 - h)) / (2 * h);
            EXPECT_NEAR(x1 * d1 + (1 - x1) * d2, 0, 1e-8) << what << " x1=" << x1;
        }
    }
}

// Reversing swaps the components' roles: γ2 of the model at x1 must equal γ1 of the reversed model
// at 1 − x1, and reversing twice must give the original model back. The tolerances are relative to
// the compared γ.
TEST(ActivityModels, ReversedOrderDescribesTheSameLiquid) {
    for (const auto& [what, model] : kModels) {
        const ActivityModel other = reversed(model);
        EXPECT_EQ(reversed(other), model) << what;
        for (double x1 : {0.0, 0.2, 0.5, 0.85, 1.0}) {
            const Pair forward = gammas(model, x1, 60);
            const Pair backward = gammas(other, 1 - x1, 60);
            EXPECT_NEAR(backward.first, forward.second, 1e-13 * forward.second) << what;
            EXPECT_NEAR(backward.second, forward.first, 1e-13 * forward.first) << what;
        }
    }
    const ActivityModel nrtl{ModelKind::Nrtl, {0.8, 1.9, 0.3}};
    // For NRTL, reversing swaps τ12 and τ21 and leaves α in place.
    EXPECT_EQ(reversed(nrtl).parameters, (ModelParameters{1.9, 0.8, 0.3}));
}

// model_problem returns an empty string for a valid model, otherwise a message naming the
// constant. A nonzero unused third slot counts as an extra parameter; negative τ and mixed-sign
// Margules constants are accepted; NaN and infinity fail as not finite.
TEST(ActivityModels, ValidationNamesTheFaultyConstant) {
    const double nan = std::nan("");
    const std::pair<ActivityModel, std::string> cases[] = {
        {{ModelKind::Wilson, {0.5, 0.2, 0}}, ""},
        {{ModelKind::Wilson, {0, 0.2, 0}}, "Λ12 must be positive"},
        {{ModelKind::Wilson, {0.5, -1, 0}}, "Λ21 must be positive"},
        {{ModelKind::Wilson, {0.5, 0.2, 1}}, "wilson takes 2 parameters"},
        {{ModelKind::Nrtl, {0.8, -1.9, 0.3}}, ""},
        {{ModelKind::Nrtl, {0.8, 1.9, 0}}, "α must be positive"},
        {{ModelKind::Nrtl, {nan, 1.9, 0.3}}, "τ12 must be a finite number"},
        {{ModelKind::VanLaar, {-1, -2, 0}}, ""},
        {{ModelKind::VanLaar, {0, 2, 0}}, "A12 and A21 must be non-zero"},
        {{ModelKind::VanLaar, {1, -2, 0}}, "A12 and A21 must have the same sign"},
        {{ModelKind::Margules, {-1, 3, 0}}, ""},
        {{ModelKind::Margules, {1, INFINITY, 0}}, "A21 must be a finite number"},
        {{ModelKind::Ideal, {}}, ""},
        {{ModelKind::Ideal, {0, 0, 2}}, "ideal takes 0 parameters"},
    };
    for (const auto& [model, reason] : cases) {
        EXPECT_EQ(model_problem(model), reason) << descriptor(model.kind).name;
    }
}
