// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/practice_figure.hpp"

#include "figures/diagram_figure.hpp"
#include "figures/explore_figure.hpp"
#include "figures/figure_style.hpp"
#include "thermo/numbers.hpp"
#include "thermo/practice_figure_steps.hpp"

#include <QSet>
#include <algorithm>
#include <qcustomplot.h>

namespace figures {

namespace {

// Builds a practice problem's figure by drawing the Explore figure that fits the problem's kind,
// then overlaying the construction strokes from thermo::practice_strokes that thermo::shown_at
// admits for the current step count. Construction strokes are green, drawn either as dashed lines
// or as discs, and every one is named kConstructionName. For McCabe-Thiele the column figure draws
// its own curves in full. Those the student has not reached yet are then hidden by name and taken
// out of the legend. The figure must be built before the strokes are drawn, because the floor
// points read the axis ranges it has set.
const QColor kConstruction(0, 128, 0);

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// A value the problem does not give reads as 0.
double given(const thermo::PracticeProblem& p, const std::string& name) {
    const auto found =
        std::find_if(p.given.begin(), p.given.end(),
                     [&name](const thermo::PracticeGiven& g) { return g.name == name; });
    return found == p.given.end() ? 0 : found->value;
}

// A dashed line of the construction.
void line(QCPAxisRect* rect, const QVector<double>& xs, const QVector<double>& ys) {
    add_curve(rect, xs, ys, QPen(kConstruction, 1.5, Qt::DashLine), QCPScatterStyle::ssNone,
              kConstructionName);
}

// A point the student reads.
void mark(QCPAxisRect* rect, double x, double y) {
    add_curve(rect, {x}, {y}, QPen(Qt::NoPen),
              QCPScatterStyle(QCPScatterStyle::ssDisc, kConstruction, kConstruction, 8),
              kConstructionName);
}

// The core's construction strokes shown at `steps`, each on its panel; the column's own curves
// are drawn by its figure, so only the construction's are drawn here.
void draw_construction(const thermo::PracticeProblem& p, std::size_t steps, QCPAxisRect* xy,
                       QCPAxisRect* phases) {
    for (const thermo::PracticeStroke& stroke : thermo::practice_strokes(p)) {
        if (stroke.name != thermo::kConstructionStroke || !thermo::shown_at(stroke, steps)) {
            continue;
        }
        QCPAxisRect* rect = stroke.on_xy ? xy : phases;
        // Points marked kPracticeFloor sit on the lower end of the panel's left axis, so a drop
        // line reaches the axis whatever range the figure chose.
        const double floor = rect->axis(QCPAxis::atLeft)->range().lower;
        QVector<double> xs;
        QVector<double> ys;
        for (const thermo::PracticeXY& point : stroke.at) {
            xs << point.x;
            ys << (point.y == thermo::kPracticeFloor ? floor : point.y);
        }
        // Point strokes become one disc curve per point; any other stroke becomes a single dashed
        // curve through all its points in order.
        if (stroke.points) {
            for (qsizetype i = 0; i < xs.size(); ++i) {
                mark(rect, xs[i], ys[i]);
            }
        } else {
            line(rect, xs, ys);
        }
    }
}

// Shows only the column's curves the student has reached, as the core's strokes say.
void column_steps(QCustomPlot* plot, const thermo::PracticeProblem& p, std::size_t steps) {
    QSet<QString> hidden;
    for (const thermo::PracticeStroke& stroke : thermo::practice_strokes(p)) {
        // Construction strokes are left out here because they are drawn fresh by
        // draw_construction. Only the column's own curves that are not yet shown are collected.
        if (stroke.name != thermo::kConstructionStroke && !thermo::shown_at(stroke, steps)) {
            hidden << text(stroke.name);
        }
    }
    // While the stages are hidden, every item of the plot is hidden with them.
    if (hidden.contains("Theoretical Stages")) {
        for (int i = 0; i < plot->itemCount(); ++i) {
            plot->item(i)->setVisible(false); // the stage numbers
        }
    }
    for (int i = 0; i < plot->plottableCount(); ++i) {
        QCPAbstractPlottable* curve = plot->plottable(i);
        // Curves are matched by name, so a column curve whose name differs from its stroke's name
        // stays visible.
        if (hidden.contains(curve->name())) {
            curve->setVisible(false);
            curve->removeFromLegend();
        }
    }
    // The column figure has a single panel, so both kinds of stroke go on axis rect 0.
    draw_construction(p, steps, plot->axisRect(0), plot->axisRect(0));
}

QCustomPlot* column_practice(const PracticeFigureData& data, std::size_t steps) {
    const thermo::PracticeProblem& p = data.problem;
    // Expects a McCabe-Thiele problem to carry a column result; the reflux is passed as a ratio
    // equal to the result's R.
    const thermo::ColumnResult& result = *p.construction.column;
    thermo::ColumnSettings column{given(p, "feed"),
                                  given(p, "q"),
                                  given(p, "distillate"),
                                  given(p, "bottoms"),
                                  thermo::RefluxSetting::Ratio,
                                  result.R};
    const ColumnFigureData figure{text(p.system),
                                  text(p.MVC),
                                  text(thermo::title_text(p.construction.P)) + " " + text(p.unit),
                                  p.construction.P,
                                  text(p.unit),
                                  data.curve,
                                  column,
                                  result};
    QCustomPlot* plot = column_figure(figure);
    column_steps(plot, p, steps);
    return plot;
}

QCustomPlot* pxy_practice(const PracticeFigureData& data, std::size_t steps) {
    const thermo::PracticeProblem& p = data.problem;
    const IsothermalFigureData figure{text(p.system), text(p.MVC),
                                      text(thermo::title_text(p.construction.T)) + " °C",
                                      text(p.unit), data.isothermal};
    QCustomPlot* plot = isothermal_figure(figure, false);
    // In the isothermal figure, rect 0 is the P-X-Y panel and rect 1 the X-Y panel.
    draw_construction(p, steps, plot->axisRect(1), plot->axisRect(0));
    return plot;
}

QCustomPlot* txy_practice(const PracticeFigureData& data, std::size_t steps) {
    const thermo::PracticeProblem& p = data.problem;
    // The pressure is rounded to three decimals before it reaches the figure.
    const FigureData figure{text(p.system), text(p.MVC), thermo::round_decimal(p.construction.P, 3),
                            text(p.unit), data.curve};
    QCustomPlot* plot = blank_figure(nullptr);
    // The X-Y panel goes in layout row 0 and the T-X-Y panel in row 2.
    QCPAxisRect* xy = draw_xy_panel(plot, figure, {0, 0});
    QCPAxisRect* txy = draw_txy_panel(plot, figure, {2, 0});
    draw_construction(p, steps, xy, txy);
    return plot;
}

} // namespace

QCustomPlot* practice_figure(const PracticeFigureData& data, QWidget* parent) {
    // A solution shows one step per hint, which is the whole construction.
    const std::size_t steps = data.solution ? data.problem.construction.hints.size() : data.steps;
    QCustomPlot* plot = nullptr;
    switch (data.problem.kind) {
    case thermo::PracticeKind::McCabeThiele:
        plot = column_practice(data, steps);
        break;
    case thermo::PracticeKind::Pxy:
        plot = pxy_practice(data, steps);
        break;
    // Every kind other than McCabe-Thiele and Pxy is drawn as T-X-Y.
    default:
        plot = txy_practice(data, steps);
        break;
    }
    // Without a parent the caller owns the returned plot.
    if (parent != nullptr) {
        plot->setParent(parent);
    }
    return plot;
}

} // namespace figures
