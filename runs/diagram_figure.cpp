#include "runs/diagram_figure.hpp"

#include "runs/large_buffer.hpp"
#include "runs/png_writer.hpp"
#include "thermo/numbers.hpp"

#include <QSaveFile>
#include <algorithm>
#include <qcustomplot.h>

namespace runs {

namespace {

const QColor kPureRed(255, 0, 0);
const QColor kPureBlue(0, 0, 255);
const QColor kCssPurple(128, 0, 128);
constexpr double kLogicalDpi = 96.0;
// Ten points between a tick and its label, at the layout's 96 dpi.
constexpr int kTickLabelPadding = static_cast<int>(10 * kLogicalDpi / 72 + 0.5);

// Text at 10 pt and titles at 12 pt, in pixels at the layout's 96 dpi, so the figure does not
// follow the UI scale and comes out at print size in the 300 dpi file.
QFont figure_font(double points) {
    QFont font("Arial");
    font.setPixelSize(static_cast<int>(points * kLogicalDpi / 72 + 0.5));
    return font;
}

QVector<double> column(const std::vector<thermo::DiagramPoint>& points,
                       double thermo::DiagramPoint::*field) {
    QVector<double> values;
    values.reserve(static_cast<int>(points.size()));
    for (const auto& point : points) {
        values.append(point.*field);
    }
    return values;
}

QCPCurve* add_curve(QCPAxisRect* rect, const QVector<double>& xs, const QVector<double>& ys,
                    const QPen& pen, const QCPScatterStyle& markers, const QString& name) {
    auto* curve = new QCPCurve(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
    curve->setData(xs, ys);
    curve->setPen(pen);
    curve->setScatterStyle(markers);
    curve->setName(name);
    curve->removeFromLegend();
    return curve;
}

void style_axis(QCPAxis* axis, const QString& label) {
    // Grids below the curves, axes above them, as on QCustomPlot's own first panel: otherwise
    // the dashed grid line at a limit is drawn over the solid frame.
    axis->grid()->setLayer("grid");
    axis->setLayer("axes");
    axis->setLabel(label);
    axis->setLabelFont(figure_font(10));
    axis->setTickLabelFont(figure_font(10));
    axis->setTickLength(5, 0); // inward ticks
    axis->setSubTicks(false);
    axis->setTickLabelPadding(kTickLabelPadding);
    QPen grid(QColor(176, 176, 176), 0, Qt::DashLine);
    axis->grid()->setPen(grid);
    axis->grid()->setVisible(true);
}

void fixed_unit_ticks(QCPAxis* axis) {
    QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
    ticker->setTickStep(0.1);
    ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
    axis->setTicker(ticker);
    axis->setNumberFormat("f");
    axis->setNumberPrecision(1);
    axis->setRange(0, 1.0);
}

// Frames the plot area on all four sides like a box; only bottom and left carry ticks.
void close_box(QCPAxisRect* rect) {
    for (auto type : {QCPAxis::atTop, QCPAxis::atRight}) {
        QCPAxis* axis = rect->axis(type);
        axis->setLayer("axes");
        axis->setVisible(true);
        axis->setTicks(false);
        axis->setTickLabels(false);
    }
}

QCPAxisRect* add_panel(QCustomPlot* plot, int column_index, const QString& title) {
    auto* rect = new QCPAxisRect(plot);
    plot->plotLayout()->addElement(1, column_index, rect);
    auto* heading = new QCPTextElement(plot, title, figure_font(12));
    plot->plotLayout()->addElement(0, column_index, heading);
    close_box(rect);
    return rect;
}

void draw_xy_panel(QCustomPlot* plot, const FigureData& data) {
    QCPAxisRect* rect = add_panel(plot, 0, figure_title(data, "X-Y"));
    QCPAxis* x = rect->axis(QCPAxis::atBottom);
    QCPAxis* y = rect->axis(QCPAxis::atLeft);
    style_axis(x, "Liquid Mol Fraction X of " + data.MVC + " (MVC)");
    style_axis(y, "Vapour Mol Fraction Y of " + data.MVC + " (MVC)");
    fixed_unit_ticks(x);
    fixed_unit_ticks(y);
    add_curve(rect, column(data.points, &thermo::DiagramPoint::x),
              column(data.points, &thermo::DiagramPoint::y), QPen(kPureRed, 1.5),
              QCPScatterStyle::ssNone, "");
    add_curve(rect, {0.0, 0.5, 1}, {0.0, 0.5, 1}, QPen(kCssPurple, 1.5, Qt::DashLine),
              QCPScatterStyle::ssNone, "");
}

void draw_txy_panel(QCustomPlot* plot, const FigureData& data) {
    QCPAxisRect* rect = add_panel(plot, 1, figure_title(data, "T-X-Y"));
    QCPAxis* x = rect->axis(QCPAxis::atBottom);
    QCPAxis* y = rect->axis(QCPAxis::atLeft);
    style_axis(x, "Mol Fraction of " + data.MVC + " (MVC)");
    style_axis(y, "Temperature (°C)");
    fixed_unit_ticks(x);
    const QVector<double> T = column(data.points, &thermo::DiagramPoint::Tb);
    const auto [low, high] = std::minmax_element(T.begin(), T.end());
    y->setRange(*low - 2, *high + 2);

    auto* legend = new QCPLegend;
    legend->setFont(figure_font(10));
    rect->insetLayout()->addElement(legend, Qt::AlignTop | Qt::AlignRight);
    legend->setLayer("legend");
    QCPCurve* bubble = add_curve(
        rect, column(data.points, &thermo::DiagramPoint::x), T, QPen(kPureRed, 1.5),
        QCPScatterStyle(QCPScatterStyle::ssCircle, kPureRed, kPureRed, 6), "Bubble Point Curve");
    QCPCurve* dew = add_curve(
        rect, column(data.points, &thermo::DiagramPoint::y), T, QPen(kPureBlue, 1.5),
        QCPScatterStyle(QCPScatterStyle::ssTriangle, kPureBlue, kPureBlue, 7), "Dew Point Curve");
    bubble->addToLegend(legend);
    dew->addToLegend(legend);
}

constexpr double kImageScale = kImageDpi / kLogicalDpi;
constexpr int kImageWidth = static_cast<int>(kFigureWidth * kImageScale + 0.5);
constexpr int kImageHeight = static_cast<int>(kFigureHeight * kImageScale + 0.5);

// The 3900 x 1800 canvas of every run of the process: a new 28 MB image per run would pay
// thousands of first-touch page faults each time. Used on the GUI thread only.
QImage& figure_canvas() {
    static const LargeBuffer buffer =
        allocate_large_buffer(std::size_t{4} * kImageWidth * kImageHeight);
    static QImage canvas = [] {
        QImage image = buffer ? QImage(buffer.get(), kImageWidth, kImageHeight, 4 * kImageWidth,
                                       QImage::Format_RGB32)
                              : QImage(kImageWidth, kImageHeight, QImage::Format_RGB32);
        const int dots_per_metre = static_cast<int>(kImageDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dots_per_metre);
        image.setDotsPerMeterY(dots_per_metre);
        return image;
    }();
    return canvas;
}

} // namespace

QString figure_title(const FigureData& data, const QString& kind) {
    return data.Binary_Sys + " " + kind + " Diagram (" +
           QString::fromStdString(thermo::title_text(data.SysP)) + " " + data.PUnit + ")";
}

QCustomPlot* build_figure(const FigureData& data, QWidget* parent) {
    auto* plot = new QCustomPlot(parent);
    plot->legend->setVisible(false);
    plot->plotLayout()->clear(); // the default panel goes; two of our own replace it
    plot->setBackground(Qt::white);
    draw_xy_panel(plot, data);
    draw_txy_panel(plot, data);
    plot->resize(kFigureWidth, kFigureHeight);
    return plot;
}

const QImage& render_figure(QCustomPlot* figure) {
    QImage& image = figure_canvas();
    image.fill(Qt::white);
    {
        QCPPainter painter(&image);
        // Pens scale with the figure, so lines come out at print width, not as hairlines.
        painter.setMode(QCPPainter::pmNonCosmetic);
        painter.scale(kImageScale, kImageScale);
        figure->toPainter(&painter, kFigureWidth, kFigureHeight);
    }
    return image;
}

bool write_figure_png(QCustomPlot* figure, QIODevice& device) {
    return write_png(render_figure(figure), kImageDpi, device);
}

} // namespace runs
