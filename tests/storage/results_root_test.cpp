// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "storage/results_root.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

// Which root is chosen, with the file system's answer decided by the test.
TEST(ResultsRoot, BesideTheProgramWhenWritableElseInTheDocumentsFolder) {
    const struct {
        const char* program_folder;
        bool writable;
        const char* root;
        const char* asked; // the folder whose writability decides
    } cases[] = {
        {"/home/ann/Brevant", true, "/home/ann/Brevant", "/home/ann/Brevant/Results"},
        {"/home/ann/unpacked/bin", true, "/home/ann/unpacked/bin",
         "/home/ann/unpacked/bin/Results"},
        {"/Applications/Brevant.app/Contents/MacOS", true, "/Applications/",
         "/Applications/Results"},
        {"/Applications/Brevant.app/Contents/MacOS", false, "/home/ann/Documents/Brevant",
         "/Applications/Results"},
        {"/Users/ann/Brevant.app/Contents/MacOS", true, "/Users/ann/", "/Users/ann/Results"},
        // Only the first occurrence of the bundle name counts.
        {"/x/Brevant.app/y/Brevant.app/Contents/MacOS", true, "/x/", "/x/Results"},
    };
    for (const auto& c : cases) {
        QString asked;
        const QString root = storage::choose_results_root(QString::fromUtf8(c.program_folder),
                                                          QStringLiteral("/home/ann/Documents"),
                                                          [&](const QString& folder) {
                                                              asked = folder;
                                                              return c.writable;
                                                          });
        EXPECT_EQ(root.toStdString(), c.root) << c.program_folder << " writable " << c.writable;
        EXPECT_EQ(asked.toStdString(), c.asked) << c.program_folder;
    }
}

// Installed programs write to the documents folder even where they could write beside themselves
// (root may write into /usr/bin); the file system is not even asked.
TEST(ResultsRoot, AnInstalledProgramAlwaysUsesTheDocumentsFolder) {
    const QString home_local_bin = QDir::homePath() + "/.local/bin";
    const QString installed_to = QStringLiteral(BREVANT_INSTALL_BINDIR);
    for (const QString& dir : {QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/bin"),
                               QStringLiteral("/bin"), QStringLiteral("/opt/brevant/bin"),
                               QStringLiteral("/usr/bin/"), home_local_bin, installed_to}) {
        bool asked = false;
        const QString root = storage::choose_results_root(dir, QStringLiteral("/root/Documents"),
                                                          [&](const QString&) {
                                                              asked = true;
                                                              return true;
                                                          });
        EXPECT_EQ(root, "/root/Documents/Brevant") << dir.toStdString();
        EXPECT_FALSE(asked) << dir.toStdString();
        EXPECT_TRUE(storage::installed_program_dir(dir)) << dir.toStdString();
    }
    for (const char* dir : {"/usr/lib/brevant", "/home/ann/build/bin", "/opt/bin/tools",
                            "/usr/share/bin/x", "/tmp/prefix/bin"}) {
        EXPECT_FALSE(storage::installed_program_dir(QString::fromUtf8(dir))) << dir;
    }
}

TEST(ResultsRoot, WithoutADocumentsFolderUsesItsUsualPlaceInTheHome) {
    const QString root =
        storage::choose_results_root("/usr/bin", QString(), [](const QString&) { return false; });
    EXPECT_EQ(root, QDir::homePath() + "/Documents/Brevant");
}

// The real check. Tests run as root, whom permission bits do not stop: an unwritable folder
// is made here by putting a file where the folder or one of its parents should be.
TEST(FolderWritable, AsksTheFileSystem) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir dir(tmp.path());
    ASSERT_TRUE(dir.mkpath("existing"));
    QFile file(dir.filePath("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const struct {
        const char* path;
        bool writable;
    } cases[] = {
        {"existing", true},          // a writable folder
        {"missing", true},           // can be made in a writable folder
        {"missing/deeper", true},    // and its parents with it
        {"a-file", false},           // a file is no folder
        {"a-file/Results", false},   // nothing can be made below a file
        {"a-file/x/Results", false}, // nor further below it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storage::folder_writable(dir.filePath(c.path)), c.writable) << c.path;
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing"))) << "the check creates nothing";
}

TEST(ResultsRoot, ForThisProcessIsTheTestProgramsWritableFolder) {
    const QString bin = QFileInfo(QStringLiteral(BREVANT_BIN_DIR)).canonicalFilePath();
    ASSERT_FALSE(bin.isEmpty());
    EXPECT_EQ(storage::executable_dir(), bin);
    ASSERT_TRUE(storage::folder_writable(bin + "/Results"));
    EXPECT_EQ(storage::default_results_root(), bin);
}

} // namespace
