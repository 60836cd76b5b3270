// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "runs/run_state.hpp"

namespace runs {

// The Explore page's commands, from reading the page (and the simulator's system, pressure and
// unit) to its status line. Each draws its view's figure or, refused, clears it and says why.
void Step_Off_Stages(RunState& state);
void Draw_PXY(RunState& state);
void Draw_Azeotropes(RunState& state);

// "Save": the figure of the view on show, captioned with its inputs and results, as a 300 dpi PNG
// and a block in the view's sheet, added to the results folder of the simulator's results name
// as brevant-cli --append adds it (the folder made when missing). It never asks and never
// removes anything; a view drawn for another system, pressure or unit is not saved.
void Save_Explore(RunState& state);

// When the system, pressure and unit are new to the page: where an azeotrope at this pressure
// blocks the column's settings, or Rmin is 0 for them, shows settings that work and says so on
// the McCabe-Thiele view's status line; otherwise changes nothing.
void Propose_Column();

} // namespace runs
