// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/figure_style.hpp"

#include <qcustomplot.h>

namespace figures {

namespace {

// Ten points between a tick and its label, at the layout's 96 dpi.
constexpr int kTickLabelPadding = static_cast<int>(10 * kLogicalDpi / 72 + 0.5);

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

} // namespace

QFont figure_font(double points) {
    QFont font("Arial");
    font.setPixelSize(static_cast<int>(points * kLogicalDpi / 72 + 0.5));
    return font;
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

QCustomPlot* blank_figure(QWidget* parent) {
    auto* plot = new QCustomPlot(parent);
    plot->legend->setVisible(false);
    plot->plotLayout()->clear();
    plot->setBackground(Qt::white);
    return plot;
}

QCPLegend* inset_legend(QCPAxisRect* rect, Qt::Alignment where, double points) {
    auto* legend = new QCPLegend;
    legend->setFont(figure_font(points));
    rect->insetLayout()->addElement(legend, where);
    legend->setLayer("legend");
    return legend;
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

namespace {

// A long heading (a library pair's name) breaks before its condition instead of running past
// its panel on a small window.
QString heading_text(const QString& title) {
    constexpr qsizetype kLongHeading = 44;
    const qsizetype at = title.lastIndexOf(" (");
    return title.size() > kLongHeading && at > 0 ? title.left(at) + "\n" + title.mid(at + 1)
                                                 : title;
}

} // namespace

QCPAxisRect* add_panel(QCustomPlot* plot, int column_index, const QString& title, int row) {
    auto* rect = new QCPAxisRect(plot);
    plot->plotLayout()->addElement(row + 1, column_index, rect);
    auto* heading = new QCPTextElement(plot, heading_text(title), figure_font(12));
    plot->plotLayout()->addElement(row, column_index, heading);
    close_box(rect);
    return rect;
}

void add_caption(QCustomPlot* plot, const QString& text) {
    const QFont font = figure_font(9);
    const int lines = static_cast<int>(text.count('\n')) + 1;
    const int height = QFontMetrics(font).lineSpacing() * lines + 12;
    plot->plotLayout()->setMinimumMargins(QMargins(0, 0, 0, height));
    auto* caption = new QCPItemText(plot);
    caption->setClipToAxisRect(false);
    caption->position->setType(QCPItemPosition::ptViewportRatio);
    caption->position->setCoords(0.5, 1.0);
    caption->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    caption->setTextAlignment(Qt::AlignHCenter);
    caption->setPadding(QMargins(0, 0, 0, 6));
    caption->setFont(font);
    caption->setText(text);
}

} // namespace figures
