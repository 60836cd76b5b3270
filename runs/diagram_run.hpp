// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/diagram_results.hpp"
#include "runs/run_state.hpp"

namespace runs {

// The command of "Generate VLE Plots": from reading the page to the final status message.
void Plot(RunState& state);

} // namespace runs
