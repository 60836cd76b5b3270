// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/lab_curves.hpp"
#include "thermo/lab_points.hpp"

#include <QString>
#include <vector>

class QCustomPlot;
class QWidget;

namespace figures {

// What the Lab Data figures show: the measured points (MVC fractions, °C) and up to two models
// (thermo::lab_model_curves), the mixture's own first (red), then the chosen fit (blue).
struct LabFigureData {
    QString Binary_Sys;
    QString MVC;
    QString condition; // "101.3 kPa"
    thermo::LabPoints measured;
    std::vector<thermo::LabModelCurves> models;
};

// Compositions of each model's lines.
inline constexpr int kLabCurvePoints = 101;

// Left the T-X-Y diagram (bubble and dew lines of each model, a fitted model's named "NRTL
// (Fitted)"; measured T-x as circles and T-y as triangles), right the X-Y diagram (each model's
// curve, the diagonal, measured x-y as circles); side by side, or stacked on screen when
// `side_by_side` is false.
QCustomPlot* lab_figure(const LabFigureData& data, bool side_by_side, QWidget* parent = nullptr);

// The residuals of each model against the measured x: ΔT = T_calc − T_exp (K) above,
// Δy = y_calc − y_exp below (points without a measured y are left out), zero as a dashed line.
QCustomPlot* lab_residual_figure(const LabFigureData& data, QWidget* parent = nullptr);

} // namespace figures
