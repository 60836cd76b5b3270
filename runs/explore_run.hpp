// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

namespace runs {

// The Explore page's commands, from reading the page (and the simulator's system, pressure and
// unit) to its status line. Each draws its view's figure or, refused, clears it and says why.
void Step_Off_Stages();
void Draw_PXY();
void Draw_Azeotropes();

// "Save": the figure of the view on show as a 300 dpi PNG and a block in the view's sheet, through
// the runs' save path (results name, the first write's overwrite question, lock, in-place edit).
void Save_Explore();

} // namespace runs
