// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The start-up benchmark's stopwatch: the desktop program, asked to, ends itself once its window
// is painted, having done a whole start (the still picture's cache written).
#include "ui/first_paint_exit.hpp"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FirstPaintExit, ProgramAskedToEndsAfterItsFirstPaint) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(ui::kExitAfterFirstPaintVariable, "1");
    env.insert("XDG_CACHE_HOME", cache.path());
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BREVANT_BIN_DIR "/brevant"), {});
    ASSERT_TRUE(process.waitForFinished(60000)) << "brevant did not end after its first paint";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QDirIterator files(cache.path(), QDir::Files, QDirIterator::Subdirectories);
    EXPECT_TRUE(files.hasNext()) << "no cached picture: the window was not built";
}
