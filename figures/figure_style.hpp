// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QString>
#include <QVector>
#include <vector>

class QCPAxis;
class QCPAxisRect;
class QCPCurve;
class QCPLegend;
class QCPScatterStyle;
class QCustomPlot;
class QWidget;

namespace figures {

// The look every Brevant figure shares: Arial at print sizes, inward ticks, dashed grids,
// panels framed like a box, pure red/blue and CSS purple.
inline const QColor kPureRed(255, 0, 0);
inline const QColor kPureBlue(0, 0, 255);
inline const QColor kCssPurple(128, 0, 128);
inline const QColor kBlack(0, 0, 0);
// Figures are laid out at 96 logical dpi and exported at 300.
inline constexpr double kLogicalDpi = 96.0;

// A font of `points` in pixels at the layout's 96 dpi, so the figure does not follow the UI
// scale and comes out at print size in the 300 dpi file.
QFont figure_font(double points);

// A curve through the points on the panel's bottom and left axes, not in any legend.
QCPCurve* add_curve(QCPAxisRect* rect, const QVector<double>& xs, const QVector<double>& ys,
                    const QPen& pen, const QCPScatterStyle& markers, const QString& name);

// An empty figure on white, without QCustomPlot's own panel and legend, for a builder's panels.
QCustomPlot* blank_figure(QWidget* parent);

// A legend inside a panel at `where`, in the figures' 9 pt font (or `points`).
QCPLegend* inset_legend(QCPAxisRect* rect, Qt::Alignment where, double points = 9);

// One field of every point, in order, as a curve takes its coordinates.
template <class Point>
QVector<double> values(const std::vector<Point>& points, double Point::*field) {
    QVector<double> list;
    list.reserve(static_cast<int>(points.size()));
    for (const Point& point : points) {
        list.append(point.*field);
    }
    return list;
}

// Label, fonts, inward ticks and the dashed grid of one axis.
void style_axis(QCPAxis* axis, const QString& label);

// Ticks every 0.1 from 0 to 1, one decimal.
void fixed_unit_ticks(QCPAxis* axis);

// A framed panel with its title above it in cell (row, column_index) of the figure's layout,
// title in row `row`, the panel in row + 1.
QCPAxisRect* add_panel(QCustomPlot* plot, int column_index, const QString& title, int row = 0);

// A caption of one or more lines below every panel, for saved images: the bottom of the figure
// is kept free for it.
void add_caption(QCustomPlot* plot, const QString& text);

} // namespace figures
