// The results workbook as the runs use it: where blocks go, what a later run keeps, and how a
// save replaces the file.
#include "runs/results_workbook.hpp"
#include "runs/workbook_reader.hpp"
#include "workbook_test_support.hpp"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace runs;
using namespace workbook_test;

namespace {

// Each test gets a fresh temporary folder, and the helpers always use the name "Demo", so every
// save and read in one test goes to the same workbook file.
class ResultsWorkbookTest : public ::testing::Test {
protected:
    // ASSERT in SetUp stops the test when the temporary folder could not be made, so no helper
    // ever builds paths from an invalid folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // The trailing slash is needed because excel_file_name joins path and name literally, with no
    // separator of its own, as the ExcelFileName test shows.
    QString save_path() const { return folder.path() + "/"; }
    QString file() const { return excel_file_name(save_path(), "Demo"); }

    // The workbook is built on top of whatever file is there, or fresh when first_run is set, and
    // then saved; the run info table is numbered plot_runcounter + 1, so counter 0 shows as run 1.
    // A failed ASSERT here ends only this helper, not the calling test.
    void plot_run(int plot_runcounter, bool first_run, int points) {
        const Workbook workbook =
            add_plot_block(save_path(), "Demo", plot_runcounter, first_run,
                           run_info_table(plot_runcounter + 1), diagram_table(points));
        ASSERT_EQ(save_results_workbook(workbook, file()), SaveOutcome::Saved);
    }

    // Works like plot_run for the point sheet: point_runcounter 0 gives a table numbered 1.
    void point_run(int point_runcounter, bool first_run) {
        const Workbook workbook = add_point_block(save_path(), "Demo", point_runcounter, first_run,
                                                  point_run_table(point_runcounter + 1));
        ASSERT_EQ(save_results_workbook(workbook, file()), SaveOutcome::Saved);
    }

