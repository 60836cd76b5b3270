// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/run_state.hpp"

namespace runs {

// Clearing explore_created_folder means that after a reset, the first run asks again, even about a
// folder a page save made.
void RunState::reset() {
    runcounter = 0;
    plot_runcounter = 0;
    point_runcounter = 0;
    plot_status = false;
    point_status = false;
    explore_created_folder.clear();
    PlotWindow.clear();
    drawn_views.clear();
    lab_fit = {};
}

bool RunState::first_write_of_process() const {
    return runcounter == 0;
}

} // namespace runs
