// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A results folder written beside the old one and put in its place in one step; what killed
// saves leave is cleared by the next save; the one lock per results name; temporaries whose writer
// is gone.
#include "storage/atomic_file.hpp"
#include "storage/folder_replacement.hpp"
#include "storage/results_folder_files.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

using namespace storage;

namespace {

// Writes a whole file or fails the test. An ASSERT in a void helper only returns from the helper,
// so the calling test goes on with the failure recorded.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as an empty array, so a missing file never equals expected
// content such as "old" or "ours".
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so the dot-named staging and aside folders that a save leaves
// next to the results show up in these comparisons. The "." and ".." entries are left out.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// Each test gets its own temporary root holding an empty Results folder. QTemporaryDir removes the
// root with everything under it when the fixture ends.
class ResultsFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(results()));
    }
    QString results() const { return root.path() + "/Results"; }
    // The trailing slash matters: callers append file names straight to this path, as staged()
    // does with the staging folder it gets back.
    QString folder() const { return results() + "/VLE_Calculation_A/"; }

    // A staging folder holding the new results.
    QString staged(const QByteArray& content) {
        QString reason;
        const QString staging = create_staging_folder(folder(), reason);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_FALSE(staging.isEmpty()) << reason.toStdString();
        write(staging + "new.xlsx", content);
        return staging;
    }

    QTemporaryDir root;
};

} // namespace

TEST_F(ResultsFolders, TheNewFolderTakesThePlaceOnlyAsAsked) {
    struct Case {
        const char* name;
        bool old_folder;
        bool replace;
        bool installed;
    };
    // Of the four cases, only the one with a folder already there and no replacement asked is
    // refused.
    const Case cases[] = {
        {"new name, new folder", false, false, true},
        {"new name, replacing", false, true, true},
        {"a folder is there, new folder refused", true, false, false},
        {"a folder is there, replaced", true, true, true},
    };
    // Each case ends by removing folder(), so the next case finds a folder only if it makes one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.old_folder) {
            // The old folder has a subfolder, so replacement must take away nested content as
            // well. The check that follows lists only new.xlsx.
            ASSERT_TRUE(QDir().mkpath(folder() + "sub"));
            write(folder() + "sub/old.xlsx", "old");
        }
        const QString staging = staged("new");
        bool exists = false;
        QString reason;
        EXPECT_EQ(install_folder(staging, folder(), c.replace, exists, reason), c.installed)
            << reason.toStdString();
        // `exists` is set only when the install is refused because a folder is there. A new name
        // with replace asked still leaves it false.
        EXPECT_EQ(exists, !c.installed);
        if (c.installed) {
            EXPECT_EQ(entries(folder()), QStringList{"new.xlsx"});
            // Neither the staging folder nor the old folder moved aside may remain in Results
            // after a successful install.
            EXPECT_EQ(entries(results()), QStringList{"VLE_Calculation_A"}) << "nothing aside";
        } else {
            EXPECT_EQ(read(folder() + "sub/old.xlsx"), "old");
            // A refused install leaves the staging folder to its caller, which removes it on the
            // next line.
            EXPECT_TRUE(QFileInfo::exists(staging)) << "left to the caller";
            QString ignored;
            EXPECT_TRUE(remove_private_folder(staging, ignored));
        }
        QString ignored;
        // ASSERT, so a case whose cleanup failed does not let the next case start with a stale
        // folder.
        ASSERT_TRUE(remove_private_folder(folder(), ignored));
    }
}

TEST_F(ResultsFolders, AReplacedLinkIsRemovedAsALink) {
    QTemporaryDir elsewhere;
    write(elsewhere.path() + "/semester.xlsx", "kept");
    // The results name is a symbolic link to a folder outside Results. Replacing it must drop the
    // link without touching what it points to.
    ASSERT_TRUE(QFile::link(elsewhere.path(), results() + "/VLE_Calculation_A"));
    bool exists = false;
    QString reason;
    ASSERT_TRUE(install_folder(staged("new"), folder(), true, exists, reason))
        << reason.toStdString();
    EXPECT_FALSE(QFileInfo(results() + "/VLE_Calculation_A").isSymLink());
    EXPECT_EQ(read(elsewhere.path() + "/semester.xlsx"), "kept");
    EXPECT_EQ(entries(results()), QStringList{"VLE_Calculation_A"});
}

