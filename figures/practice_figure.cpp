// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/practice_figure.hpp"

#include "figures/diagram_figure.hpp"
#include "figures/explore_figure.hpp"
#include "figures/figure_style.hpp"
#include "thermo/numbers.hpp"

#include <QSet>
#include <algorithm>
#include <qcustomplot.h>

namespace figures {

namespace {

const QColor kConstruction(0, 128, 0);

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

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

double floor_of(QCPAxisRect* rect) {
    return rect->axis(QCPAxis::atLeft)->range().lower;
}

// Up from the composition axis at `from` to the level, across to `to`, and down again: a point
// read off a T-x-y or P-x-y diagram, as far as `steps` go.
void read_across(QCPAxisRect* rect, double from, double level, double to, std::size_t steps) {
    const double bottom = floor_of(rect);
    if (steps >= 1) {
        line(rect, {from, from}, {bottom, level});
        mark(rect, from, level);
    }
    if (steps >= 2) {
        line(rect, {from, to, to}, {level, level, bottom});
        mark(rect, to, level);
    }
}

// Shows only the column's curves the student has reached: the q-line first, then the
// rectifying line, the stripping line, and the stages last.
void column_steps(QCustomPlot* plot, QCPAxisRect* rect, const thermo::PracticeProblem& p,
                  std::size_t steps) {
    const thermo::ColumnResult& column = *p.construction.column;
    QSet<QString> hidden;
    if (steps < 1) {
        hidden << "q-Line";
    }
    if (steps < 3) {
        hidden << "Rectifying Line";
    }
    if (steps < 4) {
        hidden << "Stripping Line";
    }
    if (steps < 6) {
        hidden << "Theoretical Stages"
               << "Feed Stage"
               << "Reboiler";
        for (int i = 0; i < plot->itemCount(); ++i) {
            plot->item(i)->setVisible(false); // the stage numbers
        }
    }
    for (int i = 0; i < plot->plottableCount(); ++i) {
        QCPAbstractPlottable* curve = plot->plottable(i);
        if (hidden.contains(curve->name())) {
            curve->setVisible(false);
            curve->removeFromLegend();
        }
    }
    const double xD = column.lines.xD;
    if (steps >= 2) {
        // The pinch line at Rmin, out to where it meets the y axis at xD / (Rmin + 1).
        line(rect, {xD, 0}, {xD, xD / (column.Rmin + 1)});
    }
    if (steps == 5 && !column.stages.empty()) {
        const thermo::Stage& first = column.stages.front();
        const double below = column.stages.size() > 1 ? column.stages[1].y : first.x;
        line(rect, {xD, first.x, first.x}, {xD, first.y, below});
    }
}

QCustomPlot* column_practice(const PracticeFigureData& data, std::size_t steps) {
    const thermo::PracticeProblem& p = data.problem;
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
                                  data.curve,
                                  column,
                                  result};
    QCustomPlot* plot = column_figure(figure);
    column_steps(plot, plot->axisRect(0), p, steps);
    return plot;
}

QCustomPlot* pxy_practice(const PracticeFigureData& data, std::size_t steps) {
    const thermo::PracticeProblem& p = data.problem;
    const IsothermalFigureData figure{text(p.system), text(p.MVC),
                                      text(thermo::title_text(p.construction.T)) + " °C",
                                      text(p.unit), data.isothermal};
    QCustomPlot* plot = isothermal_figure(figure, false);
    const thermo::PracticeConstruction& c = p.construction;
    read_across(plot->axisRect(0), c.x, c.P, c.y, steps);
    if (steps >= 2) {
        mark(plot->axisRect(1), c.x, c.y);
    }
    return plot;
}

QCustomPlot* txy_practice(const PracticeFigureData& data, std::size_t steps) {
    const thermo::PracticeProblem& p = data.problem;
    const FigureData figure{text(p.system), text(p.MVC), thermo::round_decimal(p.construction.P, 3),
                            text(p.unit), data.curve};
    QCustomPlot* plot = blank_figure(nullptr);
    QCPAxisRect* xy = draw_xy_panel(plot, figure, {0, 0});
    QCPAxisRect* txy = draw_txy_panel(plot, figure, {2, 0});
    const thermo::PracticeConstruction& c = p.construction;
    switch (p.kind) {
    case thermo::PracticeKind::DewPoint:
        read_across(txy, c.y, c.T, c.x, steps);
        break;
    case thermo::PracticeKind::Flash:
        if (steps >= 1) {
            const double z = given(p, "feed");
            line(txy, {c.x, c.y}, {c.T, c.T});
            line(txy, {z, z}, {floor_of(txy), c.T});
        }
        if (steps >= 2) {
            line(txy, {c.x, c.x}, {c.T, floor_of(txy)});
            line(txy, {c.y, c.y}, {c.T, floor_of(txy)});
            mark(txy, c.x, c.T);
            mark(txy, c.y, c.T);
        }
        break;
    case thermo::PracticeKind::Azeotrope:
        if (p.answers.front().value != 0) {
            if (steps >= 1) {
                mark(xy, c.x, c.x);
            }
            if (steps >= 2) {
                mark(txy, c.x, c.T);
            }
        }
        break;
    case thermo::PracticeKind::Volatility:
        read_across(txy, c.x, c.T, c.y, steps >= 1 ? 2 : 0);
        break;
    default:
        read_across(txy, c.x, c.T, c.y, steps);
        break;
    }
    if (p.kind != thermo::PracticeKind::Azeotrope && steps >= 2) {
        mark(xy, c.x, c.y);
    }
    return plot;
}

} // namespace

QCustomPlot* practice_figure(const PracticeFigureData& data, QWidget* parent) {
    const std::size_t steps = data.solution ? data.problem.construction.hints.size() : data.steps;
    QCustomPlot* plot = nullptr;
    switch (data.problem.kind) {
    case thermo::PracticeKind::McCabeThiele:
        plot = column_practice(data, steps);
        break;
    case thermo::PracticeKind::Pxy:
        plot = pxy_practice(data, steps);
        break;
    default:
        plot = txy_practice(data, steps);
        break;
    }
    if (parent != nullptr) {
        plot->setParent(parent);
    }
    return plot;
}

} // namespace figures
