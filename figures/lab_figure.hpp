// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/lab_analysis.hpp"
#include "thermo/lab_deviations.hpp"
#include "thermo/lab_points.hpp"
#include "thermo/vle_tables.hpp"

#include <QString>
#include <string>
#include <vector>

class QCustomPlot;
class QWidget;

namespace figures {

// One model drawn over the data: its diagram at the data's pressure and its residuals at the
// measured points.
struct LabModelCurve {
    QString name; // "Built-in (Wilson)", "NRTL (Fitted)"
    std::vector<thermo::DiagramPoint> curve;
    std::vector<thermo::PointDeviation> deviations; // one per measured point
};

// What the Lab Data figures show: the measured points (MVC fractions, °C) and up to two models,
// the mixture's own first (red), then the chosen fit (blue).
struct LabFigureData {
    QString Binary_Sys;
    QString MVC;
    QString condition; // "101.3 kPa"
    thermo::LabPoints measured;
    std::vector<LabModelCurve> models;
};

// Compositions of each model's curves.
inline constexpr int kLabCurvePoints = 101;

// The figure data of an analysis: the mixture's own model and the fit named `shown_fit`
// ("wilson", ...; none when empty or not a result), each drawn when its diagram at the data's
// pressure can be trusted over the whole range.
LabFigureData lab_figure_data(const QString& Binary_Sys, const thermo::Mixture& mixture,
                              const QString& condition, const thermo::LabPoints& measured,
                              const thermo::LabAnalysis& analysis, const std::string& shown_fit);

// Left the T-X-Y diagram (bubble and dew lines of each model, measured T-x as circles and T-y as
// triangles), right the X-Y diagram (each model's curve, the diagonal, measured x-y as circles);
// side by side, or stacked on screen when `side_by_side` is false.
QCustomPlot* lab_figure(const LabFigureData& data, bool side_by_side, QWidget* parent = nullptr);

// The residuals of each model against the measured x: ΔT = T_calc − T_exp (K) above,
// Δy = y_calc − y_exp below (points without a measured y are left out), zero as a dashed line.
QCustomPlot* lab_residual_figure(const LabFigureData& data, QWidget* parent = nullptr);

} // namespace figures