TEST_F(ResultsFolders, WhatKilledSavesLeftIsClearedAndAnOldFolderPutBack) {
    // The names mimic what saves leave behind: a dot, the results name, sixteen hex digits, then
    // ".new" for staging or ".old" for a folder moved aside.
    const QString staging = results() + "/.VLE_Calculation_A.0123456789abcdef.new";
    const QString aside = results() + "/.VLE_Calculation_A.fedcba9876543210.old";
    // This one shares the prefix ".VLE_Calculation_A" but belongs to the name VLE_Calculation_AB,
    // so it must survive.
    const QString other_name = results() + "/.VLE_Calculation_AB.0123456789abcdef.new";
    // The middle part is not sixteen hex digits, so it does not match the pattern and is kept.
    const QString not_ours = results() + "/.VLE_Calculation_A.notes.new";
    for (const QString& path : {staging, aside, other_name, not_ours}) {
        ASSERT_TRUE(QDir().mkpath(path));
    }
    write(aside + "/old.xlsx", "old");

    // The results folder is missing: the old one that was moved aside comes back.
    remove_abandoned_folders(folder());
    EXPECT_EQ(read(folder() + "old.xlsx"), "old");
    EXPECT_FALSE(QFileInfo::exists(staging));
    EXPECT_FALSE(QFileInfo::exists(aside));
    EXPECT_TRUE(QFileInfo::exists(other_name)) << "another results name";
    EXPECT_TRUE(QFileInfo::exists(not_ours));

    // The results folder is there: an old folder aside is only removed.
    ASSERT_TRUE(QDir().mkpath(aside));
    write(aside + "/older.xlsx", "older");
    remove_abandoned_folders(folder());
    EXPECT_FALSE(QFileInfo::exists(aside));
    EXPECT_EQ(entries(folder()), QStringList{"old.xlsx"});
}

// Only a folder that a save of ours moved aside comes back: a link, or another user's folder,
// planted under an aside name is removed as it stands and never takes the results' place.
TEST_F(ResultsFolders, AnAsideNamePlantedByAnotherIsNeverPutBack) {
    QTemporaryDir elsewhere;
    write(elsewhere.path() + "/theirs.xlsx", "theirs");
    const QString aside = results() + "/.VLE_Calculation_A.0123456789abcdef.old";
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"a link", [&] { ASSERT_TRUE(QFile::link(elsewhere.path(), aside)); }},
        {"another user's folder",
         [&] {
             ASSERT_TRUE(QDir().mkpath(aside));
             write(aside + "/planted.xlsx", "planted");
             // Gives the planted folder to another owner, so it cannot pass for one that a save of
             // this process moved aside.
             ASSERT_EQ(::chown(QFile::encodeName(aside).constData(), 65534, 65534), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        remove_abandoned_folders(folder());
        // QFileInfo::exists follows links and is false for a dangling one, so isSymLink is checked
        // as well to catch a link left at the results name.
        EXPECT_FALSE(QFileInfo::exists(folder()) ||
                     QFileInfo(results() + "/VLE_Calculation_A").isSymLink());
        EXPECT_FALSE(QFileInfo::exists(aside) || QFileInfo(aside).isSymLink());
        // The linked folder's file is intact, so clearing the aside name did not follow the link.
        EXPECT_EQ(read(elsewhere.path() + "/theirs.xlsx"), "theirs");
    }
}

TEST_F(ResultsFolders, OneLockPerResultsNameBesideItsFolder) {
    // The lock file sits beside the folder in Results, named as a dot, the results name, then
    // ".lock".
    EXPECT_EQ(name_lock_file(folder()), results() + "/.VLE_Calculation_A.lock");
    bool busy = false;
    QString reason;
    // A zero timeout tries once. `held` lives to the end of the test and keeps the lock taken.
    const auto held = NameLock::acquire(folder(), std::chrono::milliseconds(0), busy, reason);
    ASSERT_TRUE(held) << reason.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder())) << "the lock does not create the folder";

    // Same name, same process: it waits up to 50 ms, fails, and sets `busy`. The lock thus holds
    // within one process too.
    const auto same = NameLock::acquire(folder(), std::chrono::milliseconds(50), busy, reason);
    EXPECT_FALSE(same);
    EXPECT_TRUE(busy);
    const auto other = NameLock::acquire(results() + "/VLE_Calculation_B/",
                                         std::chrono::milliseconds(0), busy, reason);
    EXPECT_TRUE(other) << "another name is not held up";
}

