// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A later run changes only the cells it writes: a workbook a teacher has formatted, annotated and
// charted between runs keeps all of it, checked by an independent reader.
#include "results/results_workbook.hpp"
#include "tests/support/workbook_test_support.hpp"
#include "xlsx/workbook_package.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace xlsx;
using namespace results;
using namespace workbook_test;

namespace {

// Path of the Python checker, built from the source directory macro. It is run in "make" and
// "compare" modes.
const QString kFidelity = QStringLiteral(BREVANT_SOURCE_DIR "/tests/results/workbook_fidelity.py");

// Runs the checker; its output on failure.
bool fidelity(const QStringList& arguments, QString& output) {
    QProcess python;
    // Merging stderr into stdout means a failure message comes back in output along with any
    // regular output.
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start("/usr/bin/python3", QStringList{kFidelity} + arguments);
    // A run that takes longer than 120 seconds counts as failed.
    const bool finished = python.waitForFinished(120000);
    output = QString::fromUtf8(python.readAll());
    // Success requires a normal exit with code 0; a crash or a timeout also counts as failure.
    return finished && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// One kind of later run: a label for the trace and the block that run writes.
struct LaterRun {
    const char* name;
    Sheet block;
};

} // namespace

TEST(WorkbookFidelity, ALaterRunOfEitherKindKeepsEverythingItDoesNotWrite) {
    const std::vector<LaterRun> runs{
        {"diagram run", plot_block(0, run_info_table(1), diagram_table(5))},
        {"point run", point_block(0, point_run_table(1))},
    };
    // For each kind of run, the checker makes a workbook under a separate name and copies it to
    // the results name. The run saves into the copy, and the checker compares the untouched
    // original with the saved copy.
    for (const LaterRun& run : runs) {
        SCOPED_TRACE(run.name);
        QTemporaryDir folder;
        const QString save_path = folder.path() + "/";
        const QString file = excel_file_name(save_path, "Term");
        const QString original = folder.path() + "/original.xlsx";
        QString output;
        ASSERT_TRUE(fidelity({"make", original}, output)) << output.toStdString();
        ASSERT_TRUE(QFile::copy(original, file));

        const SaveReport saved = save_block(save_path, "Term", run.block);
        ASSERT_EQ(saved.workbook, SaveOutcome::Saved) << saved.workbook_reason.toStdString();
        EXPECT_TRUE(fidelity({"compare", original, file}, output)) << output.toStdString();

        // Our cells are there too, as our reader sees them.
        const Workbook after = read_workbook(file);
        // The block's sheet must exist in the saved workbook under the name the block carries.
        const Sheet* sheet = after.find(run.block.name);
        ASSERT_NE(sheet, nullptr);
        for (const auto& [where, value] : run.block.cells) {
            EXPECT_EQ(cell(*sheet, where.first, where.second), value)
                << cell_reference(where.first, where.second).toStdString();
        }
    }
}

// The first save must change styles.xml to add the header look. A second save must leave it
// byte-for-byte as the first one did, so the look is not added again.
TEST(WorkbookFidelity, OurHeaderLookIsAddedToTheStylesOnce) {
    QTemporaryDir folder;
    const QString save_path = folder.path() + "/";
    const QString file = excel_file_name(save_path, "Term");
    QString output;
    ASSERT_TRUE(fidelity({"make", file}, output)) << output.toStdString();
    const QByteArray styles_before = read_package_part(file, "xl/styles.xml");

    ASSERT_EQ(save_block(save_path, "Term", point_block(0, point_run_table(1))).workbook,
              SaveOutcome::Saved);
    const QByteArray styles_once = read_package_part(file, "xl/styles.xml");
    EXPECT_NE(styles_once, styles_before);
    ASSERT_EQ(save_block(save_path, "Term", point_block(1, point_run_table(2))).workbook,
              SaveOutcome::Saved);
    EXPECT_EQ(read_package_part(file, "xl/styles.xml"), styles_once);
}
