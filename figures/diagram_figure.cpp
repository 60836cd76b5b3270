// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/diagram_figure.hpp"

#include "figures/figure_style.hpp"
#include "figures/hover_readout.hpp"
#include "figures/png_writer.hpp"
#include "storage/large_buffer.hpp"
#include "thermo/numbers.hpp"

#include <QSaveFile>
#include <algorithm>
#include <qcustomplot.h>

namespace figures {

// Both axes get fixed 0 to 1 ticks. The equilibrium curve carries hover readouts; the dashed
// diagonal after it carries none.
QCPAxisRect* draw_xy_panel(QCustomPlot* plot, const FigureData& data, PanelCell cell) {
    QCPAxisRect* rect = add_panel(plot, cell.column, figure_title(data, "X-Y"), cell.row);
    QCPAxis* x = rect->axis(QCPAxis::atBottom);
    QCPAxis* y = rect->axis(QCPAxis::atLeft);
    style_axis(x, "Liquid Mol Fraction X of " + data.MVC + " (MVC)");
    style_axis(y, "Vapour Mol Fraction Y of " + data.MVC + " (MVC)");
    fixed_unit_ticks(x);
    fixed_unit_ticks(y);
    set_readouts(add_curve(rect, values(data.points, &thermo::DiagramPoint::x),
                           values(data.points, &thermo::DiagramPoint::y), QPen(kPureRed, 1.5),
                           QCPScatterStyle::ssNone, ""),
                 diagram_readouts(data.points));
    // The y = x diagonal, drawn through three points.
    add_curve(rect, {0.0, 0.5, 1}, {0.0, 0.5, 1}, QPen(kCssPurple, 1.5, Qt::DashLine),
              QCPScatterStyle::ssNone, "");
    return rect;
}

QCPAxisRect* draw_txy_panel(QCustomPlot* plot, const FigureData& data, PanelCell cell) {
    QCPAxisRect* rect = add_panel(plot, cell.column, figure_title(data, "T-X-Y"), cell.row);
    QCPAxis* x = rect->axis(QCPAxis::atBottom);
    QCPAxis* y = rect->axis(QCPAxis::atLeft);
    style_axis(x, "Mol Fraction of " + data.MVC + " (MVC)");
    style_axis(y, "Temperature (°C)");
    fixed_unit_ticks(x);
    const QVector<double> T = values(data.points, &thermo::DiagramPoint::Tb);
    // For example, boiling points from 78.2 to 100 °C give a temperature axis from 76.2 to 102.
    const auto [low, high] = std::minmax_element(T.begin(), T.end());
    // Two degrees around the temperatures.
    y->setRange(*low - 2, *high + 2);

    // Where the curves are not: temperatures fall towards the MVC.
    QCPLegend* legend = inset_legend(rect, Qt::AlignTop | Qt::AlignRight, 10);
    QCPCurve* bubble = add_curve(
        rect, values(data.points, &thermo::DiagramPoint::x), T, QPen(kPureRed, 1.5),
        QCPScatterStyle(QCPScatterStyle::ssCircle, kPureRed, kPureRed, 6), "Bubble Point Curve");
    QCPCurve* dew = add_curve(
        rect, values(data.points, &thermo::DiagramPoint::y), T, QPen(kPureBlue, 1.5),
        QCPScatterStyle(QCPScatterStyle::ssTriangle, kPureBlue, kPureBlue, 7), "Dew Point Curve");
    bubble->addToLegend(legend);
    dew->addToLegend(legend);
    // Both curves show the same readouts, built from the same points.
    set_readouts(bubble, diagram_readouts(data.points));
    set_readouts(dew, diagram_readouts(data.points));
    return rect;
}

namespace {

// With 96 logical dpi this is 3.125, so 1248 x 576 rounds to 3900 x 1800; the +0.5 rounds to the
// nearest pixel.
constexpr double kImageScale = kImageDpi / kLogicalDpi;
constexpr int kImageWidth = static_cast<int>(kFigureWidth * kImageScale + 0.5);
constexpr int kImageHeight = static_cast<int>(kFigureHeight * kImageScale + 0.5);

// The 3900 x 1800 canvas of every run of the process: a new 28 MB image per run would pay
// thousands of first-touch page faults each time. Used on the GUI thread only.
QImage& figure_canvas() {
    // Four bytes per RGB32 pixel, allocated once per process. When the large buffer cannot be had,
    // the image falls back to owning its own memory.
    static const storage::LargeBuffer buffer =
        storage::allocate_large_buffer(std::size_t{4} * kImageWidth * kImageHeight);
    static QImage canvas = [] {
        // The canvas wraps the buffer, with a stride of 4 bytes times the width.
        QImage image = buffer ? QImage(buffer.get(), kImageWidth, kImageHeight, 4 * kImageWidth,
                                       QImage::Format_RGB32)
                              : QImage(kImageWidth, kImageHeight, QImage::Format_RGB32);
        // 300 dpi divided by 0.0254 m per inch is 11811.02, stored as 11811 dots per metre.
        const int dots_per_metre = static_cast<int>(kImageDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        return image;
    }();
    return canvas;
}

// Figures of another size (the Explore page's) are rarer: their canvas is kept only while the
// size stays the same.
QImage& other_canvas(QSize layout) {
    static QImage canvas;
    const QSize size(static_cast<int>(layout.width() * kImageScale + 0.5),
                     static_cast<int>(layout.height() * kImageScale + 0.5));
    // Reallocated only when the scaled size changes, so alternating between two sizes reallocates
    // on every call.
    if (canvas.size() != size) {
        canvas = QImage(size, QImage::Format_RGB32);
        const int dots_per_metre = static_cast<int>(kImageDpi / 0.0254 + 0.5);
        canvas.setDotsPerMeterX(dots_per_metre);
        canvas.setDotsPerMeterY(dots_per_metre);
    }
    return canvas;
}

} // namespace

QString figure_title(const FigureData& data, const QString& kind) {
    const QString condition =
        QString::fromStdString(thermo::title_text(data.SysP)) + " " + data.PUnit;
    // For example: "Ethanol-Water T-X-Y Diagram (" followed by the rounded pressure, its unit and
    // ")".
    return data.Binary_Sys + " " + kind + " Diagram (" + condition + ")";
}

QCustomPlot* build_figure(const FigureData& data, QWidget* parent) {
    QCustomPlot* plot = blank_figure(parent);
    // PanelCell is {row, column}: both panels sit in row 0, the X-Y panel in column 0 and the
    // T-X-Y panel in column 1.
    draw_xy_panel(plot, data, {0, 0});
    draw_txy_panel(plot, data, {0, 1});
    plot->resize(kFigureWidth, kFigureHeight);
    return plot;
}

const QImage& render_figure(QCustomPlot* figure, QSize layout) {
    // Only the default diagram size uses the kept canvas; any other layout uses other_canvas.
    QImage& image =
        layout == QSize(kFigureWidth, kFigureHeight) ? figure_canvas() : other_canvas(layout);
    // The canvas is reused, so it is cleared to white before each figure.
    image.fill(Qt::white);
    {
        // The painter is scoped so painting has finished before the image is returned.
        QCPPainter painter(&image);
        // Pens scale with the figure, so lines come out at print width, not as hairlines.
        painter.setMode(QCPPainter::pmNonCosmetic);
        // The figure is laid out at logical size and scaled onto the 300 dpi canvas.
        painter.scale(kImageScale, kImageScale);
        figure->toPainter(&painter, layout.width(), layout.height());
    }
    return image;
}

bool write_figure_png(QCustomPlot* figure, QIODevice& device, QSize layout) {
    // The PNG records 300 dpi, matching the canvas's dots per metre.
    return write_png(render_figure(figure, layout), kImageDpi, device);
}

} // namespace figures
