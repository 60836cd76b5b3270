// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// What the Explore page's commands share inside runs/ (the views last drawn are in RunState):
// the guard every command runs in, and the pieces each view's command is made of (one file per
// view: explore_column.cpp, explore_pxy.cpp, explore_azeotropes.cpp).

#include "results/explore_saving.hpp"
#include "runs/run_state.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/mixture.hpp"

#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <string>

class QCustomPlot;

namespace runs {

// Runs one command of the page after following the simulator page; a setting that is no number
// or anything unexpected ends it with a yellow status line.
void guarded(const std::function<void()>& command);

namespace explore {

// The simulator's system, MVC, LVC, pressure as entered (3 decimals) and unit.
struct Context {
    const thermo::Mixture* mixture;
    QString key;
    QString MVC;
    QString LVC;
    double SysP;
    QString unit;
    double P; // mmHg
    QString context_key;
};

// The context the page follows now; throws NotANumber when the pressure is none.
Context context();

QString text(const std::string& s);

// A temperature or pressure as every message shows it.
QString number_text(double value);

// The status line with the warning of a result that reaches below the higher melting point.
QString with_warning(const QString& summary, const Context& c, double coldest);

// A view's figure as its builder draws it, with the ideal-solution (Raoult) curves over it when
// the page's box is ticked; the same for the screen and the saved image.
std::function<QCustomPlot*()>
with_raoult(std::function<QCustomPlot*()> build,
            std::function<void(QCustomPlot*, const thermo::Mixture&)> overlay);

QString pressure_title(const Context& c);

void remember(RunState& state, const QString& view, DrawnView drawn_view);

// A refusal: nothing of this view stays drawn, and the status line says why.
void refuse(RunState& state, const QString& view, const QString& message);

QString two_lines(const thermo::LimitMessage& message);

// The figure as the page shows it (with read-outs under the mouse) ...
QCustomPlot* on_screen(QCustomPlot* figure);
// ... and as it is saved, with its caption.
QCustomPlot* captioned(QCustomPlot* figure, const QString& caption);

} // namespace explore

} // namespace runs
