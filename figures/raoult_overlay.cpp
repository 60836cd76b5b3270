// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/raoult_overlay.hpp"

#include "figures/explore_figure.hpp"
#include "figures/figure_style.hpp"
#include "thermo/raoult_curves.hpp"

#include <algorithm>
#include <qcustomplot.h>

namespace figures {

namespace {

// Draws ideal-solution curves, dashed in grey, over figures that have already been built. Each
// entry point asks thermo for the Raoult curves and returns without drawing when they are empty or
// the figure has too few panels. Only one curve per call is named, so it is the only one added to
// a panel legend. The figure is replotted at the end of each call.
const QColor kIdealGrey(110, 110, 110);
const QString kIdealName = QStringLiteral("Ideal Solution (Raoult)");

QVector<double> shown(const std::vector<double>& values) {
    return QVector<double>(values.begin(), values.end());
}

QCPCurve* ideal_curve(QCPAxisRect* rect, const QVector<double>& xs, const QVector<double>& ys,
                      const QString& name) {
    QCPCurve* curve =
        add_curve(rect, xs, ys, QPen(kIdealGrey, 1.2, Qt::DashLine), QCPScatterStyle::ssNone, name);
    // Unnamed curves skip the legend search altogether.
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
    const thermo::RaoultCurves ideal = thermo::raoult_xy(mixture, P_mmHg);
    if (ideal.x.empty() || figure->axisRectCount() < 1) {
        return;
    }
    ideal_curve(figure->axisRect(0), shown(ideal.x), shown(ideal.y), kIdealName);
    figure->replot();
}

void add_raoult_pxy(QCustomPlot* figure, const thermo::Mixture& mixture, double T_celsius,
                    double mmHg_per_unit) {
    const thermo::RaoultCurves ideal = thermo::raoult_pxy(mixture, T_celsius, mmHg_per_unit);
    if (ideal.x.empty() || figure->axisRectCount() < 2) {
        return;
    }
    const QVector<double> x = shown(ideal.x);
    const QVector<double> y = shown(ideal.y);
    const QVector<double> P = shown(ideal.P);
    // Ideal pressures may lie beyond the real ones (a maximum-boiling pair lies below Raoult).
    QCPAxis* pressure_axis = figure->axisRect(0)->axis(QCPAxis::atLeft);
    const auto [low, high] = std::minmax_element(P.begin(), P.end());
    // The range only widens. For example, an axis of 20–80 with ideal pressures of 15–90 becomes
    // 15–90.
    pressure_axis->setRange(std::min(pressure_axis->range().lower, *low),
                            std::max(pressure_axis->range().upper, *high));
    ideal_curve(figure->axisRect(0), x, P, kIdealName);
    // The dew line and the X-Y curve stay unnamed, so the three curves share one legend entry.
    ideal_curve(figure->axisRect(0), y, P, {});
    ideal_curve(figure->axisRect(1), x, y, {});
    figure->replot();
}

} // namespace figures