    // Hidden entries are listed too, so a leftover temporary dot-file from a save shows up in the
    // comparisons.
    QStringList folder_entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

// Keeps the workbook's sheet order, so the tests can check where a sheet was added.
std::vector<QString> sheet_names(const Workbook& workbook) {
    std::vector<QString> names;
    for (const Sheet& sheet : workbook.sheets) {
        names.push_back(sheet.name);
    }
    return names;
}

// The order a new results workbook has: the diagram sheet first, then the point sheet.
const std::vector<QString> kNewSheets{"VLE_PLot", "VLE_Point"};

} // namespace

// The name goes into both the folder part and the file stem unchanged, dash included:
// "VLE-Results" becomes "VLE_Calculation_VLE-Results_Results.xlsx" under the given folder.
TEST(ExcelFileName, InsertsPathAndNameLiterally) {
    EXPECT_EQ(excel_file_name("/Applications/Results/VLE_Calculation_VLE-Results/", "VLE-Results"),
              "/Applications/Results/VLE_Calculation_VLE-Results/"
              "VLE_Calculation_VLE-Results_Results.xlsx");
}

TEST_F(ResultsWorkbookTest, FirstRunOfEitherKindCreatesBothSheetsInOrder) {
    // A file left by an earlier process is not read on the first run, even an unreadable one.
    ASSERT_TRUE(write_bytes(file(), "left over"));
    // Both kinds of first run are tried over the same unreadable leftover, and each must build
    // both sheets in the same order.
    for (const bool plot_first : {true, false}) {
        SCOPED_TRACE(plot_first ? "diagram run first" : "point run first");
        const Workbook workbook =
            plot_first
                ? add_plot_block(save_path(), "Demo", 0, true, run_info_table(1), diagram_table(5))
                : add_point_block(save_path(), "Demo", 0, true, point_run_table(1));
        EXPECT_EQ(sheet_names(workbook), kNewSheets);
        // The sheet of the other run kind is created but stays empty.
        EXPECT_EQ(workbook.sheets[plot_first ? 1 : 0].cells.size(), 0u);
        EXPECT_FALSE(workbook.sheets[plot_first ? 0 : 1].cells.empty());
    }
}

TEST_F(ResultsWorkbookTest, DiagramBlocksStartEightColumnsApart) {
    plot_run(0, true, 3);
    plot_run(1, false, 4);
    plot_run(2, false, 5);
    const Workbook workbook = read_workbook(file());
    ASSERT_EQ(sheet_names(workbook), kNewSheets);
    const Sheet& sheet = workbook.sheets[0];

    // Each tuple holds the heading cell, the run number shown, and the block's first column
    // letter; the "Run #" label sits at row 2 of that column and its value one column to the
    // right, for example Q2 and R2 = 3 for the third block.
    const std::vector<std::tuple<QString, int, QString>> blocks{
        {"B1", 1, "A"}, {"J1", 2, "I"}, {"R1", 3, "Q"}};
    for (const auto& [heading, run, block_start] : blocks) {
        SCOPED_TRACE(heading.toStdString());
        EXPECT_EQ(at(sheet, heading), CellValue::of_text("Run & Input Info", true));
        EXPECT_EQ(at(sheet, block_start + "1"), std::nullopt);
        EXPECT_EQ(at(sheet, block_start + "2"), CellValue::of_text("Run #", true));
        EXPECT_EQ(at(sheet, block_start + "8"), CellValue::of_text("Pressure (mmHg)", true));
        // position gives a zero-based (row, column) pair, so "Q2" becomes (1, 16) and the value
        // cell is (1, 17).
        const CellPosition label = position(block_start + "2");
        EXPECT_EQ(cell(sheet, label.first, label.second + 1), CellValue::of_number(run));
    }

    // The third block, N = 5, in the columns Q to V.
    EXPECT_EQ(at(sheet, "R3"), CellValue::of_number(0.125));
    EXPECT_EQ(at(sheet, "R4"), CellValue::of_text("Alcohol-Water"));
    EXPECT_EQ(at(sheet, "R7"), CellValue::of_text("Water"));
    EXPECT_EQ(at(sheet, "R8"), CellValue::of_number(760.0));
    const QStringList headings{"x (Ethanol)", "y (Ethanol)", "Tb (°C)", "gamma1 (Ethanol)",
                               "gamma2 (Water)"};
    // Zero-based row 9 (sheet row 10) holds the five table headings in columns R to V (17 to 21);
    // the point rows follow at zero-based rows 10 to 14.
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(cell(sheet, 9, 17 + j), CellValue::of_text(headings[j], true));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(cell(sheet, 9 + i, 17 + j), CellValue::of_number(point_value(i, j)));
        }
    }
    // The point numbers 1 to 5 go in column Q, left of the values, with the same flag as the
    // headings.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(cell(sheet, 9 + i, 16), CellValue::of_number(i, true));
    }
    // Q10 is the empty corner left of the headings, and Q16 is the row after the fifth point.
    EXPECT_EQ(at(sheet, "Q10"), std::nullopt);
    EXPECT_EQ(at(sheet, "Q16"), std::nullopt);

    // Heading 1 + 7 labels + 7 values + 5 headings + 5 point numbers + 25 values per block of five
    // points; nothing else is written, row 9 and the two columns after each block stay empty.
    int third_block_cells = 0;
    // Zero-based row 8 (sheet row 9) must stay blank between the info part and the table; column %
    // 8 < 6 means each block uses six columns and leaves two empty, e.g. 16 to 21 used and 22, 23
    // empty.
    for (const auto& [where, value] : sheet.cells) {
        EXPECT_NE(where.first, 8) << cell_reference(where.first, where.second).toStdString();
        EXPECT_LT(where.second % 8, 6) << cell_reference(where.first, where.second).toStdString();
        third_block_cells += where.second >= 16 ? 1 : 0;
    }
    // 1 + 7 + 7 + 5 + 5 + 25 = 50 cells in columns 16 and beyond, which is only the third block.
    EXPECT_EQ(third_block_cells, 1 + 7 + 7 + 5 + 5 + 25);
    EXPECT_TRUE(workbook.sheets[1].cells.empty());
}

