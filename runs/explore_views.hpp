// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// What the Explore page's commands share inside runs/: the views last drawn, ready to be saved,
// and the guard every command runs in.

#include "results/explore_saving.hpp"

#include <QSize>
#include <QString>
#include <functional>
#include <map>

class QCustomPlot;

namespace runs {

// What a view last drew, ready to be saved.
struct DrawnView {
    results::ViewRecord record;
    std::function<QCustomPlot*()> image_figure; // the figure laid out for the file, captioned
    QSize layout;
    QString summary;     // the status line it was drawn with
    QString context_key; // the simulator's system, pressure and unit it was drawn for
};

// By the page's view name.
std::map<QString, DrawnView>& drawn();

// Runs one command of the page after following the simulator page; a setting that is no number
// or anything unexpected ends it with a yellow status line.
void guarded(const std::function<void()>& command);

} // namespace runs