// A writer killed with SIGKILL cannot clean up; the lock on its temporary file goes with it, and
// the next save removes the file at once.
TEST_F(ResultsFolders, TemporaryOfAKilledWriterIsRemovedAtOnce) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QString temporary = folder() + ".VLE_Calculation_A_Results.xlsx.0123456789abcdef.tmp";
    write(temporary, "partial");
    QProcess writer;
    // One process that holds the lock as a save does: on a descriptor of its own, until it ends.
    writer.start("/bin/sh",
                 {"-c", "exec 9>>\"$0\" && flock --exclusive 9 && exec sleep 60", temporary});
    ASSERT_TRUE(writer.waitForStarted());
    // waitForStarted does not tell when flock has returned, so a fixed wait lets it take the lock.
    QThread::msleep(300); // the lock is taken

    remove_stale_temporary_files(folder());
    EXPECT_TRUE(QFileInfo::exists(temporary)) << "its writer is still at work";

    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    ASSERT_TRUE(writer.waitForFinished());
    remove_stale_temporary_files(folder());
    EXPECT_FALSE(QFileInfo::exists(temporary));
}

TEST_F(ResultsFolders, APictureIsNeverWrittenThroughALinkAWorkbookOnlyToAnExistingFile) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.path() + "/victim.txt";
    write(victim, "victim");
    // The writer reports success only if all four bytes went out.
    const auto content = [](QIODevice& device) { return device.write("ours") == 4; };
    struct Case {
        const char* name;
        QString link_target;
        LinkPolicy policy;
        bool written;
    };
    // ReplaceLink puts a regular file in the link's place, even when the target is missing.
    // FollowToExistingFile refuses a missing target or a folder.
    const Case cases[] = {
        {"picture linked to a file", victim, LinkPolicy::ReplaceLink, true},
        {"picture linked to a missing file", elsewhere.path() + "/new.png", LinkPolicy::ReplaceLink,
         true},
        {"workbook linked to a missing file", elsewhere.path() + "/new.xlsx",
         LinkPolicy::FollowToExistingFile, false},
        {"workbook linked to a folder", elsewhere.path(), LinkPolicy::FollowToExistingFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder() + "planted";
        // Removes the previous case's link itself, not its target.
        QFile::remove(path);
        ASSERT_TRUE(QFile::link(c.link_target, path));
        const FileWriteResult result = write_file_atomically(path, content, c.policy);
        EXPECT_EQ(result.written, c.written) << result.reason.toStdString();
        EXPECT_EQ(read(victim), "victim");
        // No file was created beside the victim, such as new.png through a dangling link.
        EXPECT_EQ(entries(elsewhere.path()), QStringList{"victim.txt"});
        if (c.written) {
            EXPECT_FALSE(QFileInfo(path).isSymLink());
            EXPECT_EQ(read(path), "ours");
        } else {
            EXPECT_TRUE(result.reason.contains("not followed")) << result.reason.toStdString();
        }
    }
}
