// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/azeotropes.hpp"
#include "thermo/dew_curves.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/vle_tables.hpp"

#include <QSize>
#include <QString>
#include <vector>

class QCustomPlot;
class QWidget;

namespace figures {

// What the Explore page's figures show; titles name the system and the condition as entered.
struct ColumnFigureData {
    QString Binary_Sys;
    QString MVC;
    QString condition; // "760.0 mmHg"
    double pressure;   // as entered, in `unit`
    QString unit;
    std::vector<thermo::DiagramPoint> curve;
    thermo::ColumnSettings column;
    thermo::ColumnResult result;
};

struct IsothermalFigureData {
    QString Binary_Sys;
    QString MVC;
    QString condition; // "78.3 °C"
    QString unit;      // pressures are drawn in it
    std::vector<thermo::IsothermalPoint> points;
    // The dew line solved on the grid of y, pressures in `unit`; without it the dew line runs
    // through the vapours of `points`.
    std::vector<thermo::DewLinePoint> dew = {};
    // The pressure maxima or minima the core found, pressures in `unit`: marked on the P-x-y.
    std::vector<thermo::IsothermalAzeotrope> azeotropes = {};
};

// One pressure of a sweep with the azeotrope found there (at most one is drawn per pressure:
// the built-in systems have one or none).
struct AzeotropeAtPressure {
    double pressure; // in the page's unit
    thermo::Azeotrope azeotrope;
};

struct AzeotropeFigureData {
    QString Binary_Sys;
    QString MVC;
    QString unit;
    double from;
    double to;
    std::vector<AzeotropeAtPressure> points;
};

// Compositions of the equilibrium curve drawn under a column's steps.
inline constexpr int kColumnCurvePoints = 201;

// Logical sizes (96 dpi) of the saved images: one square-ish panel, or two side by side.
inline constexpr QSize kColumnImageLayout{672, 624};
inline constexpr QSize kTwoPanelImageLayout{1248, 576};

// The X-Y diagram with the diagonal, the q-line, both operating lines and the numbered steps.
QCustomPlot* column_figure(const ColumnFigureData& data, QWidget* parent = nullptr);
// P-x and P-y against composition, and the X-Y diagram; stacked on screen, side by side saved.
QCustomPlot* isothermal_figure(const IsothermalFigureData& data, bool side_by_side,
                               QWidget* parent = nullptr);
// Captions of the saved images (add_caption): the view's inputs and results in words, so that
// a printed figure says what it shows.
// The column's: thermo::column_words, one line each.
QString column_caption(const ColumnFigureData& data);
// "Inputs: Ethanol-Water at 70.0 °C, 50 points" / "Results: bubble pressures from ... to ... mmHg"
QString isothermal_caption(const IsothermalFigureData& data);

// The azeotrope's composition and temperature against pressure.
QCustomPlot* azeotrope_figure(const AzeotropeFigureData& data, bool side_by_side,
                              QWidget* parent = nullptr);

} // namespace figures
