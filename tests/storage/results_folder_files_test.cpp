// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Removing and creating results folders: links are removed as links, never followed, and a
// folder that exists is never mistaken for a new one.
#include "storage/results_folder_files.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace storage;

namespace {

void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(RemoveFolderSafely, LinksAreRemovedAsLinksWhereverTheyAre) {
    QTemporaryDir results;
    QTemporaryDir elsewhere;
    touch(elsewhere.path() + "/semester.xlsx");
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir("sub"));
    touch(elsewhere.path() + "/sub/inner.txt");

    struct Case {
        const char* name;
        std::function<QString()> make; // the folder to remove
    };
    const Case cases[] = {
        {"the folder is a link",
         [&] {
             const QString link = results.path() + "/VLE_Calculation_A";
             EXPECT_TRUE(QFile::link(elsewhere.path(), link));
             return link + "/";
         }},
        {"links inside the folder",
         [&] {
             const QString folder = results.path() + "/VLE_Calculation_B";
             EXPECT_TRUE(QDir().mkpath(folder + "/nested/deeper"));
             touch(folder + "/VLE_Calculation_B_Results.xlsx");
             touch(folder + "/nested/deeper/file.png");
             EXPECT_TRUE(QFile::link(elsewhere.path(), folder + "/to-folder"));
             EXPECT_TRUE(QFile::link(elsewhere.path(), folder + "/nested/to-folder"));
             EXPECT_TRUE(QFile::link(elsewhere.path() + "/semester.xlsx", folder + "/to-file"));
             return folder;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = c.make();
        QString reason;
        EXPECT_TRUE(remove_folder_safely(folder, reason)) << reason.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder) || QFileInfo(folder).isSymLink());
        EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/semester.xlsx"));
        EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/sub/inner.txt"));
    }
    EXPECT_TRUE(
        QDir(results.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
            .isEmpty());
}

TEST(RemoveFolderSafely, NothingThereIsNothingToDo) {
    QTemporaryDir results;
    QString reason;
    EXPECT_TRUE(remove_folder_safely(results.path() + "/missing/", reason));
}

TEST(CreateNewFolder, RefusesWhatAlreadyExists) {
    QTemporaryDir root;
    const QString folder = root.path() + "/Results/VLE_Calculation_A/";
    bool exists = true;
    QString reason;
    EXPECT_TRUE(create_new_folder(folder, exists, reason)) << reason.toStdString();
    EXPECT_FALSE(exists);
    EXPECT_FALSE(create_new_folder(folder, exists, reason));
    EXPECT_TRUE(exists);
}
