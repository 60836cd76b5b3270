// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What a save does with the results folder: a new or replacing folder is put in place only once
// all its files are written; a failure leaves nothing new and the old folder whole; links planted
// in the folder are not written through.
#include "results/results_workbook.hpp"
#include "storage/atomic_file.hpp"
#include "tests/support/workbook_test_support.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace results;
using namespace workbook_test;

namespace {

class ResultsFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString results_dir() const { return root.path() + "/Results"; }
    QString folder() const { return results_dir() + "/VLE_Calculation_Demo/"; }
    QString workbook() const { return excel_file_name(folder(), "Demo"); }
    QString image(int run) const { return view_image_file_name(folder(), "Demo", "Plot", run); }

    // A diagram run's save: its picture (a few bytes stand for the PNG) and its block.
    SaveReport save(FolderUse use, std::optional<int> block_index = 0) const {
        ResultsToSave results;
        results.save_path = folder();
        results.Sim_Name = "Demo";
        results.kind = RunKind::Diagram;
        results.block_index = block_index;
        results.folder = use;
        results.cells = [](int index) {
            return plot_block(index, run_info_table(index + 1), diagram_table(3));
        };
        results.write_image = [](QIODevice& device) { return device.write("png") == 3; };
        return save_results(results);
    }

    // Everything below the results folder, file by file, with its bytes.
    std::map<QString, QByteArray> snapshot() const {
        std::map<QString, QByteArray> files;
        const QDir dir(folder());
        for (const QString& name :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            files[name] = file_bytes(dir.filePath(name));
        }
        return files;
    }

    // The results root holds the folder and the name's lock, nothing left aside.
    void expect_nothing_aside() const {
        QStringList expected{".VLE_Calculation_Demo.lock"};
        if (QFileInfo::exists(folder())) {
            expected.append("VLE_Calculation_Demo");
        }
        EXPECT_EQ(
            QDir(results_dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            expected);
    }

    QTemporaryDir root;
};

// Makes the next write of a temporary file whose name holds `part` fail, as a full disk would.
void fail_writes_of(const QString& part) {
    storage::set_before_sync_hook([part](const QString& temporary) {
        if (QFileInfo(temporary).fileName().contains(part)) {
            QFile::remove(temporary);
        }
    });
}

} // namespace

TEST_F(ResultsFolder, AFailedReplacementLeavesTheOldFolderWhole) {
    ASSERT_EQ(save(FolderUse::New).workbook, SaveOutcome::Saved);
    ASSERT_EQ(save(FolderUse::Add, std::nullopt).workbook, SaveOutcome::Saved);
    ASSERT_TRUE(write_bytes(folder() + "notes.txt", "mine"));
    const auto before = snapshot();
    for (const char* failing : {".xlsx.", ".png."}) {
        SCOPED_TRACE(failing);
        fail_writes_of(failing);
        const SaveReport saved = save(FolderUse::Replace);
        storage::set_before_sync_hook({});
        EXPECT_NE(saved.workbook, SaveOutcome::Saved);
        EXPECT_NE(saved.image, SaveOutcome::Saved);
        EXPECT_EQ(saved.workbook_file, workbook()) << "told with the folder's own names";
        EXPECT_EQ(snapshot(), before);
        expect_nothing_aside();
    }
}

TEST_F(ResultsFolder, AReplacementRemovesTheOldFolderOnceTheNewFilesExist) {
    ASSERT_EQ(save(FolderUse::New).workbook, SaveOutcome::Saved);
    ASSERT_EQ(save(FolderUse::Add, 1).workbook, SaveOutcome::Saved);
    ASSERT_TRUE(write_bytes(folder() + "notes.txt", "mine"));
    const SaveReport saved = save(FolderUse::Replace);
    EXPECT_EQ(saved.workbook, SaveOutcome::Saved) << saved.workbook_reason.toStdString();
    EXPECT_EQ(saved.image, SaveOutcome::Saved);
    EXPECT_EQ(saved.image_file, image(1));
    const auto after = snapshot();
    EXPECT_EQ(after.size(), 2u);
    EXPECT_TRUE(after.count(QFileInfo(image(1)).fileName()));
    EXPECT_EQ(free_block(workbook(), RunKind::Diagram), 1);
    expect_nothing_aside();
}

TEST_F(ResultsFolder, AFirstSaveThatFailsLeavesNoFolderAndTheRetryWorks) {
    for (const FolderUse use : {FolderUse::New, FolderUse::Add}) {
        fail_writes_of(".xlsx.");
        const SaveReport failed = save(use);
        storage::set_before_sync_hook({});
        EXPECT_EQ(failed.workbook, SaveOutcome::FileSystemError);
        EXPECT_EQ(failed.image, SaveOutcome::NotSaved) << "written, but not kept";
        EXPECT_FALSE(QFileInfo::exists(folder()));
        expect_nothing_aside();
    }
    const SaveReport retried = save(FolderUse::New);
    EXPECT_EQ(retried.workbook, SaveOutcome::Saved) << retried.workbook_reason.toStdString();
    EXPECT_TRUE(QFileInfo::exists(image(1)));
}

TEST_F(ResultsFolder, ANewFolderIsNotMadeWhereOneAppeared) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    ASSERT_TRUE(write_bytes(folder() + "theirs.txt", "theirs"));
    const SaveReport saved = save(FolderUse::New);
    EXPECT_EQ(saved.workbook, SaveOutcome::FileSystemError);
    EXPECT_TRUE(saved.workbook_reason.contains("appeared")) << saved.workbook_reason.toStdString();
    EXPECT_EQ(snapshot().size(), 1u);
    expect_nothing_aside();
}

TEST_F(ResultsFolder, LinksPlantedInTheFolderAreNotWrittenThrough) {
    ASSERT_EQ(save(FolderUse::New).workbook, SaveOutcome::Saved);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.path() + "/victim";
    ASSERT_TRUE(write_bytes(victim, "victim"));

    // The next picture's name links to another file: the picture takes the name as its own.
    ASSERT_TRUE(QFile::link(victim, image(2)));
    SaveReport saved = save(FolderUse::Add, std::nullopt);
    EXPECT_EQ(saved.image, SaveOutcome::Saved) << saved.image_reason.toStdString();
    EXPECT_FALSE(QFileInfo(image(2)).isSymLink());
    EXPECT_EQ(file_bytes(victim), "victim");

    // The workbook links to a missing file: refused before anything is written.
    ASSERT_TRUE(QFile::remove(workbook()));
    ASSERT_TRUE(QFile::link(elsewhere.path() + "/made.xlsx", workbook()));
    saved = save(FolderUse::Add, 2);
    EXPECT_NE(saved.workbook, SaveOutcome::Saved);
    EXPECT_TRUE(saved.workbook_reason.contains("not followed"))
        << saved.workbook_reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(image(3)));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"victim"});
}

TEST_F(ResultsFolder, AnUnreadableWorkbookIsNamedWithTheReason) {
    ASSERT_EQ(save(FolderUse::New).workbook, SaveOutcome::Saved);
    ASSERT_TRUE(write_bytes(workbook(), "not a workbook"));
    const SaveReport saved = save(FolderUse::Add, std::nullopt);
    EXPECT_EQ(saved.workbook, SaveOutcome::Unreadable);
    EXPECT_EQ(saved.image, SaveOutcome::Unreadable) << "no picture was attempted";
    EXPECT_TRUE(saved.workbook_reason.startsWith("cannot read the workbook " + workbook() + ": "))
        << saved.workbook_reason.toStdString();
    EXPECT_TRUE(saved.workbook_reason.contains("zip")) << saved.workbook_reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(image(2)));
}
