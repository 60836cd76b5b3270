// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/run_preparation.hpp"

#include "results/results_workbook.hpp"
#include "runs/run_messages.hpp"
#include "runs/run_state.hpp"
#include "storage/folder_replacement.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/filename_input.hpp"
#include "ui/simulation_page.hpp"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

namespace runs {

// clear_previous_display deletes exactly these tags from the canvas when the last counted run was
// a point run, so an overlay item drawn under any other tag stays on the canvas into the next run.
const QStringList kOverlayTags = {"VC",      "IntComp", "Comp2", "P",   "CondMF",
                                  "StillMF", "Tb",      "Inp",   "Outp"};

namespace {

const QString kInvalidNameMessage =
    QStringLiteral("Invalid Simulation File Name!\n Please Re-enter Simulation File Name!");

// Empty until set_question_dialog installs a function; while it is empty, ask shows a real
// QMessageBox.
AskYesNo question_dialog;
// Empty until set_folder_removal installs a function; while it is empty, removable asks
// storage::folder_replaceable.
RemoveFolder folder_removal;

// The box gets the status label's window as its parent when that label exists, and no parent
// otherwise.
bool ask(const QString& title, const QString& text) {
    if (question_dialog) {
        return question_dialog(title, text);
    }
    QMessageBox box(QMessageBox::Question, title, {}, QMessageBox::Yes | QMessageBox::No,
                    ui::Info_Label ? ui::Info_Label->window() : nullptr);
    box.setTextFormat(Qt::PlainText); // before the text, which names a results folder
    box.setText(text);
    return box.exec() == QMessageBox::Yes;
}

// The reason that folder_replaceable gives is dropped, because prepare_run only shows its fixed
// permission text.
bool removable(const QString& path) {
    if (folder_removal) {
        return folder_removal(path);
    }
    QString reason;
    return storage::folder_replaceable(path, reason);
}

} // namespace

void set_question_dialog(AskYesNo ask_yes_no) {
    question_dialog = std::move(ask_yes_no);
}
void set_folder_removal(RemoveFolder remove) {
    folder_removal = std::move(remove);
}

// The "1" is written back into the field and taken without validation. Any non-empty text must
// pass fileName_validation, or no name is returned.
std::optional<QString> results_name() {
    QString name = ui::var_sim_name->get();
    if (name.isEmpty()) {
        name = "1";
        ui::var_sim_name->set(name);
    } else if (!ui::var_sim_name->fileName_validation()) {
        return std::nullopt;
    }
    return name;
}

// On a first write into an existing folder that this launch's page save did not create, there are
// three outcomes. Yes with a removable folder gives Replace. Yes with a folder that cannot be
// removed clears both flags, so the label asks to close files. No clears only overwrite_option, so
// the label asks for another name. Later runs, and that page-created folder, skip the question and
// add to the folder.
std::optional<PreparedRun> prepare_run(const RunState& state) {
    bool overwrite_option = true;
    bool delete_status = true;

    const std::optional<QString> Sim_Name = results_name();
    if (!Sim_Name) {
        // The name becomes part of a path: only a name the field accepts may get that far.
        ui::set_status(kInvalidNameMessage, "yellow");
        return std::nullopt;
    }
    PreparedRun prepared{*Sim_Name, results::results_folder(state.main_path, *Sim_Name)};
    const QString& save_path = prepared.save_path;

    // This path and explore_created_folder both come from results::results_folder with the same
    // root, so the same name gives equal strings.
    if (state.first_write_of_process() && QFileInfo(save_path).isDir() &&
        save_path != state.explore_created_folder) {
        if (ask("Warning", "Folder Already Exists, Overwrite?")) {
            // The old folder goes only once the run's new files exist: its save writes them
            // beside it and then puts them in its place, under the results name's lock.
            if (removable(save_path)) {
                prepared.folder = results::FolderUse::Replace;
            } else {
                overwrite_option = false;
                delete_status = false;
            }
        } else {
            overwrite_option = false;
        }
    }
    if (state.first_write_of_process() && !overwrite_option) {
        if (delete_status) {
            ui::set_status("Folder Already Exists!\n Please Re-enter Simulation File Name!",
                           "yellow");
        } else {
            ui::set_status("Permission Denied!\n Please Close Relevant Files!", "yellow");
        }
        return std::nullopt;
    }
    return prepared;
}

// Only a save that reports created_folder records the folder. A save into a folder that already
// existed leaves explore_created_folder unchanged, so the first run still asks about a folder from
// an earlier launch.
results::SaveReport
save_from_page(RunState& state, const QString& Sim_Name,
               const std::function<results::SaveReport(const QString& save_path)>& save) {
    const QString folder = results::results_folder(state.main_path, Sim_Name);
    const results::SaveReport saved = save(folder);
    if (saved.created_folder) {
        state.explore_created_folder = folder;
    }
    return saved;
}

// advance_run_counters never sets both flags, so at most one branch runs. A diagram window the
// user already closed leaves PlotWindow null, and nothing is closed.
void clear_previous_display(const RunState& state) {
    if (state.point_status) {
        ui::D_canvas->delete_tags(kOverlayTags);
    } else if (state.plot_status) {
        if (state.PlotWindow) {
            state.PlotWindow->close();
        }
    }
}

// Errors from preparation and from run are caught alike, but only those derived from
// std::exception. When prepare_run refuses, it has already set its own message, so run is simply
// skipped.
void run_guarded(const RunState& state, const std::function<void(const PreparedRun&)>& run) {
    try {
        const std::optional<PreparedRun> prepared = prepare_run(state);
        if (prepared) {
            run(*prepared);
        }
    } catch (const std::exception& error) {
        ui::set_status(unexpected_error_message(QString::fromLocal8Bit(error.what())), "yellow");
    }
}

// Example: a diagram run followed by a point run leaves runcounter 2, plot_runcounter 1,
// point_runcounter 1, point_status true and plot_status false. Once runcounter leaves 0,
// first_write_of_process is false and the overwrite question is not asked again.
void advance_run_counters(RunState& state, results::RunKind kind) {
    ++state.runcounter;
    if (kind == results::RunKind::Diagram) {
        ++state.plot_runcounter;
    } else {
        ++state.point_runcounter;
    }
    state.plot_status = kind == results::RunKind::Diagram;
    state.point_status = kind == results::RunKind::Point;
}

} // namespace runs
