// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/saving_steps.hpp"

#include "results/results_workbook.hpp"
#include "results/unsaved_pictures.hpp"
#include "storage/atomic_file.hpp"
#include "storage/file_kind.hpp"
#include "storage/path_text.hpp"
#include "xlsx/sheet_cells_xml.hpp"
#include "xlsx/workbook_editing.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <unistd.h>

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
    while (!storage::what_is_at(image_file_of(results, index + 1)).isEmpty()) {
        ++index;
    }
    return index;
}

// Where the block goes; -1, with the report told why, when the workbook cannot be read.
int block_index_of(const ResultsToSave& results, const QString& file, SaveReport& report) {
    if (!results.cells) {
        return results.block_index ? *results.block_index : first_free_image(results);
    }
    try {
        return free_block(file, results.kind, results.view, results.block_index);
    } catch (const xlsx::WorkbookReadError& error) {
        fail_both(report, SaveOutcome::Unreadable,
                  "cannot read the workbook " + file + ": " + error.reason);
        return -1;
    }
}

// Why nothing at the workbook's name may be read or replaced: a link to anything but an existing
// file, or something that is not a file (a folder, a named pipe); empty when it may.
QString workbook_refusal(const QString& file) {
    const QFileInfo info(file);
    if (info.isSymLink() && !info.isFile()) {
        return file + " is a symbolic link to " + info.symLinkTarget() +
               ", which is not an existing file; it is not followed";
    }
    const QString there = storage::what_is_at(file);
    if (!there.isEmpty() && !info.isSymLink() && !storage::is_regular_file(file)) {
        return "the workbook " + file + " is " + there +
               ", not a workbook file; move it away, or save under another results name";
    }
    return {};
}

// Why the block does not fit the workbook's sheet; empty when it does.
QString room_refusal(const QString& file, const xlsx::Sheet& cells, int index) {
    if (!xlsx::cells_fit_in_sheet(cells)) {
        return "the workbook " + file + " is full: its sheet \"" + cells.name +
               "\" has no room for block " + QString::number(index + 1) +
               "; save under a new results name to go on";
    }
    return {};
}

void save_image(const ResultsToSave& results, SaveReport& report) {
    if (!results.write_image) {
        return;
    }
    const storage::FileWriteResult written = storage::write_file_atomically(
        report.image_file, results.write_image, storage::LinkPolicy::ReplaceLink);
    report.image = outcome_of(written);
    report.image_reason = written.reason;
}

void save_workbook(const QString& file, const WorkbookBytes& workbook, SaveReport& report) {
    const storage::FileWriteResult written = storage::write_file_atomically(
        file,
        [&](QIODevice& device) { return device.write(workbook.bytes) == workbook.bytes.size(); },
        storage::LinkPolicy::FollowToExistingFile);
    report.workbook = outcome_of(written);
    report.workbook_reason = written.reason;
}

// The workbook is edited in memory first: one that cannot be read or edited safely (a damaged
// part) stops the save before anything is written. Then the picture, then the workbook.
void save_image_and_block(const ResultsToSave& results, const xlsx::Sheet& cells,
                          SaveReport& report) {
    const WorkbookBytes workbook = edited_workbook(report.workbook_file, cells);
    if (workbook.outcome != SaveOutcome::Saved) {
        fail_both(report, workbook.outcome, workbook.reason);
        return;
    }
    QString note;
    if (results.write_image) {
        note = note_unsaved_picture(report.image_file, report.workbook_file, report.image_reason);
        if (note.isEmpty()) {
            report.image = SaveOutcome::FileSystemError;
        } else {
            save_image(results, report);
        }
        if (report.image != SaveOutcome::Saved && !results.keeps_either_file) {
            report.workbook = SaveOutcome::NotSaved;
            report.workbook_reason = "not written, as the picture of this block could not be";
            forget_note(note);
            return;
        }
    }
    save_workbook(report.workbook_file, workbook, report);
    if (report.workbook != SaveOutcome::Saved && report.image == SaveOutcome::Saved &&
        !results.keeps_either_file) {
        // All or nothing: the picture does not stay without its block.
        ::unlink(storage::encoded(report.image_file).constData());
        report.image = SaveOutcome::NotSaved;
        report.image_reason = "not kept, as the workbook could not be written";
    }
    forget_note(note);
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
                                results.view.isEmpty() ? QStringLiteral("Plot") : results.view,
                                run_number);
}

void save_into_folder(const ResultsToSave& results, SaveReport& report) {
    storage::remove_stale_temporary_files(results.save_path);
    report.workbook_file = excel_file_name(results.save_path, results.Sim_Name);
    remove_unsaved_pictures(results.save_path, report.workbook_file);
    const QString unusable = results.cells ? workbook_refusal(report.workbook_file) : QString();
    if (!unusable.isEmpty()) {
        fail_both(report, SaveOutcome::FileSystemError, unusable);
        return;
    }
    const int index = block_index_of(results, report.workbook_file, report);
    if (index < 0) {
        return;
    }
    report.run_number = index + 1;
    report.image_file = results.write_image ? image_file_of(results, report.run_number) : QString();
    if (!results.cells) {
        save_image(results, report);
        report.workbook = SaveOutcome::Saved; // nothing to add
        report.workbook_file.clear();
        return;
    }
    const xlsx::Sheet cells = results.cells(index);
    const QString refusal = room_refusal(report.workbook_file, cells, index);
    if (!refusal.isEmpty()) {
        fail_both(report, SaveOutcome::NotSaved, refusal);
        return;
    }
    save_image_and_block(results, cells, report);
}

} // namespace results
