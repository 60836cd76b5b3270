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

enum class RunKind { Diagram, Point };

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
    // Where the block goes: the run counter of its kind before the run, or empty for the first
    // free block of the workbook (the block's first cell still empty).
    std::optional<int> block_index;
    // The block's cells at a block index (a diagram run's run-info table names its run number);
    // empty when the run adds nothing to the workbook.
    std::function<xlsx::Sheet(int block_index)> cells;
    // Non-empty for a save of the Explore page: the view's name ("McCabe-Thiele", "P-X-Y",
    // "Azeotrope") names its sheet, after the runs' two, and its image; blocks are laid out as
    // a diagram run's, side by side, and numbered in that sheet alone.
    QString view;
    // A diagram run's figure as PNG; empty for a point run.
    std::function<bool(QIODevice&)> write_image;
    // The image is "VLE_Calculation_<name>_<image_kind>_Run<n>.png".
    QString image_kind = QStringLiteral("Plot");
    FolderUse folder = FolderUse::Add;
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
};

// The one path from a run's results to files on disk. Takes the lock of the results name (every
// writer of the name waits for it, then reports Busy), removes what killed saves of ours left,
// checks that the block fits the workbook, writes the image (for a diagram run) and adds the
// block to the workbook in place, each file replaced whole or not at all. A new or replacing
// folder is written beside the results folder first and put in its place only once every file
// is written: on any failure nothing of it is left and an old folder stays whole. Never throws:
// every outcome is in the report.
SaveReport save_results(const ResultsToSave& results);

// The desktop's "Yes" to the overwrite question: the next save that adds to `save_path` replaces
// that folder instead, so the earlier results go only once the new run's files exist. Empty:
// no replacement waits.
void replace_at_next_save(const QString& save_path);

// The first block index whose first cell is empty in the workbook at `file` (0 when there is
// no file), in the run kind's sheet or, with a view, in that view's sheet. Throws
// xlsx::WorkbookReadError for a file that is not a readable workbook.
int first_free_block(const QString& file, RunKind kind, const QString& view = {});

} // namespace results
