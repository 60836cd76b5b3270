// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/results_saving.hpp"

#include "results/results_workbook.hpp"
#include "storage/atomic_file.hpp"
#include "storage/results_folder_files.hpp"
#include "xlsx/sheet_cells_xml.hpp"
#include "xlsx/workbook_editing.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <memory>

namespace results {

namespace {

constexpr int kPlotBlockColumns = 5 + 3;
constexpr int kPointBlockRows = 1 + 2;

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

// "VLE_Calculation_<name>_<kind>_Run<n>.png", the kind being an Explore view's name or the
// image's own kind.
QString image_name(const ResultsToSave& results, int run_number) {
    return view_image_file_name(results.save_path, results.Sim_Name,
                                results.view.isEmpty() ? results.image_kind : results.view,
                                run_number);
}

// Without a workbook block, the first run number whose image is not there yet.
int first_free_image(const ResultsToSave& results) {
    int index = 0;
    while (QFileInfo::exists(image_name(results, index + 1)) ||
           QFileInfo(image_name(results, index + 1)).isSymLink()) {
        ++index;
    }
    return index;
}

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
        report.workbook = SaveOutcome::Unreadable;
        report.workbook_reason = QString::fromLocal8Bit(error.what());
        return -1;
    }
}

void save_image(const ResultsToSave& results, SaveReport& report) {
    const storage::FileWriteResult written =
        storage::write_file_atomically(report.image_file, results.write_image);
    report.image = outcome_of(written);
    report.image_reason = written.reason;
}

void save_locked(const ResultsToSave& results, SaveReport& report) {
    storage::remove_stale_temporary_files(results.save_path);
    const int index = block_index_of(results, report.workbook_file, report);
    if (index < 0) {
        return;
    }
    report.run_number = index + 1;
    if (results.write_image) {
        report.image_file = image_name(results, report.run_number);
        save_image(results, report);
    }
    if (!results.cells) {
        report.workbook = SaveOutcome::Saved; // nothing to add
        report.workbook_file.clear();
        return;
    }
    const WorkbookBytes workbook = edited_workbook(report.workbook_file, results.cells(index));
    if (workbook.outcome != SaveOutcome::Saved) {
        report.workbook = workbook.outcome;
        report.workbook_reason = workbook.reason;
        return;
    }
    const storage::FileWriteResult written =
        storage::write_file_atomically(report.workbook_file, [&](QIODevice& device) {
            return device.write(workbook.bytes) == workbook.bytes.size();
        });
    report.workbook = outcome_of(written);
    report.workbook_reason = written.reason;
}

} // namespace

int first_free_block(const QString& file, RunKind kind, const QString& view) {
    if (!QFileInfo::exists(file)) {
        return 0;
    }
    const xlsx::Workbook workbook = xlsx::read_workbook(file);
    const bool columns = kind == RunKind::Diagram || !view.isEmpty();
    const xlsx::Sheet* sheet = workbook.find(!view.isEmpty()            ? view
                                             : kind == RunKind::Diagram ? kPlotSheet
                                                                        : kPointSheet);
    for (int index = 0;; ++index) {
        const bool taken = sheet && (columns ? sheet->find(0, kPlotBlockColumns * index + 1)
                                             : sheet->find(kPointBlockRows * index, 0));
        if (!taken) {
            return index;
        }
    }
}

bool ensure_results_folder(const QString& save_path) {
    return QFileInfo(save_path).isDir() || QDir().mkpath(save_path);
}

SaveReport save_results(const ResultsToSave& results) {
    SaveReport report;
    report.run_number = results.block_index.value_or(0) + 1;
    report.workbook_file = excel_file_name(results.save_path, results.Sim_Name);
    if (results.write_image) {
        report.image_file = image_name(results, report.run_number);
    }
    try {
        if (!ensure_results_folder(results.save_path)) {
            report.workbook = report.image = SaveOutcome::FileSystemError;
            report.workbook_reason = report.image_reason = "cannot create " + results.save_path;
            return report;
        }
        QString reason;
        const std::unique_ptr<storage::FolderLock> lock =
            storage::FolderLock::acquire(results.save_path, results.lock_patience, reason);
        if (!lock) {
            const bool busy = reason.startsWith("another");
            report.workbook = report.image =
                busy ? SaveOutcome::Busy : SaveOutcome::FileSystemError;
            report.workbook_reason = report.image_reason = reason;
            return report;
        }
        save_locked(results, report);
    } catch (const std::exception& error) {
        report.workbook = SaveOutcome::NotSaved;
        report.workbook_reason = QString::fromLocal8Bit(error.what());
    }
    return report;
}

} // namespace results
