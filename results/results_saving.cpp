// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/results_saving.hpp"

#include "results/results_workbook.hpp"
#include "results/saving_steps.hpp"
#include "storage/file_kind.hpp"
#include "storage/folder_replacement.hpp"
#include "storage/path_text.hpp"
#include "storage/results_folder_files.hpp"

#include <memory>

namespace results {

namespace {

// The report of a save written into `staging`, told with the names the files will have.
void rename_files(SaveReport& report, const QString& staging, const QString& save_path) {
    // The staging path text in each of the four names and reasons is swapped for the final path,
    // so messages name where the files end up.
    for (QString* text : {&report.image_file, &report.image_reason, &report.workbook_file,
                          &report.workbook_reason}) {
        text->replace(staging, save_path);
    }
}

bool complete(const SaveReport& report) {
    // An image counts only when one was asked for: with an empty image_file, a saved workbook
    // alone is complete.
    return report.workbook == SaveOutcome::Saved &&
           (report.image_file.isEmpty() || report.image == SaveOutcome::Saved);
}

// The files that were written are not kept when another one failed: the new folder goes whole or
// not at all.
void discard(SaveReport& report) {
    const QString why = "not kept, as the results could not all be written";
    // Only files that had been saved are marked not kept; a failed file keeps its own reason.
    if (report.workbook == SaveOutcome::Saved && !report.workbook_file.isEmpty()) {
        report.workbook = SaveOutcome::NotSaved;
        report.workbook_reason = why;
    }
    if (report.image == SaveOutcome::Saved && !report.image_file.isEmpty()) {
        report.image = SaveOutcome::NotSaved;
        report.image_reason = why;
    }
}

// A new folder, or one in place of the folder there: written beside it, then put in its place.
void save_staged(const ResultsToSave& results, SaveReport& report) {
    const QString appeared =
        "the results folder " + results.save_path + " appeared while the results were computed";
    // A New save refuses to go on if a folder was made at the name after the run started.
    if (results.folder == FolderUse::New && storage::is_real_folder(results.save_path)) {
        fail_both(report, SaveOutcome::FileSystemError, appeared);
        return;
    }
    QString reason;
    const QString staging = storage::create_staging_folder(results.save_path, reason);
    if (staging.isEmpty()) {
        fail_both(report, SaveOutcome::FileSystemError, reason);
        return;
    }
    // Everything is written into the staging folder through a copy whose save_path is the staging
    // path.
    ResultsToSave staged = results;
    staged.save_path = staging;
    save_into_folder(staged, report);
    rename_files(report, staging, results.save_path);
    bool exists = false;
    // The folder is installed only when every file was written. Replace lets it take the place of
    // an existing folder, and exists reports a folder that got in the way.
    if (complete(report) &&
        storage::install_folder(staging, results.save_path, results.folder == FolderUse::Replace,
                                exists, reason)) {
        report.created_folder = true;
        return;
    }
    // A complete save whose install failed gives both files the install's reason. When a folder
    // appeared meanwhile, that is named instead.
    if (complete(report)) {
        fail_both(report, SaveOutcome::FileSystemError, exists ? appeared : reason);
    } else {
        discard(report);
    }
    QString ignored;
    // The staging folder is removed on every failed path; a successful install returned above.
    storage::remove_private_folder(staging, ignored);
}

// results is taken by value so that an Add with no folder yet can turn into a New below.
void save_locked(ResultsToSave results, SaveReport& report) {
    storage::remove_abandoned_folders(results.save_path);
    // Replace skips the refusal, as it is meant to take the place of whatever folder is there.
    if (results.folder != FolderUse::Replace) {
        const QString refusal = results_folder_refusal(results.save_path);
        if (!refusal.isEmpty()) {
            fail_both(report, SaveOutcome::NotSaved, refusal);
            return;
        }
    }
    // Add into an existing real folder writes straight into it, without staging.
    if (results.folder == FolderUse::Add && storage::is_real_folder(results.save_path)) {
        save_into_folder(results, report);
        return;
    }
    if (results.folder == FolderUse::Add) {
        results.folder = FolderUse::New;
    }
    save_staged(results, report);
}

} // namespace

QString results_folder_refusal(const QString& save_path) {
    const QString there = storage::what_is_at(save_path);
    // Nothing at the name, or a real folder, is fine; anything else, a link included, is refused.
    if (there.isEmpty() || storage::is_real_folder(save_path)) {
        return {};
    }
    return storage::without_trailing_separator(save_path) + " is " + there +
           ", not a results folder" +
           (storage::is_link(save_path) ? ", and results are never saved through a link" : "") +
           "; move it away, or save under another results name";
}

SaveReport save_results(const ResultsToSave& results) {
    SaveReport report;
    // The run number is the block index plus one, and 1 when no block is given.
    report.run_number = results.block_index.value_or(0) + 1;
    report.workbook_file = excel_file_name(results.save_path, results.Sim_Name);
    if (results.write_image) {
        report.image_file = image_file_of(results, report.run_number);
    }
    try {
        bool busy = false;
        QString reason;
        const std::unique_ptr<storage::NameLock> lock =
            storage::NameLock::acquire(results.save_path, results.lock_patience, busy, reason);
        if (!lock) {
            // A lock held elsewhere is reported as Busy, and any other failure to lock as a
            // file-system error.
            fail_both(report, busy ? SaveOutcome::Busy : SaveOutcome::FileSystemError, reason);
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
