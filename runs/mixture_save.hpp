// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "runs/lab_run.hpp"

class QWidget;

namespace runs {

// File > Save as Mixture…: the opened mixture the simulator shows (one read from a file or made
// from the library's compounds) as a complete mixture file with its source, which every page
// and brevant-cli open as the same mixture. The outcome goes to the simulator's status line.
void Save_Mixture(QWidget* parent);
void set_mixture_save_dialog(ChooseFile choose); // empty: the real dialog

} // namespace runs
