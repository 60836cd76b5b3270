// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/explore_saving.hpp"
#include "runs/lab_display.hpp"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

class QCustomPlot;

namespace runs {

// What an Explore view last drew, ready to be saved.
struct DrawnView {
    results::ViewRecord record;
    std::function<QCustomPlot*()> image_figure; // the figure laid out for the file, captioned
    QSize layout;
    QString summary;     // the status line it was drawn with
    QString context_key; // the simulator's system, pressure and unit it was drawn for
};

// The Lab Data page's last fit, with the page it was made on.
struct LabFit {
    QPointer<QWidget> page; // null once that page is gone
    std::optional<LabFitted> fitted;
};

// The run state of one launch of the program: owned beside the main window and handed to the
// runs, which read and write it on the GUI thread.
struct RunState {
    explicit RunState(QString results_root = {}) : main_path(std::move(results_root)) {}

    // The results root, resolved once at start-up; runs write below it.
    QString main_path;
    int runcounter = 0;        // runs of either kind that reached their workbook save
    int plot_runcounter = 0;   // the same for diagram runs
    int point_runcounter = 0;  // the same for point runs
    bool plot_status = false;  // the last counted run was a diagram run
    bool point_status = false; // the last counted run was a point run
    // A results folder that an Explore or Lab Data save of this launch created: the first run
    // adds to it without the overwrite question, since nothing of an earlier launch is in it.
    QString explore_created_folder;
    // The latest diagram window; becomes empty when the user closes that window.
    QPointer<QWidget> PlotWindow;
    // The Explore page's views last drawn, by the page's view name.
    std::map<QString, DrawnView> drawn_views;
    // The Lab Data page's last fit; the page's own results stamp tells whether it still holds.
    LabFit lab_fit;

    // Counters 0, flags false, no window, no view drawn, no fit: the state of a new launch (the
    // results root stays).
    void reset();

    // True until a run of the simulator page has reached its save: only then is an existing
    // results folder questioned (and perhaps replaced) before a run writes into it. An Explore
    // save does not count: it only ever adds, so a later first run must still ask before its
    // block 1 would land on an earlier launch's block 1 (unless that save created the folder:
    // explore_created_folder).
    bool first_write_of_process() const;
};

} // namespace runs
