// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/results_saving.hpp"
#include "runs/run_state.hpp"

#include <QString>
#include <functional>
#include <optional>

namespace runs {

struct PreparedRun {
    QString Sim_Name;
    QString save_path; // ends with a separator
    // Replace after the user's "Yes" to the overwrite question: the run's save writes the new
    // folder beside the old one and puts it in its place, so the earlier results go only once
    // the new run's files exist.
    results::FolderUse folder = results::FolderUse::Add;
};

// Asks a modal yes/no question; true for yes. Tests replace it to answer for the user.
using AskYesNo = std::function<bool(const QString& title, const QString& text)>;
// Whether the folder may be removed once the run's new files exist (it and its parent can be
// written); false stands for a removal that fails.
using RemoveFolder = std::function<bool(const QString& path)>;

void set_question_dialog(AskYesNo ask);       // empty: the real dialog
void set_folder_removal(RemoveFolder remove); // empty: the real removal

// The results name of the simulator page as a run takes it: "1" for an empty field (which then
// shows it), else the text as typed; empty when the field holds a name it would refuse, which
// never becomes a path.
std::optional<QString> results_name();

// Resolves the results name and folder; on the first run of the process asks before replacing
// an existing folder. The answer "Yes" has the run's save replace the folder, which stays whole
// until the new files exist. Empty when the run must not take place (the label then says why).
std::optional<PreparedRun> prepare_run(const RunState& state);

// A page's Save (Explore, Lab Data) into the results folder of the results name `Sim_Name`: it
// only adds, creating the folder when missing. A folder this save created holds nothing of an
// earlier launch, so the first run then adds to it without the overwrite question.
results::SaveReport
save_from_page(RunState& state, const QString& Sim_Name,
               const std::function<results::SaveReport(const QString& save_path)>& save);

// Removes what the last counted run showed: its point overlay or its diagram window.
void clear_previous_display(const RunState& state);

// Counts a run once its workbook save was attempted, whatever the outcome.
void advance_run_counters(RunState& state, results::RunKind kind);

// Prepares a run and hands it to `run`; any error inside ends the run with a yellow message
// instead of taking the program down.
void run_guarded(const RunState& state, const std::function<void(const PreparedRun&)>& run);

// The nine tags of the point overlay.
extern const QStringList kOverlayTags;

} // namespace runs
