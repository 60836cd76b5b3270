// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "runs/run_state.hpp"

#include <QString>
#include <functional>

namespace runs {

// The Lab Data page's commands, from reading the page (and the simulator's system, pressure and
// unit) to its status line.

// Asks for a file to open or write; empty when the user cancels. Tests replace it.
using ChooseFile = std::function<QString(const QString& title, const QString& filter)>;
void set_lab_open_dialog(ChooseFile choose); // empty: the real dialog
void set_lab_save_dialog(ChooseFile choose); // empty: the real dialog

// "Open...": a data file's cells into the table (its "#" lines as the citation), or why not.
void Open_Lab_Data(RunState& state);
// "Fit": the table read as a data file is; a fault marks its cell. Then the system's own model
// and the four fits against the data, the two consistency tests, the figures and tables.
void Fit_Lab_Data(RunState& state);
// The chosen fitted model drawn over the data instead of the last one.
void Show_Lab_Model(RunState& state, const QString& model);
// "Save": the figure as a 300 dpi PNG and a block in the "Lab Data" sheet, added to the results
// folder of the simulator's results name through the one save path; nothing is removed.
void Save_Lab_Data(RunState& state);
// "Save as Mixture...": a mixture file of the system with the fitted model shown, for every page
// that opens mixture files.
void Save_Lab_Mixture(RunState& state);

} // namespace runs
