// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/practice_figure_steps.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

PracticeProblem problem_of(PracticeKind kind, std::uint64_t seed = 3,
                           const std::string& system = "Ethanol-Water") {
    PracticeBuild build = make_practice_problem(kind, resolve_system(system), system, seed);
    EXPECT_TRUE(build.problem) << build.refusal;
    return build.problem ? *build.problem : PracticeProblem{};
}

std::vector<const PracticeStroke*> shown(const std::vector<PracticeStroke>& strokes,
                                         std::size_t steps) {
    std::vector<const PracticeStroke*> out;
    for (const PracticeStroke& stroke : strokes) {
        if (shown_at(stroke, steps)) {
            out.push_back(&stroke);
        }
    }
    return out;
}

} // namespace

// A point read off the T-x-y (P-x-y) diagram: up from the composition axis to the level at step
// 1, across and down at step 2 with the point on the X-Y diagram; the dew point reads from y,
// the volatility shows both at once.
TEST(PracticeStrokes, ReadAcrossTheDiagramStepByStep) {
    struct Case {
        PracticeKind kind;
        bool from_vapour;
        bool both_at_step_1;
    };
    const Case cases[] = {{PracticeKind::BubblePoint, false, false},
                          {PracticeKind::DewPoint, true, false},
                          {PracticeKind::Pxy, false, false},
                          {PracticeKind::Volatility, false, true}};
    for (const Case& c : cases) {
        const PracticeProblem p = problem_of(c.kind);
        SCOPED_TRACE(practice_kind_name(c.kind));
        const PracticeConstruction& k = p.construction;
        const double level = c.kind == PracticeKind::Pxy ? k.P : k.T;
        const double from = c.from_vapour ? k.y : k.x;
        const double to = c.from_vapour ? k.x : k.y;
        const std::vector<PracticeStroke> strokes = practice_strokes(p);
        EXPECT_TRUE(shown(strokes, 0).empty());
        const auto one = shown(strokes, 1);
        ASSERT_EQ(one.size(), c.both_at_step_1 ? 4u : 2u);
        EXPECT_FALSE(one[0]->on_xy);
        EXPECT_EQ(one[0]->at.front().x, from);
        EXPECT_EQ(one[0]->at.front().y, kPracticeFloor);
        EXPECT_EQ(one[0]->at.back().y, level);
        EXPECT_TRUE(one[1]->points);
        const auto two = shown(strokes, 2);
        ASSERT_EQ(two.size(), 5u);
        EXPECT_EQ(two[2]->at.back().x, to);
        EXPECT_EQ(two[2]->at.back().y, kPracticeFloor);
        // The pair read stands on the X-Y diagram as (x, y).
        EXPECT_TRUE(two[4]->on_xy);
        EXPECT_TRUE(two[4]->points);
        EXPECT_EQ(two[4]->at.front().x, k.x);
        EXPECT_EQ(two[4]->at.front().y, k.y);
        EXPECT_EQ(shown(strokes, p.construction.hints.size()).size(), 5u);
        for (const PracticeStroke* stroke : two) {
            EXPECT_EQ(stroke->name, kConstructionStroke);
        }
    }
}

// The column's figure: its curves named, the minimum-reflux line from xD to the y axis, the first
// stage alone at step 5 only, then every stage with the feed stage and the reboiler.
TEST(PracticeStrokes, ColumnCurvesArriveInTheHintsOrder) {
    const PracticeProblem p = problem_of(PracticeKind::McCabeThiele);
    ASSERT_TRUE(p.construction.column);
    const ColumnResult& column = *p.construction.column;
    const std::vector<PracticeStroke> strokes = practice_strokes(p);
    const std::vector<std::vector<std::string>> names = {
        {},
        {"q-Line"},
        {"q-Line", "Construction"},
        {"q-Line", "Construction", "Rectifying Line"},
        {"q-Line", "Construction", "Rectifying Line", "Stripping Line"},
        {"q-Line", "Construction", "Rectifying Line", "Stripping Line", "Construction"},
        {"q-Line", "Construction", "Rectifying Line", "Stripping Line", "Theoretical Stages",
         "Feed Stage", "Reboiler"},
    };
    for (std::size_t step = 0; step < names.size(); ++step) {
        std::vector<std::string> got;
        for (const PracticeStroke* stroke : shown(strokes, step)) {
            EXPECT_TRUE(stroke->on_xy);
            got.push_back(stroke->name);
        }
        EXPECT_EQ(got, names[step]) << "step " << step;
    }
    const auto two = shown(strokes, 2);
    EXPECT_EQ(two[1]->at.back().x, 0);
    EXPECT_DOUBLE_EQ(two[1]->at.back().y, column.lines.xD / (column.Rmin + 1));
    const auto all = shown(strokes, 6);
    // The staircase: xD, then two corners per stage, ending on the diagonal at the reboiler.
    EXPECT_EQ(all[4]->at.size(), 1 + 2 * column.stages.size());
    EXPECT_EQ(all[4]->at.back().x, column.stages.back().x);
    EXPECT_EQ(all[4]->at.back().y, column.stages.back().x);
    const Stage& feed = column.stages.at(static_cast<std::size_t>(column.feed_stage) - 1);
    EXPECT_EQ(all[5]->at.front().x, feed.x);
    EXPECT_EQ(all[5]->at.front().y, feed.y);
}

// The flash's tie line and feed at step 1, the phases read at step 2; the azeotrope's point only
// where there is one.
TEST(PracticeStrokes, FlashAndAzeotrope) {
    const PracticeProblem flash = problem_of(PracticeKind::Flash);
    const std::vector<PracticeStroke> strokes = practice_strokes(flash);
    EXPECT_EQ(shown(strokes, 1).size(), 2u);
    EXPECT_EQ(shown(strokes, 2).size(), 7u);
    for (const char* system : {"Ethanol-Water", "Methanol-2-Propanol"}) {
        const PracticeProblem p = problem_of(PracticeKind::Azeotrope, 3, system);
        const bool has_one = p.answers.front().value != 0;
        EXPECT_EQ(has_one, std::string(system) == "Ethanol-Water");
        const std::vector<PracticeStroke> marks = practice_strokes(p);
        ASSERT_EQ(marks.size(), has_one ? 2u : 0u) << system;
        if (has_one) {
            EXPECT_TRUE(marks[0].on_xy && marks[0].points && marks[0].first_step == 1);
            EXPECT_TRUE(!marks[1].on_xy && marks[1].points && marks[1].first_step == 2);
        }
    }
}