// The k-th point run takes zero-based rows 3k (headers) and 3k + 1 (values) and leaves 3k + 2
// empty; the diagram runs in between must not shift these rows.
TEST_F(ResultsWorkbookTest, PointRowsStartThreeRowsApartWhateverDiagramRunsCameBetween) {
    point_run(0, true);
    plot_run(0, false, 5);
    point_run(1, false);
    plot_run(1, false, 5);
    plot_run(2, false, 5);
    point_run(2, false);
    const Workbook workbook = read_workbook(file());
    ASSERT_EQ(sheet_names(workbook), kNewSheets);
    const Sheet& sheet = workbook.sheets[1];
    // Only the header row of this table is used; each run's header row is compared against it.
    const thermo::ResultTable table = point_run_table(0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(cell(sheet, 3 * k, column),
                      CellValue::of_text(QString::fromStdString(table.headers[column]), true));
        }
        // The first column holds the point run number, counter + 1.
        EXPECT_EQ(cell(sheet, 3 * k + 1, 0), CellValue::of_number(k + 1));
        EXPECT_EQ(cell(sheet, 3 * k + 1, 1), CellValue::of_text("Ethanol-Water"));
        EXPECT_EQ(cell(sheet, 3 * k + 1, 2), CellValue::of_number(1.37));
        EXPECT_EQ(cell(sheet, 3 * k + 1, 6), CellValue::of_number(79.25));
    }
    // Three runs of 7 headers plus 7 values each, and nothing else on the sheet.
    EXPECT_EQ(sheet.cells.size(), 3u * 14u);
}

// An earlier process leaves cells around and inside the place of the first diagram block; the
// later run must overwrite only the cells it writes and keep the others, including A10 and Q16
// inside the block's area, which the block leaves empty.
TEST_F(ResultsWorkbookTest, LaterRunKeepsCellsOutsideItsBlockAndOverwritesItsOwn) {
    Workbook earlier = new_results_workbook();
    Sheet& plot = earlier.sheet("VLE_PLot");
    const std::vector<QString> kept_cells{"A1", "A9", "D9", "H9", "A10", "G2", "H20", "I1", "Q16"};
    for (const QString& reference : kept_cells) {
        const CellPosition p = position(reference);
        plot.set(p.first, p.second, CellValue::of_text("kept " + reference));
    }
    // B2 holds the run number of a block at column A, so the later run 1 must replace 99 with 1.
    plot.set(1, 1, CellValue::of_number(99)); // B2 of an earlier process's block
    // A sheet the runs do not know, and a cell on the point sheet, must both come through a
    // diagram run unchanged.
    earlier.sheet("Notes").set(0, 0, CellValue::of_boolean(true));
    earlier.sheet("VLE_Point").set(2, 0, CellValue::of_number(-4.5));
    ASSERT_EQ(save_results_workbook(earlier, file()), SaveOutcome::Saved);

    const Workbook later =
        add_plot_block(save_path(), "Demo", 0, false, run_info_table(1), diagram_table(5));
    // The existing order is kept, with the extra sheet still last.
    EXPECT_EQ(sheet_names(later), (std::vector<QString>{"VLE_PLot", "VLE_Point", "Notes"}));
    const Sheet& sheet = later.sheets[0];
    for (const QString& reference : kept_cells) {
        EXPECT_EQ(at(sheet, reference), CellValue::of_text("kept " + reference));
    }
    EXPECT_EQ(at(sheet, "B2"), CellValue::of_number(1));
    EXPECT_EQ(cell(later.sheets[1], 2, 0), CellValue::of_number(-4.5));
    EXPECT_EQ(cell(later.sheets[2], 0, 0), CellValue::of_boolean(true));
}

