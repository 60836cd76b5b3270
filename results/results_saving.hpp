// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "storage/results_folder_files.hpp"
#include "xlsx/workbook_model.hpp"

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace results {

// What a save holds, which decides its sheet and how its blocks are laid out: a diagram run's block
// in "VLE_PLot", a point run's rows in "VLE_Point", an Explore view's block in the view's sheet,
// a lab data analysis in "Lab Data". All but the point rows lie side by side.
enum class RunKind { Diagram, Point, View, Lab };

// What became of one result file.
enum class SaveOutcome {
    Saved,
    FileSystemError, // the file could not be created or replaced
    Busy,            // another writer kept the results folder locked
    Unreadable,      // the workbook exists but cannot be read or edited safely; left as it is
    NotSaved,        // anything else that stopped the save
};

// What a save may do with the results folder.
enum class FolderUse {
    Add,     // add to the folder; a missing one is started as with New
    New,     // a new folder; refused when one is there
    Replace, // a new folder in place of the one there, which is removed once the new one exists
};

// A run's results as both front ends hand them over.
struct ResultsToSave {
    QString save_path; // the results folder, ending with a separator
    QString Sim_Name;
    RunKind kind = RunKind::Point;
    // Where the block goes: this place while it is free (a desktop run's counter before the run),
    // else, as when empty, the first free block of its sheet (the block's first cell still
    // empty). A block never lands on another one; the report's run number says where it went.
    std::optional<int> block_index;
    // The block's cells at a block index (a diagram run's run-info table names its run number);
    // empty when the run adds nothing to the workbook.
    std::function<xlsx::Sheet(int block_index)> cells;
    // For a View or Lab save: the view's name ("McCabe-Thiele", "P-X-Y", "Azeotrope", "Lab Data")
    // names its sheet, after the runs' two, and its image; its blocks are laid out as a diagram
    // run's, side by side, and numbered in that sheet alone.
    QString view;
    // The figure as PNG, "VLE_Calculation_<name>_<view>_Run<n>.png" ("Plot" for a diagram run);
    // empty for a point run.
    std::function<bool(QIODevice&)> write_image;
    FolderUse folder = FolderUse::Add;
    // Whether a save into an existing folder that wrote one of its two files keeps it when the
    // other fails. The desktop's diagram runs do: their block is written although the picture is
    // not, and the picture stays when the workbook cannot be written. Every other save, and every
    // new or replacing folder, has both files or neither.
    bool keeps_either_file = false;
    // How long to wait for another writer of the same results name.
    std::chrono::milliseconds lock_patience = storage::kLockPatience;
};

struct SaveReport {
    int run_number = 0;
    QString image_file; // empty for a point run
    SaveOutcome image = SaveOutcome::NotSaved;
    QString image_reason;
    QString workbook_file;
    SaveOutcome workbook = SaveOutcome::NotSaved;
    QString workbook_reason;
    bool created_folder = false; // this save put a new results folder in place
};

// The one path from a run's results to files on disk. Takes the lock of the results name (every
// writer of the name waits for it, then reports Busy), removes what killed saves of ours left,
// checks that the block fits the workbook, writes the image (for a diagram run) and adds the
// block to the workbook in place, each file replaced whole or not at all. A new or replacing
// folder is written beside the results folder first and put in its place only once every file
// is written: on any failure nothing of it is left and an old folder stays whole. Never throws:
// every outcome is in the report.
SaveReport save_results(const ResultsToSave& results);

// Why nothing may be saved at `save_path` other than by replacing what is there: it is a symbolic
// link, a file or anything else that is not a folder of its own. Empty when it is a real folder
// or nothing is there.
QString results_folder_refusal(const QString& save_path);

// Where a block goes in the workbook at `file`, in the run kind's sheet or, for a View or Lab
// save, in that view's sheet: `preferred` while its first cell is empty, else the first block
// whose first cell is (0 when there is no file). Throws xlsx::WorkbookReadError for a file that is
// not a readable workbook.
int free_block(const QString& file, RunKind kind, const QString& view = {},
               std::optional<int> preferred = std::nullopt);

} // namespace results
