// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/flash.hpp"
#include "thermo/practice.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace thermo;

namespace {

// Minimum-boiling azeotropes near either end and in the middle, and a pair without one.
const char* const kSystems[] = {"Ethanol-Water", "Methanol-2-Propanol", "Acetone-Methanol",
                                "Hexane-Ethanol", "2-Propanol-Water"};
const std::uint64_t kSeeds[] = {0, 1, 42, 20261217};

PracticeProblem problem_of(PracticeKind kind, const std::string& system, std::uint64_t seed,
                           const PracticeSettings& settings = {}) {
    PracticeBuild build =
        make_practice_problem(kind, resolve_system(system), system, seed, settings);
    EXPECT_TRUE(build.problem) << system << ": " << build.refusal;
    return build.problem ? *build.problem : PracticeProblem{};
}

double given(const PracticeProblem& problem, const std::string& name) {
    for (const PracticeGiven& g : problem.given) {
        if (g.name == name) {
            return g.value;
        }
    }
    ADD_FAILURE() << "no given " << name;
    return std::nan("");
}

} // namespace

// Every kind on every system and seed: a problem is set, its own answers are right, and an answer
// just outside the tolerance is wrong on that quantity in that direction.
TEST(Practice, EveryKindIsSolvableAndChecksItsOwnAnswers) {
    for (const std::string& kind_name : practice_kind_names()) {
        const PracticeKind kind = *practice_kind_of(kind_name);
        const std::vector<std::string> names = practice_answer_names(kind);
        for (const char* system : kSystems) {
            for (const std::uint64_t seed : kSeeds) {
                const PracticeProblem p = problem_of(kind, system, seed);
                const std::string where = kind_name + " " + system + " " + std::to_string(seed);
                ASSERT_FALSE(p.answers.empty()) << where;
                EXPECT_FALSE(p.statement.empty());
                for (const PracticeAnswer& a : p.answers) {
                    EXPECT_NE(std::find(names.begin(), names.end(), a.name), names.end());
                    const auto right = check_answer(p, a.name, a.value);
                    ASSERT_TRUE(right);
                    EXPECT_EQ(right->judgement, Judgement::Right) << where << " " << a.name;
                    if (a.yes_no) {
                        const auto wrong = check_answer(p, a.name, 1 - a.value);
                        EXPECT_EQ(wrong->judgement, Judgement::Wrong) << where;
                        continue;
                    }
                    EXPECT_GT(a.tolerance, 0) << where << " " << a.name;
                    const double beyond = a.tolerance + std::pow(10.0, -a.decimals - 1);
                    const auto high = check_answer(p, a.name, a.value + beyond);
                    const auto low = check_answer(p, a.name, a.value - beyond);
                    EXPECT_EQ(high->judgement, Judgement::TooHigh) << where << " " << a.name;
                    EXPECT_EQ(low->judgement, Judgement::TooLow) << where << " " << a.name;
                    EXPECT_EQ(high->sentence, answer_label(a.name) + " is too high.");
                    EXPECT_EQ(check_answer(p, a.name, a.value + a.tolerance)->judgement,
                              Judgement::Right)
                        << where << " " << a.name;
                }
            }
        }
    }
}

TEST(Practice, SameInputsGiveTheSameProblemAndSeedsDiffer) {
    for (const std::string& kind_name : practice_kind_names()) {
        const PracticeKind kind = *practice_kind_of(kind_name);
        const PracticeProblem a = problem_of(kind, "Ethanol-Water", 7);
        const PracticeProblem b = problem_of(kind, "Ethanol-Water", 7);
        EXPECT_EQ(a.statement, b.statement);
        ASSERT_EQ(a.answers.size(), b.answers.size());
        for (std::size_t i = 0; i < a.answers.size(); ++i) {
            EXPECT_EQ(a.answers[i].value, b.answers[i].value);
        }
        int differing = 0;
        for (std::uint64_t seed = 8; seed < 12; ++seed) {
            differing += problem_of(kind, "Ethanol-Water", seed).statement != a.statement;
        }
        EXPECT_GE(differing, 3) << kind_name;
    }
}

