// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/practice_figure.hpp"
#include "thermo/conversions.hpp"
#include "thermo/practice_figure_steps.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <qcustomplot.h>

namespace {

// Builds a problem of `kind` for ethanol-water and the curve its figure needs: a 21-point
// isothermal at the construction temperature for P-x-y, and otherwise a 21-point diagram at the
// construction pressure scaled by det_sys_pressure(1, unit). `steps` says how far the worked
// solution is shown.
figures::PracticeFigureData figure_data(thermo::PracticeKind kind, std::size_t steps) {
    const thermo::Mixture& mixture = thermo::resolve_system("Ethanol-Water");
    thermo::PracticeBuild build = thermo::make_practice_problem(kind, mixture, "Ethanol-Water", 3);
    EXPECT_TRUE(build.problem) << build.refusal;
    figures::PracticeFigureData data{*build.problem, {}, {}, steps};
    const thermo::PracticeProblem& p = data.problem;
    if (kind == thermo::PracticeKind::Pxy) {
        data.isothermal = thermo::compute_isothermal(mixture, p.construction.T, 21).points;
    } else {
        data.curve = thermo::compute_diagram(
                         mixture, p.construction.P * thermo::det_sys_pressure(1, p.unit), 21)
                         .points;
    }
    return data;
}

// The visible curves of `name` in each axis rect, counted.
std::map<QCPAxisRect*, int> drawn(QCustomPlot* plot, const QString& name) {
    // Curves that are hidden are not counted, and a panel with no visible curve of `name` has no
    // entry at all.
    std::map<QCPAxisRect*, int> count;
    for (int i = 0; i < plot->plottableCount(); ++i) {
        QCPAbstractPlottable* curve = plot->plottable(i);
        if (curve->name() == name && curve->visible()) {
            ++count[curve->keyAxis()->axisRect()];
        }
    }
    return count;
}

} // namespace

// The desktop's figure draws the core's strokes shown at each step: a line as one curve, each
// point read as one, on the panel the stroke names; the column's own curves only once reached.
TEST(PracticeFigure, DrawsTheCoresStrokesShownAtEachStep) {
    // Every kind at every step from 0 to 6, so that strokes which appear late are checked both
    // before and after they appear.
    for (const auto kind : {thermo::PracticeKind::BubblePoint, thermo::PracticeKind::DewPoint,
                            thermo::PracticeKind::Flash, thermo::PracticeKind::Volatility,
                            thermo::PracticeKind::Azeotrope, thermo::PracticeKind::Pxy,
                            thermo::PracticeKind::McCabeThiele}) {
        SCOPED_TRACE(thermo::practice_kind_name(kind));
        for (std::size_t steps = 0; steps <= 6; ++steps) {
            const figures::PracticeFigureData data = figure_data(kind, steps);
            std::unique_ptr<QCustomPlot> plot(figures::practice_figure(data));
            const bool column = kind == thermo::PracticeKind::McCabeThiele;
            // The X-Y panel is the column's only one, the lower of the P-x-y's, the upper else.
            QCPAxisRect* xy = plot->axisRect(kind == thermo::PracticeKind::Pxy ? 1 : 0);
            // indexOf(xy) is 0 or 1, so 1 minus it picks the other panel; for P-x-y, xy is panel 1
            // and the phase panel is 0. The column has a single panel, used for both.
            QCPAxisRect* phases = plot->axisRect(column ? 0 : 1 - plot->axisRects().indexOf(xy));
            std::map<QCPAxisRect*, int> expected;
            std::set<QString> named;
            // The expected counts come from the core's own stroke list: named strokes are only
            // recorded by name, and each construction stroke counts its points one by one, or
            // counts once when it is a line.
            for (const thermo::PracticeStroke& stroke : thermo::practice_strokes(data.problem)) {
                if (!thermo::shown_at(stroke, steps)) {
                    continue;
                }
                if (stroke.name != thermo::kConstructionStroke) {
                    named.insert(QString::fromStdString(stroke.name));
                    continue;
                }
                expected[stroke.on_xy ? xy : phases] +=
                    stroke.points ? static_cast<int>(stroke.at.size()) : 1;
            }
            // A point stroke with no points still creates an entry holding 0; drawn() never holds
            // zeros, so those entries must go before the maps are compared.
            std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
            EXPECT_EQ(drawn(plot.get(), figures::kConstructionName), expected) << steps;
            // Each of the column's own curves must be drawn exactly when a stroke with its name is
            // shown at this step.
            for (const QString& name : {QString("q-Line"), QString("Rectifying Line"),
                                        QString("Stripping Line"), QString("Reboiler")}) {
                EXPECT_EQ(!drawn(plot.get(), name).empty(), named.contains(name))
                    << name.toStdString() << " at " << steps;
            }
        }
    }
}

// A line from the composition axis starts at the bottom of the drawn axis.
TEST(PracticeFigure, LinesFromTheAxisStartAtItsFloor) {
    // Bubble point at step 1; panel 1 is where the line up from the composition axis is expected.
    const figures::PracticeFigureData data = figure_data(thermo::PracticeKind::BubblePoint, 1);
    std::unique_ptr<QCustomPlot> plot(figures::practice_figure(data));
    QCPAxisRect* txy = plot->axisRect(1);
    for (int i = 0; i < plot->plottableCount(); ++i) {
        auto* curve = qobject_cast<QCPCurve*>(plot->plottable(i));
        // The first two-point construction curve is taken as that line; it must start at the lower
        // end of the left axis's range and end at the construction temperature.
        if (curve != nullptr && curve->name() == figures::kConstructionName &&
            curve->data()->size() == 2) {
            EXPECT_EQ(curve->keyAxis()->axisRect(), txy);
            EXPECT_DOUBLE_EQ(curve->data()->at(0)->value,
                             txy->axis(QCPAxis::atLeft)->range().lower);
            EXPECT_DOUBLE_EQ(curve->data()->at(1)->value, data.problem.construction.T);
            return;
        }
    }
    // Reached only if no two-point construction curve was found at all.
    ADD_FAILURE() << "no line up from the composition axis";
}
