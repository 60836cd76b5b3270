// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/practice_log.hpp"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace runs {

// The Practice page's commands. The problems, their checking, hints, construction and log are
// the core's; these only read the page and show what the core returns.

// Offers the kinds, the built-in systems and the mixtures opened in this launch.
void Refresh_Practice_Choices();
// "New Problem": the chosen kind and system with the seed entered (a new one when none is).
void New_Practice_Problem();
// "Surprise Me": a kind, a system and a seed picked by the core's generator.
void Surprise_Practice_Problem();
// The question before the figure answered with choice `index`: the figure is shown.
void Answer_Practice_Prediction(int index);
// "Check": every answer right or wrong, and which way, never the value; logged as a try.
void Check_Practice_Answers();
// "Hint": one more step of the construction, in words and on the figure.
void Show_Practice_Hint();
// "Show Solution": the whole construction and every value; logged.
void Show_Practice_Solution();
// "Save Log as CSV..." and "Save Log as Workbook...": the log of this launch's problems, written
// whole or not at all.
void Save_Practice_Log();
void Save_Practice_Log_Workbook();

// The log of the problems set in this launch, the last one the current problem.
const std::vector<thermo::PracticeLogRecord>& practice_log();

// Asks for the file to write; empty when the user cancels. Tests replace it.
using ChoosePracticeFile = std::function<QString(const QString& title, const QString& filter)>;
void set_practice_save_dialog(ChoosePracticeFile choose); // empty: the real dialog
// Where "Surprise Me" draws from next (each pick moves on); random at start.
void set_practice_surprise_seed(std::uint64_t seed);
// Forgets the problem and the log (for tests).
void reset_practice();

} // namespace runs
