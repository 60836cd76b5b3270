// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/vle_tables.hpp"

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

class QCPAxisRect;
class QCustomPlot;
class QIODevice;
class QWidget;

namespace figures {

// What a diagram shows: the system, the pressure as shown in titles, and the points. (An
// isothermal P-X-Y figure is built by isothermal_figure in explore_figure.hpp.)
struct FigureData {
    QString Binary_Sys;
    QString MVC;
    double SysP; // already rounded to 3 decimals
    QString PUnit;
    std::vector<thermo::DiagramPoint> points;
};

// The figure is 13 x 6 in, laid out at 96 logical dpi.
inline constexpr int kFigureWidth = 1248;
inline constexpr int kFigureHeight = 576;
inline constexpr int kImageDpi = 300;

// Where a panel goes in a figure's layout: its title in row `row`, the panel below it.
struct PanelCell {
    int row;
    int column;
};

// The X-Y panel (equilibrium curve and diagonal) and the T-X-Y panel (bubble and dew curves), on
// their own, for figures that draw more over them.
QCPAxisRect* draw_xy_panel(QCustomPlot* plot, const FigureData& data, PanelCell cell);
QCPAxisRect* draw_txy_panel(QCustomPlot* plot, const FigureData& data, PanelCell cell);

// The X-Y diagram on the left and the T-X-Y diagram on the right.
QCustomPlot* build_figure(const FigureData& data, QWidget* parent = nullptr);

// The figure laid out at `layout` logical pixels (96 dpi) and drawn at 300 dpi, fonts and lines
// at print size (3900 x 1800 for the diagram's 13 x 6 in), into a canvas the process keeps: the
// image is valid until the next call (a copy kept by a caller is detached from the canvas when
// the next figure is drawn). GUI thread only.
const QImage& render_figure(QCustomPlot* figure, QSize layout = {kFigureWidth, kFigureHeight});

// Writes the figure as a PNG at 300 dpi, as render_figure draws it. False when the device
// cannot be written.
bool write_figure_png(QCustomPlot* figure, QIODevice& device,
                      QSize layout = {kFigureWidth, kFigureHeight});

// "Ethanol-Water X-Y Diagram (760.0 mmHg)" and its T-X-Y sibling.
QString figure_title(const FigureData& data, const QString& kind);

} // namespace figures
