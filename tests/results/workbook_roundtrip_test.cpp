// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Workbooks we write read back unchanged, by our own reader and by an independent one, and their
// numbers carry a decimal point whatever the user's locale.
#include "results/results_workbook.hpp"
#include "tests/support/workbook_test_support.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

using namespace xlsx;
using namespace results;
using namespace workbook_test;

namespace {

// Keeps /usr/bin/python3 with its openpyxl, whatever python3 comes first on PATH.
QJsonObject python_check(const QString& mode, const QString& file) {
    QProcess python;
    python.start("/usr/bin/python3",
                 {QString(BREVANT_SOURCE_DIR) + "/tests/support/check_workbook.py", mode, file});
    // A timeout, a crash or a nonzero exit records a test failure and returns an empty object.
    // Callers can check isEmpty instead of reading stale output.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        ADD_FAILURE() << "checker failed: " << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Same shape as the checker's description of one cell: bold from the header flag, plus kind and
// value.
QJsonObject as_json(const CellValue& value) {
    QJsonObject cell{{"bold", value.header}};
    switch (value.kind) {
    case CellValue::Number:
        cell["kind"] = "number";
        cell["value"] = value.number;
        break;
    case CellValue::Text:
        cell["kind"] = "text";
        cell["value"] = value.text;
        break;
    case CellValue::Boolean:
        cell["kind"] = "boolean";
        cell["value"] = value.boolean;
        break;
    }
    return cell;
}

// The workbook as the checker describes it.
QJsonObject as_json(const Workbook& workbook) {
    QJsonArray names;
    QJsonObject cells;
    for (const Sheet& sheet : workbook.sheets) {
        names.append(sheet.name);
        QJsonObject sheet_cells;
        for (const auto& [where, value] : sheet.cells) {
            // Cells are keyed by their spreadsheet reference, such as "B3", to match the checker's
            // keys.
            sheet_cells[cell_reference(where.first, where.second)] = as_json(value);
        }
        cells[sheet.name] = sheet_cells;
    }
    return {{"sheets", names}, {"cells", cells}};
}

std::string pretty(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}

// Sets LC_NUMERIC back to "C" when the test's scope ends, including when the test is skipped, so a
// comma locale cannot leak into later tests.
class LocaleGuard {
public:
    ~LocaleGuard() { std::setlocale(LC_NUMERIC, "C"); }
};

class WorkbookRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString save_path() const { return folder.path() + "/"; }
    QString file() const { return excel_file_name(save_path(), "Check"); }

    QTemporaryDir folder;
};

} // namespace

// The values cover exact digits, large and tiny exponents, XML special characters, leading and
// trailing spaces, newline and tab, booleans, bold cells, and the last cell of a sheet (row
// 1048575, column 16383).
TEST_F(WorkbookRoundTripTest, WrittenWorkbookReadsBackExactly) {
    Sheet values{"Values", {}};
    values.set(0, 0, CellValue::of_number(0.3));
    values.set(0, 1, CellValue::of_number(-1.5e-7));
    values.set(0, 2, CellValue::of_number(1e300));
    values.set(0, 3, CellValue::of_number(123456.789));
    values.set(0, 4, CellValue::of_number(-1.23456789012345e-300)); // 15 significant digits
    values.set(1, 0, CellValue::of_text("Tb (°C)"));
    values.set(1, 1, CellValue::of_text("  two spaces, <tags> & \"quotes\"  "));
    values.set(1, 2, CellValue::of_text("line\nbreak\tand tab"));
    values.set(2, 0, CellValue::of_boolean(true));
    values.set(2, 1, CellValue::of_boolean(false));
    values.set(3, 0, CellValue::of_text("Run #", true));
    values.set(3, 1, CellValue::of_number(17, true));
    values.set(1048575, 16383, CellValue::of_text("last cell"));
    Sheet point{"VLE_Point", {}};
    point.set(0, 0, CellValue::of_number(1));

    ASSERT_TRUE(write_workbook_file(file(), {values, point}));
    const Workbook read = read_workbook(file());
    // The writer adds an empty VLE_PLot and puts the results sheets first, so three sheets come
    // back in this order.
    ASSERT_EQ(read.sheets.size(), 3u);
    EXPECT_EQ(read.sheets[0].name, "VLE_PLot");
    EXPECT_TRUE(read.sheets[0].cells.empty());
    EXPECT_EQ(read.sheets[1].name, "VLE_Point");
    EXPECT_EQ(read.sheets[1].cells, point.cells);
    EXPECT_EQ(read.sheets[2].name, "Values");
    EXPECT_EQ(read.sheets[2].cells, values.cells);
}

