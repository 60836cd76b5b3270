// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/lab_figure.hpp"

#include "figures/figure_style.hpp"

#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace figures {

namespace {

// The pen of the n-th model: the mixture's own in red, the fit in blue.
QColor model_colour(std::size_t n) {
    // Only the first model is red; every later one is blue.
    return n == 0 ? kPureRed : kPureBlue;
}

QCPScatterStyle markers(QCPScatterStyle::ScatterShape shape) {
    // Measured points get a black outline and white fill at size 6.
    return QCPScatterStyle(shape, kBlack, Qt::white, 6);
}

struct Series {
    QVector<double> x;
    QVector<double> T;
    QVector<double> y;
};

// The measured points; vapours only where one was measured.
Series measured_series(const thermo::LabPoints& data) {
    // Copies the measured lists index by index. y keeps NaN where no vapour was measured, and
    // add_points drops those entries.
    Series s;
    for (std::size_t i = 0; i < data.size(); ++i) {
        s.x << data.x[i];
        s.T << data.T_celsius[i];
        s.y << data.y[i];
    }
    return s;
}

void add_points(QCPAxisRect* rect, QCPLegend* legend, const QVector<double>& xs,
                const QVector<double>& ys, QCPScatterStyle::ScatterShape shape,
                const QString& name) {
    // Draws only the pairs whose ys value is not NaN, as markers with no line. It joins the legend
    // only when a legend is given and at least one point is left, so an all-NaN series has no
    // entry.
    QVector<double> px;
    QVector<double> py;
    for (int i = 0; i < xs.size(); ++i) {
        if (!std::isnan(ys[i])) {
            px << xs[i];
            py << ys[i];
        }
    }
    QCPCurve* curve = add_curve(rect, px, py, Qt::NoPen, markers(shape), name);
    if (legend != nullptr && !px.isEmpty()) {
        curve->addToLegend(legend);
    }
}

QString legend_name(const thermo::LabModelCurves& model) {
    const QString title = QString::fromStdString(model.title);
    return model.fitted ? title + " (Fitted)" : title;
}

void temperature_range(QCPAxis* axis, const LabFigureData& data) {
    // Pools the measured temperatures with every model's bubble and dew temperatures, then allows
    // 2 °C on each side, so 78 to 100 gives 76 to 102. With nothing pooled, the axis keeps its
    // range.
    QVector<double> T(data.measured.T_celsius.begin(), data.measured.T_celsius.end());
    for (const thermo::LabModelCurves& model : data.models) {
        T << values(model.bubble, &thermo::DiagramPoint::Tb)
          << values(model.dew, &thermo::DewLinePoint::value);
    }
    if (T.isEmpty()) {
        return;
    }
    const auto [low, high] = std::minmax_element(T.begin(), T.end());
    axis->setRange(*low - 2, *high + 2); // two degrees around, as on the diagram
}

void draw_txy(QCPAxisRect* rect, const LabFigureData& data) {
    style_axis(rect->axis(QCPAxis::atBottom), "Mol Fraction of " + data.MVC + " (MVC)");
    style_axis(rect->axis(QCPAxis::atLeft), "Temperature (°C)");
    fixed_unit_ticks(rect->axis(QCPAxis::atBottom));
    temperature_range(rect->axis(QCPAxis::atLeft), data);
    QCPLegend* legend = inset_legend(rect, Qt::AlignTop | Qt::AlignRight);
    // Each model's bubble line is solid and named in the legend. Its dew line uses the same
    // colour, dashed, and stays out of the legend.
    for (std::size_t n = 0; n < data.models.size(); ++n) {
        const thermo::LabModelCurves& model = data.models[n];
        add_curve(rect, values(model.bubble, &thermo::DiagramPoint::x),
                  values(model.bubble, &thermo::DiagramPoint::Tb), QPen(model_colour(n), 1.5),
                  QCPScatterStyle::ssNone, legend_name(model))
            ->addToLegend(legend);
        add_curve(rect, values(model.dew, &thermo::DewLinePoint::y),
                  values(model.dew, &thermo::DewLinePoint::value),
                  QPen(model_colour(n), 1.5, Qt::DashLine), QCPScatterStyle::ssNone, "");
    }
    const Series s = measured_series(data.measured);
    add_points(rect, legend, s.x, s.T, QCPScatterStyle::ssCircle, "Measured T-x");
    // Holds T where a vapour was measured and NaN where it was not, so add_points drops the T-y
    // points that lack a vapour. For y = {0.6, NaN} with T = {80, 85}, only (0.6, 80) is kept.
    QVector<double> T_with_y;
    for (int i = 0; i < s.y.size(); ++i) {
        T_with_y << (std::isnan(s.y[i]) ? s.y[i] : s.T[i]);
    }
    add_points(rect, legend, s.y, T_with_y, QCPScatterStyle::ssTriangle, "Measured T-y");
}

void draw_xy(QCPAxisRect* rect, const LabFigureData& data) {
    style_axis(rect->axis(QCPAxis::atBottom), "Liquid Mol Fraction X of " + data.MVC + " (MVC)");
    style_axis(rect->axis(QCPAxis::atLeft), "Vapour Mol Fraction Y of " + data.MVC + " (MVC)");
    fixed_unit_ticks(rect->axis(QCPAxis::atBottom));
    fixed_unit_ticks(rect->axis(QCPAxis::atLeft));
    add_curve(rect, {0.0, 1.0}, {0.0, 1.0}, QPen(kCssPurple, 1.5, Qt::DashLine),
              QCPScatterStyle::ssNone, "");
    for (std::size_t n = 0; n < data.models.size(); ++n) {
        const std::vector<thermo::DiagramPoint>& bubble = data.models[n].bubble;
        add_curve(rect, values(bubble, &thermo::DiagramPoint::x),
                  values(bubble, &thermo::DiagramPoint::y), QPen(model_colour(n), 1.5),
                  QCPScatterStyle::ssNone, "");
    }
    const Series s = measured_series(data.measured);
    // Measured x-y points, kept out of any legend.
    add_points(rect, nullptr, s.x, s.y, QCPScatterStyle::ssCircle, "");
}

// One residual panel: the values `field` of every model against the measured x.
void draw_residuals(QCPAxisRect* rect, const LabFigureData& data,
                    double thermo::PointDeviation::*field, const QString& label) {
    style_axis(rect->axis(QCPAxis::atBottom), "Liquid Mol Fraction X of " + data.MVC + " (MVC)");
    style_axis(rect->axis(QCPAxis::atLeft), label);
    fixed_unit_ticks(rect->axis(QCPAxis::atBottom));
    // Dashed zero line across x from 0 to 1.
    add_curve(rect, {0.0, 1.0}, {0.0, 0.0}, QPen(kBlack, 1, Qt::DashLine), QCPScatterStyle::ssNone,
              "");
    QCPLegend* legend = inset_legend(rect, Qt::AlignTop | Qt::AlignRight);
    double largest = 0;
    for (std::size_t n = 0; n < data.models.size(); ++n) {
        QVector<double> x, r;
        const auto& deviations = data.models[n].deviations;
        // Takes only indices present in both the deviations and the measured points. NaN
        // deviations are left out and do not count towards the range.
        for (std::size_t i = 0; i < deviations.size() && i < data.measured.size(); ++i) {
            if (!std::isnan(deviations[i].*field)) {
                x << data.measured.x[i];
                r << deviations[i].*field;
                largest = std::max(largest, std::abs(deviations[i].*field));
            }
        }
        // Circles for the first model, squares for every later one.
        const auto shape = n == 0 ? QCPScatterStyle::ssCircle : QCPScatterStyle::ssSquare;
        add_curve(rect, x, r, Qt::NoPen,
                  QCPScatterStyle(shape, model_colour(n), model_colour(n), 6),
                  legend_name(data.models[n]))
            ->addToLegend(legend);
    }
    // The axis is symmetric about zero at 1.25 times the largest deviation, so 0.8 K gives -1.0 to
    // 1.0. With no deviation, it spans -1 to 1.
    const double span = largest > 0 ? largest * 1.25 : 1;
    rect->axis(QCPAxis::atLeft)->setRange(-span, span);
}

} // namespace

