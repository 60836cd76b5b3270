// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/explore_figure.hpp"
#include "figures/raoult_overlay.hpp"
#include "thermo/ideal_mixture.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <qcustomplot.h>

// The ideal curves are Raoult's law of the same components: y = x P1 / P at the bubble point.
TEST(RaoultOverlay, DrawsTheIdealCurvesOverBothExploreFigures) {
    const thermo::Mixture& system = thermo::resolve_system("Ethanol-Water");
    const thermo::DiagramResult real = thermo::compute_diagram(system, 760, 11);
    std::unique_ptr<QCustomPlot> column(figures::column_figure(
        {"Ethanol-Water", "Ethanol", "760.0 mmHg", 760, "mmHg", real.points, {}, {}}));
    const int before = column->plottableCount();
    figures::add_raoult_xy(column.get(), system, 760);
    ASSERT_EQ(column->plottableCount(), before + 1);
    auto* ideal = qobject_cast<QCPCurve*>(column->plottable(before));
    ASSERT_NE(ideal, nullptr);
    EXPECT_EQ(ideal->name(), "Ideal Solution (Raoult)");
    const thermo::Mixture raoult = thermo::ideal_of(system);
    EXPECT_EQ(raoult.model.kind, thermo::ModelKind::Ideal);
    EXPECT_EQ(raoult.mvc.Pvap, system.mvc.Pvap);
    // Without Wilson's γ, ethanol-water has no azeotrope: y > x all the way across.
    ASSERT_EQ(ideal->data()->size(), static_cast<int>(figures::kColumnCurvePoints));
    for (auto it = ideal->data()->constBegin() + 1; it != ideal->data()->constEnd() - 1; ++it) {
        EXPECT_GT(it->value, it->key);
    }

    const thermo::IsothermalResult pxy = thermo::compute_isothermal(system, 70, 11);
    std::unique_ptr<QCustomPlot> isothermal(figures::isothermal_figure(
        {"Ethanol-Water", "Ethanol", "70.0 °C", "mmHg", pxy.points}, false));
    const int curves = isothermal->plottableCount();
    figures::add_raoult_pxy(isothermal.get(), system, 70, 1);
    EXPECT_EQ(isothermal->plottableCount(), curves + 3); // bubble, dew, X-Y
    // The ideal bubble line is straight: P = x P1 + (1 - x) P2.
    auto* bubble = qobject_cast<QCPCurve*>(isothermal->plottable(curves));
    ASSERT_NE(bubble, nullptr);
    const auto first = bubble->data()->constBegin();
    const auto last = bubble->data()->constEnd() - 1;
    const auto middle = first + (last - first) / 2;
    EXPECT_NEAR(middle->value, first->value + (last->value - first->value) * middle->key, 1e-6);
}
