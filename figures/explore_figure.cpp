// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/explore_figure.hpp"

#include "figures/figure_style.hpp"
#include "figures/hover_readout.hpp"
#include "thermo/column_words.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <qcustomplot.h>

namespace figures {

namespace {

// Two named CSS colours used beside figure_style's palette: green for the q-line and the feed
// marker, dark orange for the stripping line and the reboiler marker.
const QColor kCssGreen(0, 128, 0);
const QColor kCssDarkOrange(255, 140, 0);

// Puts a curve that add_curve kept out of every legend into `legend` and returns the same curve,
// so a call can wrap add_curve directly.
QCPCurve* legend_curve(QCPLegend* legend, QCPCurve* curve) {
    curve->addToLegend(legend);
    return curve;
}

// Where the second panel goes: to the right of the first, or below it.
struct PanelCell {
    int row;
    int column;
};

// add_panel puts a title in its row and the panel in the row below, so the first panel takes rows
// 0 and 1. When stacked, the second title goes to row 2 of column 0; side by side, it goes to row
// 0 of column 1.
PanelCell second_panel(bool side_by_side) {
    return side_by_side ? PanelCell{0, 1} : PanelCell{2, 0};
}

// Fits the axis to the data with 5% of their span on each side, so 100 to 300 gives 90 to 310. The
// 1e-6 floor keeps a flat series, with all values equal, from getting an empty range. With no data
// the axis keeps its range.
void range_with_margin(QCPAxis* axis, const QVector<double>& data) {
    if (data.isEmpty()) {
        return;
    }
    const auto [low, high] = std::minmax_element(data.begin(), data.end());
    const double margin = std::max(1e-6, (*high - *low) * 0.05);
    axis->setRange(*low - margin, *high + margin);
}

// An X-Y panel in `cell` with both axes labelled by the more volatile component and fixed to 0 to
// 1 in steps of 0.1.
QCPAxisRect* xy_panel(QCustomPlot* plot, PanelCell cell, const QString& title, const QString& MVC) {
    QCPAxisRect* rect = add_panel(plot, cell.column, title, cell.row);
    style_axis(rect->axis(QCPAxis::atBottom), "Liquid Mol Fraction X of " + MVC + " (MVC)");
    style_axis(rect->axis(QCPAxis::atLeft), "Vapour Mol Fraction Y of " + MVC + " (MVC)");
    fixed_unit_ticks(rect->axis(QCPAxis::atBottom));
    fixed_unit_ticks(rect->axis(QCPAxis::atLeft));
    return rect;
}

// Stages are counted from 1 here while `i` counts from 0. With 10 stages and feed_stage 4, i = 3
// gives "Stage 4 (Feed)" and i = 9 gives "Stage 10 (Reboiler)". A feed on the last stage carries
// both suffixes.
QString stage_name(const thermo::ColumnResult& result, std::size_t i) {
    QString name = QString("Stage %1").arg(i + 1);
    if (static_cast<int>(i + 1) == result.feed_stage) {
        name += " (Feed)";
    }
    if (i + 1 == result.stages.size()) {
        name += " (Reboiler)";
    }
    return name;
}

// The hover text of stage i: its name, then its liquid fraction, vapour fraction and temperature,
// each on its own line.
QString stage_readout(const thermo::ColumnResult& result, std::size_t i) {
    const thermo::Stage& stage = result.stages[i];
    return stage_name(result, i) + "\n" + fraction_readout("x", stage.x) + "\n" +
           fraction_readout("y", stage.y) + "\n" + temperature_readout(stage.T);
}

// The stages whose numbers are written: every one, except that near a pinch, where the corners
// crowd, a number closer than kLabelGap (in fractions) to the last one written is left out. The
// first stage, the feed stage and the reboiler are always numbered.
std::vector<std::size_t> labelled_stages(const thermo::ColumnResult& result) {
    // The gap is the straight distance between two corners in the x-y plane of fractions.
    constexpr double kLabelGap = 0.035;
    const std::vector<thermo::Stage>& stages = result.stages;
    const auto apart = [&stages](std::size_t a, std::size_t b) {
        return std::hypot(stages[a].x - stages[b].x, stages[a].y - stages[b].y) >= kLabelGap;
    };
    // Stage indices that are numbered however crowded they are.
    const auto always = [&result, &stages](std::size_t i) {
        return i == 0 || i + 1 == stages.size() || static_cast<int>(i + 1) == result.feed_stage;
    };
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (always(i)) {
            kept.push_back(i);
            continue;
        }
        // Finds the next stage that is surely numbered. The search always stops, because the last
        // stage is one of them and i is below it here.
        std::size_t next = i + 1;
        while (!always(next)) {
            ++next;
        }
        // A middle stage is numbered only if it clears both the last number written and the next
        // fixed one. A corner 0.02 from the previously kept one is skipped.
        if (apart(i, kept.back()) && apart(i, next)) {
            kept.push_back(i);
        }
    }
    return kept;
}

// A marker on one stage's corner, named in the legend.
void mark_stage(QCPAxisRect* rect, QCPLegend* legend, const thermo::Stage& stage,
                QCPScatterStyle::ScatterShape shape, const QColor& colour, const QString& name) {
    legend_curve(legend, add_curve(rect, {stage.x}, {stage.y}, QPen(Qt::NoPen),
                                   QCPScatterStyle(shape, colour, colour, 9), name));
}

// The staircase from (xD, xD): across to each stage's liquid, down to the next vapour, and from
// the reboiler's liquid down to the diagonal; the feed stage and the reboiler marked.
void draw_steps(QCPAxisRect* rect, QCPLegend* legend, const thermo::ColumnResult& result) {
    QVector<double> xs;
    QVector<double> ys;
    // Corners of the staircase in order, split into the curve's x and y lists.
    for (const thermo::ColumnPoint& corner : thermo::column_staircase(result)) {
        xs << corner.x;
        ys << corner.y;
    }
    // One read-out per corner. The first corner is the distillate point; after it, each stage
    // gives its read-out followed by an empty text. So every second corner after the first shows
    // nothing on hover.
    QStringList texts{fraction_readout("Distillate xD", result.lines.xD)};
    for (std::size_t i = 0; i < result.stages.size(); ++i) {
        texts << stage_readout(result, i) << QString();
    }
    QCPCurve* steps =
        add_curve(rect, xs, ys, QPen(kBlack, 1.2), QCPScatterStyle::ssNone, "Theoretical Stages");
    set_readouts(steps, texts);
    legend_curve(legend, steps);
    // feed_stage counts from 1; zero or less draws no feed marker.
    if (result.feed_stage > 0) {
        mark_stage(rect, legend, result.stages[result.feed_stage - 1], QCPScatterStyle::ssDiamond,
                   kCssGreen, "Feed Stage");
    }
    // The reboiler is the last stage; its marker is skipped when there are no stages.
    if (!result.stages.empty()) {
        mark_stage(rect, legend, result.stages.back(), QCPScatterStyle::ssSquare, kCssDarkOrange,
                   "Reboiler");
    }
    for (const std::size_t i : labelled_stages(result)) {
        // Each label is anchored at its stage's corner in the panel's plot coordinates and clipped
        // to that panel, so a label that runs past the edge is cut off there.
        auto* label = new QCPItemText(rect->parentPlot());
        label->setClipAxisRect(rect);
        label->setClipToAxisRect(true);
        label->position->setAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
        label->position->setCoords(result.stages[i].x, result.stages[i].y);
        // Left of its corner, unless that would put it beyond the axis.
        const bool near_axis = result.stages[i].x < 0.05;
        // AlignRight anchors the text's right edge at the corner, which puts the text to its left.
        // AlignLeft, used near x = 0, puts it to the right. The 2 px padding sits on the side that
        // faces the corner.
        label->setPositionAlignment((near_axis ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
        label->setText(QString::number(i + 1));
        label->setFont(figure_font(8));
        label->setColor(kBlack);
        label->setPadding(near_axis ? QMargins(2, 0, 0, 1) : QMargins(0, 0, 2, 1));
    }
}

// The P-y dew line: solved on the grid of y when the data have it, else the bubble points'
// vapours (whose read-outs `texts` are).
QCPCurve* dew_curve(QCPAxisRect* rect, const IsothermalFigureData& data, const QStringList& texts) {
    // Blue triangles of size 6, used for the dew line from either source.
    const QCPScatterStyle triangles(QCPScatterStyle::ssTriangle, kPureBlue, kPureBlue, 6);
    // Without a solved dew line, the curve runs through each point's (y, P). It then takes the
    // bubble points' own read-outs, one per point.
    if (data.dew.empty()) {
        QCPCurve* dew = add_curve(rect, values(data.points, &thermo::IsothermalPoint::y),
                                  values(data.points, &thermo::IsothermalPoint::P),
                                  QPen(kPureBlue, 1.5), triangles, "Dew Point Curve");
        set_readouts(dew, texts);
        return dew;
    }
    QStringList dew_texts;
    // Each solved point's read-out gives its x, y and pressure, with the pressure taken from
    // `value` in data.unit.
    for (const thermo::DewLinePoint& point : data.dew) {
        dew_texts << fraction_readout("x", point.x) + "\n" + fraction_readout("y", point.y) + "\n" +
                         pressure_readout(point.value, data.unit);
    }
    QCPCurve* dew = add_curve(rect, values(data.dew, &thermo::DewLinePoint::y),
                              values(data.dew, &thermo::DewLinePoint::value), QPen(kPureBlue, 1.5),
                              triangles, "Dew Point Curve");
    set_readouts(dew, dew_texts);
    return dew;
}

} // namespace

QCustomPlot* column_figure(const ColumnFigureData& data, QWidget* parent) {
    // The McCabe-Thiele panel: the equilibrium curve, the dashed diagonal (kept out of the
    // legend), the three operating lines meeting at (x_i, y_i), and then the staircase.
    QCustomPlot* plot = blank_figure(parent);
    QCPAxisRect* rect =
        xy_panel(plot, {0, 0}, data.Binary_Sys + " McCabe-Thiele Diagram (" + data.condition + ")",
                 data.MVC);
    QCPLegend* legend = inset_legend(rect, Qt::AlignBottom | Qt::AlignRight);
    QCPCurve* equilibrium =
        add_curve(rect, values(data.curve, &thermo::DiagramPoint::x),
                  values(data.curve, &thermo::DiagramPoint::y), QPen(kPureRed, 1.5),
                  QCPScatterStyle::ssNone, "Equilibrium Curve");
    // Each equilibrium point's hover text carries its x, y and bubble temperature.
    set_readouts(equilibrium, diagram_readouts(data.curve));
    legend_curve(legend, equilibrium);
    add_curve(rect, {0.0, 1.0}, {0.0, 1.0}, QPen(kCssPurple, 1.5, Qt::DashLine),
              QCPScatterStyle::ssNone, "");
    const thermo::OperatingLines& lines = data.result.lines;
    const double zF = data.column.zF;
    // The q-line runs from the feed point (zF, zF) on the diagonal to the intersection (x_i, y_i).
    legend_curve(legend, add_curve(rect, {zF, lines.x_i}, {zF, lines.y_i}, QPen(kCssGreen, 1.5),
                                   QCPScatterStyle::ssNone, "q-Line"));
    // The rectifying line runs from the intersection up to the distillate point (xD, xD).
    legend_curve(legend,
                 add_curve(rect, {lines.x_i, lines.xD}, {lines.y_i, lines.xD}, QPen(kPureBlue, 1.5),
                           QCPScatterStyle::ssNone, "Rectifying Line"));
    // The stripping line runs from the bottoms point (xB, xB) up to the same intersection.
    legend_curve(legend,
                 add_curve(rect, {lines.xB, lines.x_i}, {lines.xB, lines.y_i},
                           QPen(kCssDarkOrange, 1.5), QCPScatterStyle::ssNone, "Stripping Line"));
    draw_steps(rect, legend, data.result);
    return plot;
}

QString column_caption(const ColumnFigureData& data) {
    const thermo::ColumnWords words =
        thermo::column_words(data.Binary_Sys.toStdString(), data.pressure, data.unit.toStdString(),
                             data.column, data.result);
    // The inputs come first, then each result line, all joined with newlines; add_caption sizes
    // its margin by the number of lines.
    QStringList lines{QString::fromStdString(words.inputs)};
    for (const std::string& line : words.results) {
        lines << QString::fromStdString(line);
    }
    return lines.join('\n');
}

QString isothermal_caption(const IsothermalFigureData& data) {
    const QVector<double> P = values(data.points, &thermo::IsothermalPoint::P);
    // On an empty list both minmax iterators are the end. They are dereferenced only when P is
    // non-empty, and a dash is written otherwise.
    const auto [low, high] = std::minmax_element(P.begin(), P.end());
    const auto number = [](double v) { return QString::fromStdString(thermo::message_number(v)); };
    // The first arg fills %1 and %2, the second fills %3 with the point count, and the third fills
    // %4 to %6 with low, high and unit.
    return QString("Inputs: %1 at %2, %3 points\nResults: bubble pressures from %4 to %5 %6")
        .arg(data.Binary_Sys, data.condition)
        .arg(data.points.size())
        .arg(P.isEmpty() ? QString("-") : number(*low), P.isEmpty() ? QString("-") : number(*high),
             data.unit);
}

QCustomPlot* isothermal_figure(const IsothermalFigureData& data, bool side_by_side,
                               QWidget* parent) {
    // Builds the P-x-y panel first, with the bubble curve, the dew curve and any azeotropes in its
    // legend. The X-Y panel then goes in second_panel's cell.
    QCustomPlot* plot = blank_figure(parent);
    QCPAxisRect* pxy =
        add_panel(plot, 0, data.Binary_Sys + " P-X-Y Diagram (" + data.condition + ")", 0);
    style_axis(pxy->axis(QCPAxis::atBottom), "Mol Fraction of " + data.MVC + " (MVC)");
    style_axis(pxy->axis(QCPAxis::atLeft), "Pressure (" + data.unit + ")");
    // Only the composition axis is fixed to 0 to 1; the pressure axis is fitted to the bubble
    // pressures.
    fixed_unit_ticks(pxy->axis(QCPAxis::atBottom));
    const QVector<double> P = values(data.points, &thermo::IsothermalPoint::P);
    range_with_margin(pxy->axis(QCPAxis::atLeft), P);
    QCPLegend* legend = inset_legend(pxy, Qt::AlignBottom | Qt::AlignRight);
    // One read-out per bubble point, in order. The bubble curve and the X-Y curve share them, and
    // so does the dew curve when there is no solved dew line.
    QStringList texts;
    for (const thermo::IsothermalPoint& point : data.points) {
        texts << fraction_readout("x", point.x) + "\n" + fraction_readout("y", point.y) + "\n" +
                     pressure_readout(point.P, data.unit);
    }
    QCPCurve* bubble = add_curve(
        pxy, values(data.points, &thermo::IsothermalPoint::x), P, QPen(kPureRed, 1.5),
        QCPScatterStyle(QCPScatterStyle::ssCircle, kPureRed, kPureRed, 5), "Bubble Point Curve");
    QCPCurve* dew = dew_curve(pxy, data, texts);
    set_readouts(bubble, texts);
    for (QCPCurve* curve : {bubble, dew}) {
        legend_curve(legend, curve);
    }
    // All azeotropes become one curve of black diamonds with no line and a single legend entry.
    if (!data.azeotropes.empty()) {
        QVector<double> xs;
        QVector<double> Ps;
        for (const thermo::IsothermalAzeotrope& azeotrope : data.azeotropes) {
            xs << azeotrope.x;
            Ps << azeotrope.P;
        }
        legend_curve(legend,
                     add_curve(pxy, xs, Ps, QPen(Qt::NoPen),
                               QCPScatterStyle(QCPScatterStyle::ssDiamond, kBlack, kBlack, 10),
                               "Azeotrope"));
    }

    QCPAxisRect* xy = xy_panel(plot, second_panel(side_by_side),
                               data.Binary_Sys + " X-Y Diagram (" + data.condition + ")", data.MVC);
    // The X-Y curve through each point's (x, y), unnamed and out of the legend; the dashed
    // diagonal follows it.
    set_readouts(add_curve(xy, values(data.points, &thermo::IsothermalPoint::x),
                           values(data.points, &thermo::IsothermalPoint::y), QPen(kPureRed, 1.5),
                           QCPScatterStyle::ssNone, ""),
                 texts);
    add_curve(xy, {0.0, 1.0}, {0.0, 1.0}, QPen(kCssPurple, 1.5, Qt::DashLine),
              QCPScatterStyle::ssNone, "");
    return plot;
}

QCustomPlot* azeotrope_figure(const AzeotropeFigureData& data, bool side_by_side, QWidget* parent) {
    QCustomPlot* plot = blank_figure(parent);
    // For each pressure of the sweep, gathers the azeotrope's x and T and one read-out. Both
    // panels' points at the same index share that read-out.
    QVector<double> P;
    QVector<double> x;
    QVector<double> T;
    QStringList texts;
    for (const AzeotropeAtPressure& point : data.points) {
        P << point.pressure;
        x << point.azeotrope.x;
        T << point.azeotrope.T;
        texts << pressure_readout(point.pressure, data.unit) + "\n" +
                     fraction_readout("x", point.azeotrope.x) + "\n" +
                     temperature_readout(point.azeotrope.T);
    }
    const QString pressure_label = "Pressure (" + data.unit + ")";
    QCPAxisRect* composition =
        add_panel(plot, 0, data.Binary_Sys + " Azeotrope Composition vs. Pressure", 0);
    style_axis(composition->axis(QCPAxis::atLeft), "Azeotrope X of " + data.MVC);
    // The composition axis is fitted to the azeotrope compositions; the pressure axes are set
    // further down.
    range_with_margin(composition->axis(QCPAxis::atLeft), x);
    set_readouts(add_curve(composition, P, x, QPen(kPureRed, 1.5),
                           QCPScatterStyle(QCPScatterStyle::ssCircle, kPureRed, kPureRed, 5), ""),
                 texts);

    const PanelCell cell = second_panel(side_by_side);
    QCPAxisRect* temperature = add_panel(
        plot, cell.column, data.Binary_Sys + " Azeotrope Temperature vs. Pressure", cell.row);
    style_axis(temperature->axis(QCPAxis::atLeft), "Temperature (°C)");
    // The temperature axis is fitted to the azeotrope temperatures.
    range_with_margin(temperature->axis(QCPAxis::atLeft), T);
    set_readouts(add_curve(temperature, P, T, QPen(kPureBlue, 1.5),
                           QCPScatterStyle(QCPScatterStyle::ssTriangle, kPureBlue, kPureBlue, 6),
                           ""),
                 texts);

    // One pressure axis: the same range on both panels, and stacked panels share their left
    // margin so that a pressure lies at the same place on both.
    auto* margins = new QCPMarginGroup(plot);
    for (QCPAxisRect* rect : {composition, temperature}) {
        QCPAxis* pressure = rect->axis(QCPAxis::atBottom);
        style_axis(pressure, pressure_label);
        // from and to may come in either order; min and max always give an increasing range.
        pressure->setRange(std::min(data.from, data.to), std::max(data.from, data.to));
        rect->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
    }
    // Zooming or panning the composition panel's pressure axis moves the temperature panel's axis
    // to match. The connection runs one way only.
    QObject::connect(
        composition->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
        temperature->axis(QCPAxis::atBottom), qOverload<const QCPRange&>(&QCPAxis::setRange));
    return plot;
}

} // namespace figures
