// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// brevant-cli lab --save: the figure and the "Lab Data" block, read back by openpyxl.
#include "cli_run.hpp"
#include "results/results_workbook.hpp"

#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using cli_test::Outcome;
using cli_test::run_cli;

// BREVANT_SOURCE_DIR is a string literal pasted in front, so the test reads the example data from
// the source tree wherever the build is.
const std::string kExample = BREVANT_SOURCE_DIR "/examples/ethanol-water-101.3kPa.tsv";

// Dumps the workbook with the Python helper, checks the three sheet names in order and returns the
// "Lab Data" cells. Its checks are EXPECTs, so the caller's cell checks still run and show what is
// missing.
QJsonObject lab_sheet(const QString& workbook) {
    QProcess python;
    python.start(
        "/usr/bin/python3",
        {QStringLiteral(BREVANT_SOURCE_DIR "/tests/support/check_workbook.py"), "dump", workbook});
    // The helper gets up to 60 s. A failed start or a timeout fails here and leaves an empty dump,
    // so every cell read later is undefined.
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(dump["sheets"].toArray(), QJsonArray({"VLE_PLot", "VLE_Point", "Lab Data"}));
    return dump["cells"].toObject()["Lab Data"].toObject();
}

// Each cell in the dump is an object whose "value" holds the content. A missing cell gives an
// undefined value, which reads as 0 or as an empty string.
QJsonValue cell(const QJsonObject& sheet, const char* ref) {
    return sheet[ref].toObject()["value"];
}

} // namespace

// The same lab save runs twice into one results root, the second time with --append. A second
// figure and a second block on the sheet are then expected.
TEST(CliLabSave, FigureAndSheetAndASecondSaveBesideTheFirst) {
    QTemporaryDir root;
    const std::vector<std::string> args = {"lab",    "--system",       "Ethanol-Water",
                                           "--data", kExample,         "--save",
                                           "Still",  "--results-root", root.path().toStdString()};
    const Outcome first = run_cli(args);
    ASSERT_EQ(first.code, 0) << first.err;
    // This is a copy of the first run's arguments plus --append, so only that flag differs between
    // the two runs.
    std::vector<std::string> append = args;
    append.push_back("--append");
    const Outcome second = run_cli(append);
    ASSERT_EQ(second.code, 0) << second.err;
    const QString folder = results::results_folder(root.path(), "Still");
    // Figure 2 exists beside figure 1, so the appended save added a figure instead of replacing
    // the first.
    EXPECT_TRUE(QFileInfo::exists(results::view_image_file_name(folder, "Still", "Lab Data", 2)));
    QImageReader png(results::view_image_file_name(folder, "Still", "Lab Data", 1));
    // QImageReader::size gives the stored pixel size without decoding the whole image.
    EXPECT_EQ(png.size(), QSize(3900, 1800));
    const QJsonObject sheet = lab_sheet(results::excel_file_name(folder, "Still"));
    EXPECT_EQ(cell(sheet, "B1").toString(), "Save & Input Info");
    // The first block's save number is in B2 and the second's in J2, eight columns to the right.
    EXPECT_EQ(cell(sheet, "B2").toDouble(), 1);
    EXPECT_EQ(cell(sheet, "J2").toDouble(), 2);
    EXPECT_EQ(cell(sheet, "A7").toString(), "Pressure (kPa)");
    EXPECT_EQ(cell(sheet, "B7").toDouble(), 101.3);
    EXPECT_EQ(cell(sheet, "B8").toString(), "ethanol-water-101.3kPa.tsv");
    EXPECT_TRUE(cell(sheet, "B9").toString().contains("doi:10.1021/je2008704"));
    EXPECT_EQ(cell(sheet, "A12").toString(), "Herington D");
    EXPECT_EQ(cell(sheet, "B12").toDouble(), 1.86);
    // Below the 18 labelled values: the statistics, the parameters, then each model's points.
    EXPECT_EQ(cell(sheet, "A21").toString(), "Statistics");
    EXPECT_EQ(cell(sheet, "B21").toString(), "S");
    EXPECT_EQ(cell(sheet, "A22").toString(), "Built-in (Wilson)");
    EXPECT_EQ(cell(sheet, "B22").toDouble(), 238.3);
    EXPECT_EQ(cell(sheet, "A28").toString(), "Parameters");
    EXPECT_EQ(cell(sheet, "B31").toString(), "τ12");
    EXPECT_EQ(cell(sheet, "A35").toString(), "Row / Built-in (Wilson)");
    EXPECT_EQ(cell(sheet, "B35").toString(), "T exp (°C)");
    EXPECT_EQ(cell(sheet, "A36").toDouble(), 5); // the point's row in the file
    EXPECT_EQ(cell(sheet, "B36").toDouble(), 95.03);
    EXPECT_EQ(cell(sheet, "A58").toString(), "Row / Wilson");
}

// Two separate brevant-cli processes append to one results name at the same time. Both must exit
// with 0 and both blocks must be on the sheet, so neither save may overwrite the other's.
TEST(CliLabSave, TwoAppendsRacingOnOneViewSheetKeepBothBlocks) {
    QTemporaryDir root;
    // The built binary runs as separate processes, so the two saves really run side by side rather
    // than one after the other inside this test.
    const QString cli = QStringLiteral(BREVANT_BIN_DIR "/brevant-cli");
    const QStringList args = {
        "lab",    "--system", "Ethanol-Water",  "--data",    QString::fromStdString(kExample),
        "--save", "Race",     "--results-root", root.path(), "--append"};
    QProcess first;
    QProcess second;
    first.start(cli, args);
    second.start(cli, args);
    // Each process gets up to two minutes. Waiting on the first and then the second is enough,
    // since both were started before either wait.
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    const QString folder = results::results_folder(root.path(), "Race");
    // Figures 1 and 2 must both exist, whichever process took which number.
    for (int save = 1; save <= 2; ++save) {
        EXPECT_TRUE(
            QFileInfo::exists(results::view_image_file_name(folder, "Race", "Lab Data", save)))
            << save;
    }
    const QJsonObject sheet = lab_sheet(results::excel_file_name(folder, "Race"));
    EXPECT_EQ(cell(sheet, "B2").toDouble(), 1);
    EXPECT_EQ(cell(sheet, "J2").toDouble(), 2);
    // R2, eight columns after J2, would hold a third block's save number. Its absence shows there
    // are exactly two blocks.
    EXPECT_FALSE(sheet.contains("R2")) << "two saves, two blocks";
}
