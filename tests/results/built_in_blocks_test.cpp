// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "built_in_blocks.hpp"
#include "xlsx/workbook_package.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The blocks of a built-in system are the bytes they were before own mixtures existed: the
// golden sheets were written by that program from the same inputs.
TEST(BuiltInBlocks, SheetsAreTheSameBytesAsBefore) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = built_in_blocks::write_workbook(dir.path() + "/");
    ASSERT_FALSE(file.isEmpty());
    for (int i = 0; i < 3; ++i) {
        QFile golden(QStringLiteral(BREVANT_SOURCE_DIR "/tests/results/golden/built-in-sheet%1.xml")
                         .arg(i + 1));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        EXPECT_EQ(xlsx::read_package_part(file, built_in_blocks::kSheetParts[i]).toStdString(),
                  golden.readAll().toStdString())
            << built_in_blocks::kSheetParts[i].toStdString();
    }
}
