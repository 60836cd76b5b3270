// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mixture.hpp"

#include <QString>
#include <functional>
#include <optional>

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

// After a mixture is made, from a file or from the library: it joins the opened mixtures (or
// replaces the one of its name) and the simulation page shows it.
void open_made_mixture(const thermo::Mixture& mixture, const QString& file, const QString& source);

// Runs the compound picker; the mixture it made, or nothing when the user cancelled. Tests
// replace it, as the dialog is modal.
using CompoundMixtureChooser = std::function<std::optional<thermo::Mixture>(QWidget* parent)>;
CompoundMixtureChooser& compound_mixture_chooser();

// File > New Mixture from Compounds…: the picked mixture opened as Open Mixture… opens a file's.
// The picker refuses what the core refuses, so nothing is refused here; returns an empty
// sentence, as Open_Mixture does for a mixture opened.
QString New_Mixture_From_Compounds(QWidget* parent);

// At start: the mixture files found in `folder` (the program's is mixtures_folder()). The first
// refusal, if any, goes to the status label; the simulation page keeps showing its first
// built-in type.
void open_start_up_mixtures(const QString& folder);

} // namespace ui
