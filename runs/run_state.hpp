// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace runs {

// Run state of the process, read and written only by the two runs on the GUI thread.
extern int runcounter;       // runs of either kind that reached their workbook save
extern int plot_runcounter;  // the same for diagram runs
extern int point_runcounter; // the same for point runs
extern bool plot_status;     // the last counted run was a diagram run
extern bool point_status;    // the last counted run was a point run
// A results folder that an Explore or Lab Data save of this process created: the first run adds
// to it without the overwrite question, since nothing of an earlier launch is in it.
extern QString explore_created_folder;
// The latest diagram window; becomes empty when the user closes that window.
extern QPointer<QWidget> PlotWindow;

// The results root, resolved once at start-up; runs write below it.
extern QString main_path;

// Counters 0, flags false, no window: the state of a new process.
void reset_run_state();

// True until a run of the simulator page has reached its save: only then is an existing results
// folder questioned (and perhaps replaced) before a run writes into it. An Explore save does not
// count: it only ever adds, so a later first run must still ask before its block 1 would land on
// an earlier launch's block 1 (unless that save created the folder: explore_created_folder).
bool first_write_of_process();

} // namespace runs
