// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/saving_steps.hpp"

#include "results/results_workbook.hpp"
#include "storage/atomic_file.hpp"
#include "xlsx/sheet_cells_xml.hpp"
#include "xlsx/workbook_editing.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace results {

namespace {

struct WorkbookBytes {
    SaveOutcome outcome = SaveOutcome::Saved;
    QString reason;
    QByteArray bytes;
};

// The current workbook, or a new one when there is none yet.
WorkbookBytes current_workbook(const QString& file) {
    if (!QFileInfo::exists(file)) {
        return {SaveOutcome::Saved, {}, new_results_package()};
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        return {SaveOutcome::FileSystemError, "cannot open " + file + ": " + in.errorString(), {}};
    }
    WorkbookBytes current{SaveOutcome::Saved, {}, in.readAll()};
    if (in.error() != QFileDevice::NoError) {
        return {SaveOutcome::FileSystemError, "cannot read " + file + ": " + in.errorString(), {}};
    }
    return current;
}

// The workbook with the block added, still in memory.
WorkbookBytes edited_workbook(const QString& file, const xlsx::Sheet& cells) {
    WorkbookBytes current = current_workbook(file);
    if (current.outcome != SaveOutcome::Saved) {
        return current;
    }
    try {
        current.bytes = xlsx::write_cells_into_package(current.bytes, cells);
    } catch (const xlsx::WorkbookEditError& error) {
        return {SaveOutcome::Unreadable, file + " cannot be edited safely: " + error.reason, {}};
    }
    return current;
}

SaveOutcome outcome_of(const storage::FileWriteResult& result) {
    if (result.written) {
        return SaveOutcome::Saved;
    }
    return result.file_system ? SaveOutcome::FileSystemError : SaveOutcome::NotSaved;
}

// Without a workbook block, the first run number whose image is not there yet.
int first_free_image(const ResultsToSave& results) {
    int index = 0;
    while (QFileInfo::exists(image_file_of(results, index + 1)) ||
           QFileInfo(image_file_of(results, index + 1)).isSymLink()) {
        ++index;
    }
    return index;
}

// Where the block goes; -1, with the report told why, when the workbook cannot be read.
int block_index_of(const ResultsToSave& results, const QString& file, SaveReport& report) {
    if (results.block_index) {
        return *results.block_index;
    }
    if (!results.cells) {
        return first_free_image(results);
    }
    try {
        return first_free_block(file, results.kind, results.view);
    } catch (const xlsx::WorkbookReadError& error) {
        fail_both(report, SaveOutcome::Unreadable,
                  "cannot read the workbook " + file + ": " + error.reason);
        return -1;
    }
}

// Why the workbook must not be touched by this block, before anything is written; empty when
// it may.
QString workbook_refusal(const QString& file, const xlsx::Sheet& cells, int index) {
    const QFileInfo info(file);
    if (info.isSymLink() && !info.isFile()) {
        return file + " is a symbolic link to " + info.symLinkTarget() +
               ", which is not an existing file; it is not followed";
    }
    if (!xlsx::cells_fit_in_sheet(cells)) {
        return "the workbook " + file + " is full: its sheet \"" + cells.name +
               "\" has no room for block " + QString::number(index + 1) +
               "; save under a new results name to go on";
    }
    return {};
}

void save_image(const ResultsToSave& results, SaveReport& report) {
    const storage::FileWriteResult written = storage::write_file_atomically(
        report.image_file, results.write_image, storage::LinkPolicy::ReplaceLink);
    report.image = outcome_of(written);
    report.image_reason = written.reason;
}

void save_workbook(const QString& file, const xlsx::Sheet& cells, SaveReport& report) {
    WorkbookBytes workbook = edited_workbook(file, cells);
    if (workbook.outcome != SaveOutcome::Saved) {
        report.workbook = workbook.outcome;
        report.workbook_reason = workbook.reason;
        return;
    }
    const storage::FileWriteResult written = storage::write_file_atomically(
        file,
        [&](QIODevice& device) { return device.write(workbook.bytes) == workbook.bytes.size(); },
        storage::LinkPolicy::FollowToExistingFile);
    report.workbook = outcome_of(written);
    report.workbook_reason = written.reason;
}

} // namespace

void fail_both(SaveReport& report, SaveOutcome outcome, const QString& reason) {
    report.workbook = outcome;
    report.workbook_reason = reason;
    if (!report.image_file.isEmpty()) {
        report.image = outcome;
        report.image_reason = reason;
    }
}

QString image_file_of(const ResultsToSave& results, int run_number) {
    return view_image_file_name(results.save_path, results.Sim_Name,
                                results.view.isEmpty() ? results.image_kind : results.view,
                                run_number);
}

void save_into_folder(const ResultsToSave& results, SaveReport& report) {
    storage::remove_stale_temporary_files(results.save_path);
    report.workbook_file = excel_file_name(results.save_path, results.Sim_Name);
    const int index = block_index_of(results, report.workbook_file, report);
    if (index < 0) {
        return;
    }
    report.run_number = index + 1;
    report.image_file = results.write_image ? image_file_of(results, report.run_number) : QString();
    std::optional<xlsx::Sheet> cells;
    if (results.cells) {
        cells = results.cells(index);
        const QString refusal = workbook_refusal(report.workbook_file, *cells, index);
        if (!refusal.isEmpty()) {
            fail_both(report, SaveOutcome::NotSaved, refusal);
            return;
        }
    }
    if (results.write_image) {
        save_image(results, report);
    }
    if (!cells) {
        report.workbook = SaveOutcome::Saved; // nothing to add
        report.workbook_file.clear();
        return;
    }
    save_workbook(report.workbook_file, *cells, report);
}

int first_free_block(const QString& file, RunKind kind, const QString& view) {
    if (!QFileInfo::exists(file)) {
        return 0;
    }
    constexpr int kPlotBlockColumns = 5 + 3;
    constexpr int kPointBlockRows = 1 + 2;
    const bool columns = kind == RunKind::Diagram || !view.isEmpty();
    const QString sheet_name = !view.isEmpty()            ? view
                               : kind == RunKind::Diagram ? kPlotSheet
                                                          : kPointSheet;
    // Only the blocks' first cells are wanted: a sheet of millions of cells is not kept.
    const xlsx::Workbook workbook = xlsx::read_workbook(
        file, {sheet_name, [columns](const xlsx::CellPosition& position) {
                   return columns ? position.first == 0 && position.second % kPlotBlockColumns == 1
                                  : position.second == 0 && position.first % kPointBlockRows == 0;
               }});
    const xlsx::Sheet* sheet = workbook.find(sheet_name);
    for (int index = 0;; ++index) {
        const bool taken = sheet && (columns ? sheet->find(0, kPlotBlockColumns * index + 1)
                                             : sheet->find(kPointBlockRows * index, 0));
        if (!taken) {
            return index;
        }
    }
}

} // namespace results