// The given numbers are those a worksheet prints, and lie where the answers make sense.
TEST(Practice, GivenNumbersAreRoundedAndInsideTheirRanges) {
    for (const std::uint64_t seed : kSeeds) {
        const PracticeProblem flash_problem =
            problem_of(PracticeKind::Flash, "Ethanol-Water", seed);
        const double P = given(flash_problem, "pressure");
        const double T = given(flash_problem, "temperature");
        const double z = given(flash_problem, "feed");
        EXPECT_EQ(P, std::round(P / 10) * 10);
        EXPECT_EQ(z, round_scaled(z, 2));
        EXPECT_EQ(T, round_scaled(T, 1));
        const FeedBoilingRange range = feed_boiling_range(resolve_system("Ethanol-Water"), P, z);
        EXPECT_GT(T, range.T_bubble);
        EXPECT_LT(T, range.T_dew);

        const PracticeProblem column =
            problem_of(PracticeKind::McCabeThiele, "Ethanol-Water", seed);
        const double xD = given(column, "distillate");
        EXPECT_LT(xD, 0.9); // below the azeotrope, near 0.89 at these pressures
        EXPECT_LT(given(column, "feed"), xD);
        EXPECT_LT(given(column, "bottoms"), given(column, "feed"));
        ASSERT_TRUE(column.construction.column);
        EXPECT_GT(given(column, "reflux"), column.construction.column->Rmin);
    }
}

TEST(Practice, AzeotropeAnswersFollowWhetherThereIsOne) {
    const PracticeProblem none = problem_of(PracticeKind::Azeotrope, "Methanol-2-Propanol", 3);
    ASSERT_EQ(none.answers.size(), 1u);
    EXPECT_EQ(none.answers[0].value, 0);
    EXPECT_EQ(check_answer(none, "azeotrope_x", 0.5)->judgement, Judgement::NotAsked);
    const PracticeProblem one = problem_of(PracticeKind::Azeotrope, "Ethanol-Water", 3);
    ASSERT_EQ(one.answers.size(), 3u);
    EXPECT_EQ(one.answers[0].value, 1);
    EXPECT_FALSE(check_answer(one, "stages", 3)); // not an answer of this kind at all
}

TEST(Practice, SettingsNarrowTheDrawAndRefuseWhatCannotBeServed) {
    PracticeSettings settings;
    settings.unit = "kPa";
    settings.pressure = NumberRange{90, 110};
    settings.tolerances["temperature"] = 0.2;
    const PracticeProblem p = problem_of(PracticeKind::BubblePoint, "Ethanol-Water", 5, settings);
    EXPECT_GE(given(p, "pressure"), 90);
    EXPECT_LE(given(p, "pressure"), 110);
    EXPECT_EQ(p.unit, "kPa");
    EXPECT_EQ(p.answers[0].tolerance, 0.2);

    // A distillate wholly beyond the azeotrope: no column can reach it.
    PracticeSettings beyond;
    beyond.distillate = {0.92, 0.99};
    const PracticeBuild refused = make_practice_problem(
        PracticeKind::McCabeThiele, resolve_system("Ethanol-Water"), "Ethanol-Water", 1, beyond);
    EXPECT_FALSE(refused.problem);
    EXPECT_NE(refused.refusal.find("cannot serve mccabe-thiele"), std::string::npos);
    EXPECT_EQ(refused.option, "system");
    settings.unit = "Pa";
    EXPECT_EQ(make_practice_problem(PracticeKind::Flash, resolve_system("Ethanol-Water"),
                                    "Ethanol-Water", 1, settings)
                  .option,
              "unit");
}

TEST(Practice, StudentSeedsAreStableAndDistinct) {
    EXPECT_EQ(student_seed("s1234", 0), student_seed("  s1234\n", 0));
    EXPECT_NE(student_seed("s1234", 0), student_seed("s1235", 0));
    EXPECT_NE(student_seed("s1234", 0), student_seed("s1234", 1));
    EXPECT_LT(student_seed("s1234", 0), 1ULL << 32);
}

