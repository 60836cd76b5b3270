// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/explore_figure.hpp"
#include "figures/figure_style.hpp"
#include "figures/hover_readout.hpp"
#include "tests/support/shown_text.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/numbers.hpp"

#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>
#include <qcustomplot.h>

namespace {

// Replots after resizing to 550 by 640 so the axes' pixel mapping matches that layout before any
// test turns data coordinates into pixels; the result is the ethanol-water P-x-y at 70 °C with 5
// points.
std::unique_ptr<QCustomPlot> pxy_figure() {
    const thermo::IsothermalResult result = thermo::compute_isothermal("Ethanol-Water", 70, 5);
    std::unique_ptr<QCustomPlot> plot(figures::isothermal_figure(
        {"Ethanol-Water", "Ethanol", "70.0 °C", "mmHg", result.points}, false));
    plot->resize(550, 640);
    plot->replot();
    return plot;
}

// Maps the curve's point at `index` through the curve's own key and value axes, so it only gives
// widget pixels after a replot has laid the axes out.
QPointF pixel_of(QCPCurve* curve, int index) {
    const auto point = curve->data()->at(index);
    return {curve->keyAxis()->coordToPixel(point->key),
            curve->valueAxis()->coordToPixel(point->value)};
}

} // namespace

// The nearest point within reach of the mouse says its x, y and P; far from every point the
// tooltip says nothing.
TEST(HoverReadout, NearestPointWithinReach) {
    const auto plot = pxy_figure();
    // The first plottable is taken as the bubble curve; qobject_cast gives null if it is not a
    // QCPCurve, which the assert stops on.
    auto* bubble = qobject_cast<QCPCurve*>(plot->plottable(0));
    ASSERT_NE(bubble, nullptr);
    // Computed again with the same inputs so that the expected text is built from the same numbers
    // the figure holds.
    const thermo::IsothermalResult result = thermo::compute_isothermal("Ethanol-Water", 70, 5);
    // Point 2 sits at x = 0.5000; y is written with four decimals, and P goes through
    // message_number followed by the unit.
    const QString expected =
        "x = 0.5000\ny = " + QString::number(result.points[2].y, 'f', 4) +
        "\nP = " + QString::fromStdString(thermo::message_number(result.points[2].P)) + " mmHg";
    // An offset of 3 and -2 pixels is within reach of point 2, 60 pixels in both directions is
    // not, and a position outside the widget gives an empty read-out as well.
    EXPECT_EQ(figures::readout_at(plot.get(), pixel_of(bubble, 2) + QPointF(3, -2)), expected);
    EXPECT_EQ(figures::readout_at(plot.get(), pixel_of(bubble, 2) + QPointF(60, 60)), "");
    EXPECT_EQ(figures::readout_at(plot.get(), QPointF(-5, -5)), "");
}

// A saved image's caption sits below the panels, which make room for it.
TEST(HoverReadout, CaptionKeepsTheBottomFree) {
    const auto plot = pxy_figure();
    // The lowest panel's bottom edge before the caption, so that the room made for the caption can
    // be measured.
    const int bottom_before = plot->axisRects().back()->outerRect().bottom();
    figures::add_caption(plot.get(), "Inputs: one\nResults: two");
    plot->replot();
    // The caption must push the panel up by more than 20 pixels, and it must be the figure's only
    // item.
    EXPECT_LT(plot->axisRects().back()->outerRect().bottom(), bottom_before - 20);
    ASSERT_EQ(plot->itemCount(), 1);
    auto* caption = qobject_cast<QCPItemText*>(plot->item(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Inputs: one\nResults: two");
}

// A read-out names components from the user's files: its tool tip shows them as written.
TEST(HoverReadout, NamesAreShownAsWritten) {
    const auto plot = pxy_figure();
    auto* bubble = qobject_cast<QCPCurve*>(plot->plottable(0));
    ASSERT_NE(bubble, nullptr);
    // Tags in a component name must reach the screen as literal text; if they were taken as
    // markup, the image and heading would be drawn instead.
    const QString text = "<img src=x width=9999> = 0.5000\n<h1>Heavy</h1> = 0.5000";
    // One read-out for each data point of the curve, all with the same text.
    figures::set_readouts(bubble, QStringList(bubble->data()->size(), text));
    figures::enable_hover_readouts(plot.get());
    plot->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot.get()));
    // The tool tip appears only after the mouse event is handled, so the test waits for it instead
    // of checking at once.
    QTest::mouseMove(plot.get(), pixel_of(bubble, 2).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    const QString shown = test_support::shown_tooltip(QToolTip::text());
    EXPECT_EQ(shown.toStdString(), text.toStdString());
    // Hidden so that this tool tip cannot stay on screen into a later test.
    QToolTip::hideText();
}