QCustomPlot* lab_figure(const LabFigureData& data, bool side_by_side, QWidget* parent) {
    QCustomPlot* plot = blank_figure(parent);
    const QString at = " (" + data.condition + ")";
    draw_txy(add_panel(plot, 0, data.Binary_Sys + " T-X-Y Diagram" + at, 0), data);
    // Side by side, the X-Y title and panel take rows 0 and 1 of column 1. Stacked, they take rows
    // 2 and 3 of column 0, below the T-X-Y panel.
    draw_xy(side_by_side ? add_panel(plot, 1, data.Binary_Sys + " X-Y Diagram" + at, 0)
                         : add_panel(plot, 0, data.Binary_Sys + " X-Y Diagram" + at, 2),
            data);
    return plot;
}

QCustomPlot* lab_residual_figure(const LabFigureData& data, QWidget* parent) {
    QCustomPlot* plot = blank_figure(parent);
    // Two stacked panels: ΔT in rows 0 and 1, Δy in rows 2 and 3.
    draw_residuals(add_panel(plot, 0, data.Binary_Sys + " Residuals ΔT = T calc − T exp", 0), data,
                   &thermo::PointDeviation::dT, "ΔT (K)");
    draw_residuals(add_panel(plot, 0, data.Binary_Sys + " Residuals Δy = y calc − y exp", 2), data,
                   &thermo::PointDeviation::dy, "Δy");
    return plot;
}

} // namespace figures
