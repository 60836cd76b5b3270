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
// Saves of the Explore page that reached their workbook save; they share the results folder but
// not the runs' counters or blocks.
extern int explore_savecounter;
// The latest diagram window; becomes empty when the user closes that window.
extern QPointer<QWidget> PlotWindow;

// The results root, resolved once at start-up; runs write below it.
extern QString main_path;

// Counters 0, flags false, no window: the state of a new process.
void reset_run_state();

// True until the process has written results: only then is an existing results folder
// questioned (and perhaps removed) before a run or an Explore save writes into it.
bool first_write_of_process();

} // namespace runs
