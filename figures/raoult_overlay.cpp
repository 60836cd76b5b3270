// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/raoult_overlay.hpp"

#include "figures/explore_figure.hpp"
#include "figures/figure_style.hpp"
#include "thermo/ideal_mixture.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/vle_tables.hpp"

#include <algorithm>
#include <qcustomplot.h>

namespace figures {

namespace {

const QColor kIdealGrey(110, 110, 110);
const QString kIdealName = QStringLiteral("Ideal Solution (Raoult)");

QCPCurve* ideal_curve(QCPAxisRect* rect, const QVector<double>& xs, const QVector<double>& ys,
                      const QString& name) {
    QCPCurve* curve =
        add_curve(rect, xs, ys, QPen(kIdealGrey, 1.2, Qt::DashLine), QCPScatterStyle::ssNone, name);
    if (name.isEmpty()) {
        return curve;
    }
    // The panel's own legend, when it has one.
    for (int i = 0; i < rect->insetLayout()->elementCount(); ++i) {
        if (auto* legend = qobject_cast<QCPLegend*>(rect->insetLayout()->elementAt(i))) {
            curve->addToLegend(legend);
            break;
        }
    }
    return curve;
}

} // namespace

void add_raoult_xy(QCustomPlot* figure, const thermo::Mixture& mixture, double P_mmHg) {
    const thermo::DiagramResult ideal =
        thermo::compute_diagram(thermo::ideal_of(mixture), P_mmHg, kColumnCurvePoints);
    if (!ideal.trusted || figure->axisRectCount() < 1) {
        return;
    }
    QVector<double> x;
    QVector<double> y;
    for (const thermo::DiagramPoint& point : ideal.points) {
        x << point.x;
        y << point.y;
    }
    ideal_curve(figure->axisRect(0), x, y, kIdealName);
    figure->replot();
}

void add_raoult_pxy(QCustomPlot* figure, const thermo::Mixture& mixture, double T_celsius,
                    double mmHg_per_unit) {
    const thermo::IsothermalResult ideal =
        thermo::compute_isothermal(thermo::ideal_of(mixture), T_celsius, kColumnCurvePoints);
    if (!ideal.usable || figure->axisRectCount() < 2) {
        return;
    }
    QVector<double> x;
    QVector<double> y;
    QVector<double> P;
    for (const thermo::IsothermalPoint& point : ideal.points) {
        x << point.x;
        y << point.y;
        P << point.P / mmHg_per_unit;
    }
    // Ideal pressures may lie beyond the real ones (a maximum-boiling pair lies below Raoult).
    QCPAxis* pressure_axis = figure->axisRect(0)->axis(QCPAxis::atLeft);
    const auto [low, high] = std::minmax_element(P.begin(), P.end());
    pressure_axis->setRange(std::min(pressure_axis->range().lower, *low),
                            std::max(pressure_axis->range().upper, *high));
    ideal_curve(figure->axisRect(0), x, P, kIdealName);
    ideal_curve(figure->axisRect(0), y, P, {});
    ideal_curve(figure->axisRect(1), x, y, {});
    figure->replot();
}

} // namespace figures
