// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "practice_figure_steps.hpp"

#include "column_words.hpp"

#include <algorithm>

namespace thermo {

namespace {

// A missing given reads as 0, not as an error.
double given(const PracticeProblem& p, const std::string& name) {
    const auto found = std::find_if(p.given.begin(), p.given.end(),
                                    [&name](const PracticeGiven& g) { return g.name == name; });
    return found == p.given.end() ? 0 : found->value;
}

// Collects construction strokes. line and mark both use the construction name and leave last_step
// at its maximum, so each stays shown from its step onward.
struct Strokes {
    std::vector<PracticeStroke> list;

    void line(std::size_t step, std::vector<PracticeXY> at, bool on_xy = false) {
        list.push_back({kConstructionStroke, on_xy, false, std::move(at), step});
    }
    // A single point drawn as a disc rather than a line.
    void mark(std::size_t step, double x, double y, bool on_xy = false) {
        list.push_back({kConstructionStroke, on_xy, true, {{x, y}}, step});
    }
    // Up from the composition axis at `from` to the level (step 1), across to `to` and down
    // again (step 2): a point read off a T-x-y or P-x-y diagram; `both_at_once`: both at step 1.
    void read_across(double from, double level, double to, bool both_at_once = false) {
        line(1, {{from, kPracticeFloor}, {from, level}});
        mark(1, from, level);
        // With both_at_once, the whole reading appears at step 1 instead of in two hints.
        const std::size_t second = both_at_once ? 1 : 2;
        line(second, {{from, level}, {to, level}, {to, kPracticeFloor}});
        mark(second, to, level);
    }
};

// The q-line first, the minimum-reflux line, the rectifying line, the stripping line, the
// first stage alone, then every stage.
std::vector<PracticeStroke> column_strokes(const PracticeProblem& p) {
    // Dereferences the column unchecked; practice_strokes calls this only when it is set.
    const ColumnResult& column = *p.construction.column;
    const OperatingLines& k = column.lines;
    const double zF = given(p, "feed");
    const PracticeXY meet{k.x_i, k.y_i};
    // The minimum-reflux line runs from (xD, xD) to its y-intercept xD/(Rmin+1): with xD = 0.9 and
    // Rmin = 2, it ends at (0, 0.3).
    std::vector<PracticeStroke> strokes = {
        {"q-Line", true, false, {{zF, zF}, meet}, 1},
        {kConstructionStroke, true, false, {{k.xD, k.xD}, {0, k.xD / (column.Rmin + 1)}}, 2},
        {"Rectifying Line", true, false, {{k.xD, k.xD}, meet}, 3},
        {"Stripping Line", true, false, {meet, {k.xB, k.xB}}, 4},
    };
    if (!column.stages.empty()) {
        const Stage& first = column.stages.front();
        // The first stage alone is shown only at step 5. It runs from the diagonal at xD to (x1,
        // y1), then down to stage 2's y, or to x1 when there is one stage. The full staircase
        // replaces it at step 6.
        const double below = column.stages.size() > 1 ? column.stages[1].y : first.x;
        strokes.push_back({kConstructionStroke,
                           true,
                           false,
                           {{k.xD, k.xD}, {first.x, first.y}, {first.x, below}},
                           5,
                           5});
        // From xD across to each stage's liquid and down to the next stage's vapour.
        std::vector<PracticeXY> stairs;
        for (const ColumnPoint& corner : column_staircase(column)) {
            stairs.push_back({corner.x, corner.y});
        }
        strokes.push_back({"Theoretical Stages", true, false, stairs, 6});
        // feed_stage counts from 1; values below 1 are clamped to the first stage, and a stage
        // past the end draws no feed marker.
        const auto feed = static_cast<std::size_t>(std::max(column.feed_stage, 1)) - 1;
        if (feed < column.stages.size()) {
            strokes.push_back(
                {"Feed Stage", true, true, {{column.stages[feed].x, column.stages[feed].y}}, 6});
        }
        // The last stage is drawn as the reboiler.
        strokes.push_back(
            {"Reboiler", true, true, {{column.stages.back().x, column.stages.back().y}}, 6});
    }
    return strokes;
}

} // namespace

std::vector<PracticeStroke> practice_strokes(const PracticeProblem& p) {
    // Having a column decides the figure, whatever the kind.
    if (p.construction.column) {
        return column_strokes(p);
    }
    const PracticeConstruction& c = p.construction;
    Strokes s;
    switch (p.kind) {
    case PracticeKind::Pxy:
        // On a P-x-y diagram the level read across is the pressure, not a temperature.
        s.read_across(c.x, c.P, c.y);
        break;
    case PracticeKind::DewPoint:
        // Dew point reads from the vapour y up to T and across to the liquid x, the reverse of a
        // bubble point.
        s.read_across(c.y, c.T, c.x);
        break;
    case PracticeKind::Flash: {
        const double z = given(p, "feed");
        // The tie line and the line up from the feed appear at step 1; reading both ends down to
        // the axis comes at step 2.
        s.line(1, {{c.x, c.T}, {c.y, c.T}});
        s.line(1, {{z, kPracticeFloor}, {z, c.T}});
        s.line(2, {{c.x, c.T}, {c.x, kPracticeFloor}});
        s.line(2, {{c.y, c.T}, {c.y, kPracticeFloor}});
        s.mark(2, c.x, c.T);
        s.mark(2, c.y, c.T);
        break;
    }
    case PracticeKind::Azeotrope:
        // The first answer is the yes/no azeotrope answer. Only a yes marks the point on the x-y
        // diagonal and on the T-x-y panel.
        if (!p.answers.empty() && p.answers.front().value != 0) {
            s.mark(1, c.x, c.x, true);
            s.mark(2, c.x, c.T);
        }
        break;
    case PracticeKind::Volatility:
        s.read_across(c.x, c.T, c.y, true);
        break;
    default:
        s.read_across(c.x, c.T, c.y);
        break;
    }
    // Every other kind also marks (x, y) on the x-y panel at step 2.
    if (p.kind != PracticeKind::Azeotrope) {
        s.mark(2, c.x, c.y, true);
    }
    return s.list;
}

// An inclusive range; the default last_step keeps a stroke shown from first_step onward.
bool shown_at(const PracticeStroke& stroke, std::size_t steps) {
    return steps >= stroke.first_step && steps <= stroke.last_step;
}

} // namespace thermo
