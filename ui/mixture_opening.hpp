// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// Asks for a mixture file to open; an empty path when the user cancels. Tests replace it, as the
// file dialog is modal.
using MixtureFileChooser = std::function<QString(QWidget* parent)>;
MixtureFileChooser& mixture_file_chooser();

// File > Open Mixture…: the chosen file is read and checked; a good one joins the opened
// mixtures and is shown on the simulation page, a refused one leaves everything as it was and
// its one sentence on the status label (yellow). Returns that sentence (empty when the mixture
// was opened or the user cancelled), for a page other than the simulator's to show.
QString Open_Mixture(QWidget* parent);
// The same for a path already chosen; true when the mixture was opened.
bool open_mixture_file(const QString& path);

// At start: the mixture files found in `folder` (the program's is mixtures_folder()). The first
// refusal, if any, goes to the status label; the simulation page keeps showing its first
// built-in type.
void open_start_up_mixtures(const QString& folder);

} // namespace ui
