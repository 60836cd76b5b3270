// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Removing a folder of ours: links inside it are removed as links, never followed.
#include "storage/results_folder_files.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace storage;

namespace {

// Creates an empty file. An ASSERT here returns only from the helper.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(RemovePrivateFolder, LinksAreRemovedAsLinksWhereverTheyAre) {
    QTemporaryDir results;
    QTemporaryDir elsewhere;
    touch(elsewhere.path() + "/semester.xlsx");
    ASSERT_TRUE(QDir(elsewhere.path()).mkdir("sub"));
    touch(elsewhere.path() + "/sub/inner.txt");

    struct Case {
        const char* name;
        std::function<QString()> make; // the folder to remove
        bool removed;
    };
    const Case cases[] = {
        {"the folder is a link: not followed, so nothing is removed",
         [&] {
             // A link carrying an aside folder's name, pointing at a folder outside.
             const QString link = results.path() + "/.VLE_Calculation_A.0123456789abcdef.old";
             EXPECT_TRUE(QFile::link(elsewhere.path(), link));
             // With the trailing slash, path lookup goes through the link to the folder it points
             // to, yet removal must still refuse.
             return link + "/";
         },
         false},
        {"links inside the folder",
         [&] {
             // A real folder holding links at its top level and in a subfolder, and a real file
             // nested two levels deep.
             const QString folder = results.path() + "/.VLE_Calculation_B.0123456789abcdef.old";
             EXPECT_TRUE(QDir().mkpath(folder + "/nested/deeper"));
             touch(folder + "/VLE_Calculation_B_Results.xlsx");
             touch(folder + "/nested/deeper/file.png");
             EXPECT_TRUE(QFile::link(elsewhere.path(), folder + "/to-folder"));
             EXPECT_TRUE(QFile::link(elsewhere.path(), folder + "/nested/to-folder"));
             EXPECT_TRUE(QFile::link(elsewhere.path() + "/semester.xlsx", folder + "/to-file"));
             return folder;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = c.make();
        QString reason;
        EXPECT_EQ(remove_private_folder(folder, reason), c.removed) << reason.toStdString();
        // For the link case, exists follows the link to elsewhere, which is still there, so it
        // reads true, as !removed expects.
        EXPECT_EQ(QFileInfo::exists(folder), !c.removed);
        // After each case, the files outside still exist, so nothing reached through a link was
        // removed.
        EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/semester.xlsx"));
        EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/sub/inner.txt"));
    }
}