TEST_F(WorkbookRoundTripTest, NumbersKeepTheirDecimalPointUnderACommaLocale) {
    const LocaleGuard restore;
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    // The probe confirms that the C library now really formats 0.3 with a comma, so the test does
    // run under a comma locale.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.3);
    ASSERT_STREQ(probe, "0,3");

    const Sheet block = point_block(0, point_run_table(1, "atm"));
    ASSERT_EQ(save_block(save_path(), "Check", block).workbook, SaveOutcome::Saved);
    const QByteArray sheet = read_package_part(file(), "xl/worksheets/sheet2.xml");
    EXPECT_TRUE(sheet.contains("<v>0.3</v>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<v>1.37</v>")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("0,3")) << sheet.toStdString();
    // The exact cells also read back, not only the text in the XML.
    EXPECT_EQ(read_workbook(file()).sheets[1].cells, block.cells);
}

TEST_F(WorkbookRoundTripTest, IndependentReaderSeesWhatWeWrote) {
    // What the four runs below write, cell by cell.
    Workbook workbook;
    // Creates VLE_PLot first. The first block saved is a point block, so without this the expected
    // sheet order would not match the saved file.
    workbook.sheet("VLE_PLot");
    for (const Sheet& block :
         {point_block(0, point_run_table(1)), plot_block(0, run_info_table(1), diagram_table(5)),
          plot_block(1, run_info_table(2), diagram_table(3)),
          point_block(1, point_run_table(2, "bar"))}) {
        ASSERT_EQ(save_block(save_path(), "Check", block).workbook, SaveOutcome::Saved);
        // Merges each run's cells into the expected sheet of that name, in the order the four
        // saves happen.
        workbook.sheet(block.name).cells.insert(block.cells.begin(), block.cells.end());
    }

    const QJsonObject seen = python_check("dump", file());
    EXPECT_EQ(seen, as_json(workbook)) << pretty(seen);

    // A few cells named as a spreadsheet user would find them.
    const QJsonObject plot = seen["cells"]["VLE_PLot"].toObject();
    const QJsonObject point = seen["cells"]["VLE_Point"].toObject();
    // J1 and J2 hold block 1's heading and run number 2. I11 is its first, bold point number. N13
    // is point 3 in the block's fifth data column.
    EXPECT_EQ(plot["J1"]["value"], "Run & Input Info");
    EXPECT_EQ(plot["J2"]["value"], 2.0);
    EXPECT_EQ(plot["I11"]["value"], 1.0);
    EXPECT_EQ(plot["I11"]["bold"], true);
    EXPECT_EQ(plot["N13"]["value"], point_value(3, 4));
    // The second point block puts its headings in row 4 and its values in row 5, with the unit
    // given as "bar".
    EXPECT_EQ(point["C4"]["value"], "Pressure (bar)");
    EXPECT_EQ(point["A5"]["value"], 2.0);
}

TEST_F(WorkbookRoundTripTest, AnotherProgramsWorkbookKeepsItsCells) {
    // "make" prints no JSON, so an empty object here means the checker ran and succeeded.
    ASSERT_TRUE(python_check("make", file()).isEmpty());
    const QJsonObject before = python_check("dump", file());
    ASSERT_FALSE(before.isEmpty());

    ASSERT_EQ(save_block(save_path(), "Check", point_block(0, point_run_table(1))).workbook,
              SaveOutcome::Saved);
    const QJsonObject after = python_check("dump", file());

    EXPECT_EQ(after["sheets"].toArray(), (QJsonArray{"Notes", "VLE_PLot", "VLE_Point"}));
    EXPECT_EQ(after["cells"]["Notes"], before["cells"]["Notes"]) << pretty(after);
    // The formula text in Notes survives the save as the checker reads it.
    EXPECT_EQ(after["cells"]["Notes"]["E5"]["value"], "=B2*2") << pretty(after);
    EXPECT_EQ(after["cells"]["VLE_PLot"], before["cells"]["VLE_PLot"]) << pretty(after);
    EXPECT_EQ(after["cells"]["VLE_Point"]["A1"]["value"], "Point #");
    EXPECT_EQ(after["cells"]["VLE_Point"]["B2"]["value"], "Ethanol-Water");
}
