// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/run_state.hpp"

namespace runs {

int runcounter = 0;
int plot_runcounter = 0;
int point_runcounter = 0;
bool plot_status = false;
bool point_status = false;
QString explore_created_folder;
QPointer<QWidget> PlotWindow;
QString main_path;

void reset_run_state() {
    runcounter = 0;
    plot_runcounter = 0;
    point_runcounter = 0;
    plot_status = false;
    point_status = false;
    explore_created_folder.clear();
    PlotWindow.clear();
}

bool first_write_of_process() {
    return runcounter == 0;
}

} // namespace runs