// A file without a point sheet gets one added after its last sheet, and a point run writes only
// into that sheet.
TEST_F(ResultsWorkbookTest, MissingSheetIsAddedAfterTheLastOne) {
    Workbook earlier;
    earlier.sheet("VLE_PLot").set(0, 0, CellValue::of_text("plot"));
    earlier.sheet("Notes");
    ASSERT_EQ(save_results_workbook(earlier, file()), SaveOutcome::Saved);
    const Workbook later = add_point_block(save_path(), "Demo", 0, false, point_run_table(1));
    EXPECT_EQ(sheet_names(later), (std::vector<QString>{"VLE_PLot", "Notes", "VLE_Point"}));
    // One point run gives 7 headers plus 7 values.
    EXPECT_EQ(later.sheets[2].cells.size(), 14u);

    // Spreadsheet programs take sheet names without regard to case: no second sheet of that name.
    Workbook renamed;
    // Zero-based (0, 9) is J1, right of the seven point columns, so after the run the sheet holds
    // 14 + 1 = 15 cells; the point run adds no diagram sheet either.
    renamed.sheet("vle_point").set(0, 9, CellValue::of_text("note"));
    ASSERT_EQ(save_results_workbook(renamed, file()), SaveOutcome::Saved);
    const Workbook added = add_point_block(save_path(), "Demo", 0, false, point_run_table(1));
    EXPECT_EQ(sheet_names(added), std::vector<QString>{"vle_point"});
    EXPECT_EQ(added.sheets[0].cells.size(), 15u);
}

// A later run with no file on disk starts from a new workbook: counter 2 writes its values at
// zero-based row 3·2 + 1 = 7, numbered 3.
TEST_F(ResultsWorkbookTest, LaterRunWithoutFileStartsNewWorkbook) {
    const Workbook workbook = add_point_block(save_path(), "Demo", 2, false, point_run_table(3));
    EXPECT_EQ(sheet_names(workbook), kNewSheets);
    EXPECT_EQ(cell(workbook.sheets[1], 7, 0), CellValue::of_number(3));
    EXPECT_TRUE(workbook.sheets[0].cells.empty());
}

// Three kinds of bad content: plain text, an empty file, and the first half of a valid xlsx. Each
// must raise WorkbookReadError before anything is written: the bytes stay as they were and no
// other entry appears in the folder.
TEST_F(ResultsWorkbookTest, UnreadableFileThrowsAndStaysUntouched) {
    Workbook valid = new_results_workbook();
    valid.sheet("VLE_PLot").set(0, 0, CellValue::of_text("x"));
    ASSERT_EQ(save_results_workbook(valid, file()), SaveOutcome::Saved);
    const QByteArray xlsx = file_bytes(file());
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"text file", "Run #;Runtime\n1;0.5\n"},
        {"empty file", ""},
        {"truncated xlsx", xlsx.left(xlsx.size() / 2)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(write_bytes(file(), bytes));
        EXPECT_THROW(
            add_plot_block(save_path(), "Demo", 1, false, run_info_table(2), diagram_table(5)),
            WorkbookReadError);
        EXPECT_EQ(file_bytes(file()), bytes);
        EXPECT_EQ(folder_entries(), QStringList{QFileInfo(file()).fileName()});
    }
}

// The second save replaces the file and adds a second point block (2 × 14 = 28 cells); a single
// folder entry shows that no temporary file is left.
TEST_F(ResultsWorkbookTest, SaveReplacesTheFileAndLeavesNothingElse) {
    point_run(0, true);
    const QByteArray first = file_bytes(file());
    point_run(1, false);
    EXPECT_NE(file_bytes(file()), first);
    EXPECT_EQ(read_workbook(file()).sheets[1].cells.size(), 28u);
    EXPECT_EQ(folder_entries(), QStringList{QFileInfo(file()).fileName()});
    // A new file gets the usual permissions, not those of a private temporary file.
    EXPECT_TRUE(QFileInfo(file()).permission(QFileDevice::ReadGroup));
}

