// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/vle_tables.hpp"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

class QCPCurve;
class QCustomPlot;

namespace figures {

// What a curve's points say when the mouse is near them ("x = 0.4000\ny = 0.6120\nT = 70.12 °C"),
// one text per data point in the curve's order; an empty text is a point without a read-out.
void set_readouts(QCPCurve* curve, const QStringList& texts);

// The read-out of the curve point nearest to `position` (widget pixels) within reach of the
// mouse, or "" when none is near.
QString readout_at(QCustomPlot* plot, const QPointF& position);

// While the mouse moves over the figure on screen, a tooltip shows readout_at; nothing is drawn
// into the figure, so a saved image never carries it.
void enable_hover_readouts(QCustomPlot* plot);

// The read-out texts in the one format of every figure: fractions to 4 decimals, temperatures
// to 2, pressures by thermo::message_number with their unit.
QString fraction_readout(const QString& name, double value);
QString temperature_readout(double T);
QString pressure_readout(double P, const QString& unit);
// x, y and the bubble temperature of each diagram point, one read-out per point.
QStringList diagram_readouts(const std::vector<thermo::DiagramPoint>& points);

} // namespace figures