// The question before the figure follows the solution: the vapour of a minimum-boiling pair is
// richer in the MVC below its azeotrope and poorer above it.
TEST(Practice, PredictionFollowsTheSolution) {
    for (const std::uint64_t seed : kSeeds) {
        for (const PracticeKind kind : {PracticeKind::BubblePoint, PracticeKind::Pxy}) {
            const PracticeProblem p = problem_of(kind, "Ethanol-Water", seed);
            const bool below = given(p, "composition") < 0.89;
            const bool beyond = given(p, "composition") > 0.92;
            ASSERT_EQ(p.prediction.choices.size(), 2u);
            if (below || beyond) {
                EXPECT_EQ(p.prediction.choices[static_cast<std::size_t>(p.prediction.answer)],
                          below ? "richer" : "poorer")
                    << p.statement;
            }
        }
        const PracticeProblem none =
            problem_of(PracticeKind::Azeotrope, "Methanol-2-Propanol", seed);
        EXPECT_EQ(none.prediction.answer, 1);
    }
}

// The construction's point is the one a student marks: for P-x-y the bubble pressure at (T, x),
// which is also the pressure answer.
TEST(Practice, PxyConstructionHoldsThePointsPressure) {
    for (const std::uint64_t seed : kSeeds) {
        const PracticeProblem p = problem_of(PracticeKind::Pxy, "Ethanol-Water", seed);
        ASSERT_EQ(p.answers.front().name, "pressure");
        EXPECT_NEAR(p.construction.P, p.answers.front().value, p.answers.front().tolerance);
        EXPECT_DOUBLE_EQ(p.construction.T, given(p, "temperature"));
    }
}

// "Surprise Me": the same seed picks the same kind, system and problem seed; the picks stay in
// range and do not all land on one kind or system.
TEST(Practice, PickIsSeededAndInRange) {
    EXPECT_EQ(pick_practice(7, 5).system, pick_practice(7, 5).system);
    EXPECT_EQ(pick_practice(7, 5).kind, pick_practice(7, 5).kind);
    EXPECT_EQ(pick_practice(7, 5).seed, pick_practice(7, 5).seed);
    std::set<int> kinds;
    std::set<std::size_t> systems;
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        const PracticePick pick = pick_practice(seed, 5);
        EXPECT_LT(pick.system, 5u);
        EXPECT_LT(pick.seed, 1ULL << 32);
        kinds.insert(static_cast<int>(pick.kind));
        systems.insert(pick.system);
    }
    EXPECT_EQ(kinds.size(), practice_kind_names().size());
    EXPECT_EQ(systems.size(), 5u);
    EXPECT_EQ(pick_practice(3, 1).system, 0u);
}

TEST(Practice, UnansweredIsWrongAndNamesTheQuantity) {
    const AnswerCheck check = unanswered_check("vapour_fraction");
    EXPECT_EQ(check.judgement, Judgement::Wrong);
    EXPECT_EQ(check.sentence, "V/F is not answered.");
}

// The boxes of a problem are the same whether or not it asks for every one: without an
// azeotrope its composition and temperature still get a box with their unit and tolerance.
TEST(Practice, AnswerBoxesDoNotTellWhetherThereIsAnAzeotrope) {
    const PracticeProblem none = problem_of(PracticeKind::Azeotrope, "Methanol-2-Propanol", 1);
    const PracticeProblem one = problem_of(PracticeKind::Azeotrope, "Ethanol-Water", 1);
    ASSERT_EQ(one.answers.size(), 3u);
    const std::vector<PracticeAnswer> empty = practice_answer_boxes(none);
    const std::vector<PracticeAnswer> full = practice_answer_boxes(one);
    ASSERT_EQ(empty.size(), 3u);
    ASSERT_EQ(full.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(empty[i].name, full[i].name);
        EXPECT_EQ(empty[i].unit, full[i].unit);
        EXPECT_DOUBLE_EQ(empty[i].tolerance, full[i].tolerance);
        EXPECT_DOUBLE_EQ(full[i].value, one.answers[i].value);
    }
    EXPECT_TRUE(std::isnan(empty[2].value));
    EXPECT_EQ(empty[2].unit, "°C");
}