// One way for a save to fail: prepare sets up the situation in a fresh folder and returns the
// target path, previous_file asks for a valid workbook there first, and replace_fails injects a
// ReplaceFile that refuses.
struct FailedSave {
    const char* name;
    bool previous_file;
    std::function<QString(const QString& folder)> prepare; // returns the target
    bool replace_fails;
};

// Every case must report FileSystemError, leave the folder's entries exactly as they were, and
// keep either the earlier file byte for byte or no file at all.
TEST_F(ResultsWorkbookTest, FailedSaveKeepsThePreviousFileAndLeavesNoTemporary) {
    const std::vector<FailedSave> cases{
        {"directory in the file's place", false,
         [](const QString& folder) {
             const QString target = folder + "/target.xlsx";
             QDir(folder).mkdir("target.xlsx");
             return target;
         },
         false},
        {"folder missing", false, [](const QString& folder) { return folder + "/gone/t.xlsx"; },
         false},
        {"first save cannot be put in place", false,
         [](const QString& folder) { return folder + "/target.xlsx"; }, true},
        {"file held open by another program", true,
         [](const QString& folder) { return folder + "/target.xlsx"; }, true},
    };
    Workbook workbook = new_results_workbook();
    // The block is written straight into the sheet, so the save under test is the only file
    // operation.
    write_point_block(workbook.sheet("VLE_Point"), 0, point_run_table(1));
    for (const FailedSave& failure : cases) {
        SCOPED_TRACE(failure.name);
        // A separate folder for each case keeps one case's entries out of the next case's
        // comparison.
        QTemporaryDir case_folder;
        const QString target = failure.prepare(case_folder.path());
        QByteArray previous;
        if (failure.previous_file) {
            Workbook old = new_results_workbook();
            old.sheet("VLE_PLot").set(3, 4, CellValue::of_text("earlier block"));
            // The earlier file is saved with the default replace, before the refusing one is used.
            ASSERT_EQ(save_results_workbook(old, target), SaveOutcome::Saved);
            previous = file_bytes(target);
        }
        // These entries are taken after prepare and any earlier save, so only what the failing
        // save leaves behind can make them differ.
        const QStringList before =
            QDir(case_folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        int replace_calls = 0;
        // The replace step is counted and always refused, which must make the save report
        // FileSystemError after its temporary file was written.
        const ReplaceFile refuse = [&](const QString&, const QString&) {
            ++replace_calls;
            return false;
        };
        const SaveOutcome outcome = failure.replace_fails
                                        ? save_results_workbook(workbook, target, refuse)
                                        : save_results_workbook(workbook, target);
        EXPECT_EQ(outcome, SaveOutcome::FileSystemError);
        EXPECT_EQ(replace_calls, failure.replace_fails ? 1 : 0);
        EXPECT_EQ(QDir(case_folder.path())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  before);
        if (failure.previous_file) {
            EXPECT_EQ(file_bytes(target), previous);
        } else {
            EXPECT_FALSE(QFileInfo(target).isFile());
        }
    }
}

TEST_F(ResultsWorkbookTest, ContentTheFormatRefusesIsNotAFileSystemError) {
    Workbook workbook = new_results_workbook();
    // Zero-based column 16384 is one past the last of the 16384 columns the xlsx format allows.
    workbook.sheet("VLE_PLot").set(0, 16384, CellValue::of_number(1)); // past the last column
    // Content the format refuses throws instead of returning FileSystemError, and must leave no
    // file or temporary in the folder.
    EXPECT_THROW(save_results_workbook(workbook, file()), std::runtime_error);
    EXPECT_TRUE(folder_entries().isEmpty());
}
