#pragma once

#include "thermo/vle_tables.hpp"

#include <QImage>
#include <QString>
#include <vector>

class QCustomPlot;
class QIODevice;
class QWidget;

namespace runs {

// What a diagram shows: the system, the pressure as shown in titles, and the points.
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

// The X-Y diagram on the left and the T-X-Y diagram on the right.
QCustomPlot* build_figure(const FigureData& data, QWidget* parent = nullptr);

// The figure drawn at 3900 x 1800 for 300 dpi, fonts and lines at print size, into the one
// canvas of the process: the image is valid until the next call (a copy kept by a caller is
// detached from the canvas when the next figure is drawn). GUI thread only.
const QImage& render_figure(QCustomPlot* figure);

// Writes the figure as a 3900 x 1800 PNG at 300 dpi, fonts and lines at print size.
// False when the device cannot be written.
bool write_figure_png(QCustomPlot* figure, QIODevice& device);

// "Ethanol-Water X-Y Diagram (760.0 mmHg)" and its T-X-Y sibling.
QString figure_title(const FigureData& data, const QString& kind);

} // namespace runs
