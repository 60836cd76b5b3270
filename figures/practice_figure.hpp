// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/isothermal.hpp"
#include "thermo/practice.hpp"
#include "thermo/vle_tables.hpp"

#include <QString>
#include <cstddef>
#include <vector>

class QCustomPlot;
class QWidget;

namespace figures {

// What a practice problem's figure shows: the diagram the student reads, and as much of the
// construction as the student has asked for.
struct PracticeFigureData {
    thermo::PracticeProblem problem;
    // The diagram at the problem's pressure (every kind but pxy), bubble temperatures in °C.
    std::vector<thermo::DiagramPoint> curve;
    // pxy: the isothermal diagram at the problem's temperature, pressures in its unit.
    std::vector<thermo::IsothermalPoint> isothermal;
    std::size_t steps = 0; // hint steps drawn, in the order of the problem's hints
    bool solution = false; // the whole construction
};

// The curve of the construction's lines and points; each step adds curves of this name.
inline const QString kConstructionName = QStringLiteral("Construction");

// McCabe-Thiele: the column's X-Y diagram. P-x-y: the P-X-Y diagram above the X-Y one. Every
// other kind: the X-Y diagram above the T-X-Y one. Over it the construction up to `steps` (the
// q-line, the minimum-reflux line, the operating lines, the first stage, every stage; the tie line
// or the point read at T or P) or all of it.
QCustomPlot* practice_figure(const PracticeFigureData& data, QWidget* parent = nullptr);

} // namespace figures
