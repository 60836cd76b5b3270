// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The results workbook as the runs use it: where blocks go, what a later run keeps, and how a
// save replaces the file.
#include "results/results_workbook.hpp"
#include "storage/atomic_file.hpp"
#include "storage/results_folder_files.hpp"
#include "tests/support/workbook_test_support.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>

using namespace xlsx;
using namespace storage;
using namespace results;
using namespace workbook_test;

namespace {

// Fixture giving each test a fresh temporary root with the results folder already made, so every
// save writes into an existing folder and starts with no workbook in it.
class ResultsWorkbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops the test before anything touches the file system if the temporary root could not
        // be made.
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(save_path()));
    }

    // The trailing slash is needed because excel_file_name pastes the path in front of the file
    // name as given (see the ExcelFileName test); without it, the folder and file names would run
    // together.
    QString save_path() const { return root.path() + "/Results/VLE_Calculation_Demo/"; }
    // For the name "Demo" this resolves to
    // …/VLE_Calculation_Demo/VLE_Calculation_Demo_Results.xlsx. The temporary names in the
    // stale-temporary test are built from that file name.
    QString file() const { return excel_file_name(save_path(), "Demo"); }

    // Saves one diagram run as block plot_runcounter, with points rows of data. The run-info table
    // gets plot_runcounter + 1, so block 0 shows Run # 1, as checked below. A failed ASSERT here
    // returns only from this helper, and the calling test then goes on.
    void plot_run(int plot_runcounter, int points) {
        const SaveReport saved =
            save_block(save_path(), "Demo",
                       plot_block(plot_runcounter, run_info_table(plot_runcounter + 1),
                                  diagram_table(points)));
        ASSERT_EQ(saved.workbook, SaveOutcome::Saved) << saved.workbook_reason.toStdString();
    }

    // Saves one point run as block point_runcounter. Its table carries run number point_runcounter
    // + 1, so block k shows k + 1 in its first value cell.
    void point_run(int point_runcounter) {
        const SaveReport saved =
            save_block(save_path(), "Demo",
                       point_block(point_runcounter, point_run_table(point_runcounter + 1)));
        ASSERT_EQ(saved.workbook, SaveOutcome::Saved) << saved.workbook_reason.toStdString();
    }

    // What the folder holds; the lock of the results name lies beside it.
    QStringList folder_entries() const {
        // Hidden is included so that dot-named temporary files would be listed too. NoDotAndDotDot
        // drops "." and "..", so a clean folder lists only the workbook's file name.
        return QDir(save_path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
};

// Sheet names in workbook order, so that the order itself can be compared with a vector literal.
std::vector<QString> sheet_names(const Workbook& workbook) {
    std::vector<QString> names;
    for (const Sheet& sheet : workbook.sheets) {
        names.push_back(sheet.name);
    }
    return names;
}

// The sheet order expected from a workbook this code creates: the diagram sheet first, then the
// point sheet, whichever kind of run saved first. Names are compared exactly as spelled here.
const std::vector<QString> kNewSheets{"VLE_PLot", "VLE_Point"};
// Python helper run with /usr/bin/python3. Its "make" mode writes a workbook as another program
// would, with "Notes" and "VLE_PLot" but no "VLE_Point".
const QString kChecker = QStringLiteral(BREVANT_SOURCE_DIR "/tests/support/check_workbook.py");

} // namespace

// Nothing is normalised: the name appears inside "VLE_Calculation_<name>_Results.xlsx", which is
// appended to the path string as it was passed.
TEST(ExcelFileName, InsertsPathAndNameLiterally) {
    EXPECT_EQ(excel_file_name("/Applications/Results/VLE_Calculation_VLE-Results/", "VLE-Results"),
              "/Applications/Results/VLE_Calculation_VLE-Results/"
              "VLE_Calculation_VLE-Results_Results.xlsx");
}

// Both orders run in the same folder. The file is removed at the start of each pass, so each
// pass's run is the first save.
TEST_F(ResultsWorkbookTest, FirstSaveOfEitherKindCreatesBothSheetsInOrder) {
    for (const bool plot_first : {true, false}) {
        SCOPED_TRACE(plot_first ? "diagram run first" : "point run first");
        QFile::remove(file());
        plot_first ? plot_run(0, 5) : point_run(0);
        const Workbook workbook = read_workbook(file());
        EXPECT_EQ(sheet_names(workbook), kNewSheets);
        // The sheet the run did not write still exists but is empty: index 1 (point) after a
        // diagram run, index 0 (diagram) after a point run.
        EXPECT_EQ(workbook.sheets[plot_first ? 1 : 0].cells.size(), 0u);
        EXPECT_FALSE(workbook.sheets[plot_first ? 0 : 1].cells.empty());
    }
}

// Three diagram runs with 3, 4 and 5 points. Block k starts at column 8k (A, I, Q) no matter how
// many points the earlier blocks held.
TEST_F(ResultsWorkbookTest, DiagramBlocksStartEightColumnsApart) {
    plot_run(0, 3);
    plot_run(1, 4);
    plot_run(2, 5);
    const Workbook workbook = read_workbook(file());
    ASSERT_EQ(sheet_names(workbook), kNewSheets);
    const Sheet& sheet = workbook.sheets[0];

    const std::vector<std::tuple<QString, int, QString>> blocks{
        {"B1", 1, "A"}, {"J1", 2, "I"}, {"R1", 3, "Q"}};
    for (const auto& [heading, run, block_start] : blocks) {
        SCOPED_TRACE(heading.toStdString());
        EXPECT_EQ(at(sheet, heading), CellValue::of_text("Run & Input Info", true));
        // Row 1 of the block's first column stays empty; only the heading to its right is written.
        EXPECT_EQ(at(sheet, block_start + "1"), std::nullopt);
        EXPECT_EQ(at(sheet, block_start + "2"), CellValue::of_text("Run #", true));
        EXPECT_EQ(at(sheet, block_start + "8"), CellValue::of_text("Pressure (mmHg)", true));
        // The run number sits just right of the "Run #" label: for block 2 the label is in Q2 and
        // R2 holds 3.
        const CellPosition label = position(block_start + "2");
        EXPECT_EQ(cell(sheet, label.first, label.second + 1), CellValue::of_number(run));
    }

    // The third block, N = 5, in the columns Q to V.
    EXPECT_EQ(at(sheet, "R3"), CellValue::of_number(0.125));
    EXPECT_EQ(at(sheet, "R4"), CellValue::of_text("Alcohol-Water"));
    EXPECT_EQ(at(sheet, "R7"), CellValue::of_text("Water"));
    EXPECT_EQ(at(sheet, "R8"), CellValue::of_number(760.0));
    // The table headings of the third block sit in row index 9 (sheet row 10), columns 17 to 21,
    // that is R to V. Data rows follow at indices 10 to 14.
    const QStringList headings{"x (Ethanol)", "y (Ethanol)", "Tb (°C)", "gamma1 (Ethanol)",
                               "gamma2 (Water)"};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(cell(sheet, 9, 17 + j), CellValue::of_text(headings[j], true));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(cell(sheet, 9 + i, 17 + j), CellValue::of_number(point_value(i, j)));
        }
    }
    // Column Q (index 16) holds bold point numbers 1 to 5 beside the data rows. Q10, the heading
    // row, and Q16, just below the last point, stay empty.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(cell(sheet, 9 + i, 16), CellValue::of_number(i, true));
    }
    EXPECT_EQ(at(sheet, "Q10"), std::nullopt);
    EXPECT_EQ(at(sheet, "Q16"), std::nullopt);

    // Heading 1 + 7 labels + 7 values + 5 headings + 5 point numbers + 25 values per block of five
    // points; nothing else is written, row 9 and the two columns after each block stay empty.
    int third_block_cells = 0;
    for (const auto& [where, value] : sheet.cells) {
        // Row index 8 is sheet row 9, the gap between the info labels and the table.
        EXPECT_NE(where.first, 8) << cell_reference(where.first, where.second).toStdString();
        // Within each 8-column stride only offsets 0 to 5 are used. For example, column V (21,
        // offset 5) passes, while W (22, offset 6) would fail.
        EXPECT_LT(where.second % 8, 6) << cell_reference(where.first, where.second).toStdString();
        // Counts only the cells from column Q on, that is the third block, to check its total of
        // 50.
        third_block_cells += where.second >= 16 ? 1 : 0;
    }
    EXPECT_EQ(third_block_cells, 1 + 7 + 7 + 5 + 5 + 25);
    // Diagram runs never write to the point sheet.
    EXPECT_TRUE(workbook.sheets[1].cells.empty());
}

// Point runs interleaved with diagram runs. Point block k uses row 3k for headings and 3k+1 for
// values, leaving row 3k+2 empty, so diagram runs in between do not move it.
TEST_F(ResultsWorkbookTest, PointRowsStartThreeRowsApartWhateverDiagramRunsCameBetween) {
    point_run(0);
    plot_run(0, 5);
    point_run(1);
    plot_run(1, 5);
    plot_run(2, 5);
    point_run(2);
    const Workbook workbook = read_workbook(file());
    ASSERT_EQ(sheet_names(workbook), kNewSheets);
    const Sheet& sheet = workbook.sheets[1];
    // The headings do not depend on the run, so run 0's table gives the expected headings for all
    // three blocks.
    const thermo::ResultTable table = point_run_table(0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(cell(sheet, 3 * k, column),
                      CellValue::of_text(QString::fromStdString(table.headers[column]), true));
        }
        // The first value of each row is the run number k + 1, taken from point_run_table(k + 1).
        EXPECT_EQ(cell(sheet, 3 * k + 1, 0), CellValue::of_number(k + 1));
        EXPECT_EQ(cell(sheet, 3 * k + 1, 1), CellValue::of_text("Ethanol-Water"));
        EXPECT_EQ(cell(sheet, 3 * k + 1, 2), CellValue::of_number(1.37));
        EXPECT_EQ(cell(sheet, 3 * k + 1, 6), CellValue::of_number(79.25));
    }
    // 7 headings plus 7 values per run, times 3 runs, gives 42: the sheet holds nothing else.
    EXPECT_EQ(sheet.cells.size(), 3u * 14u);
}

// Builds a workbook that another process wrote. It has cells in and around block 0's empty spots
// (A1, the row-9 gap, A10, the spare columns G and H), in the next block (I1), and further right
// (Q16). It also has a Notes sheet between the results sheets and a value in the point sheet.
TEST_F(ResultsWorkbookTest, LaterRunKeepsCellsOutsideItsBlockAndOverwritesItsOwn) {
    Sheet plot{"VLE_PLot", {}};
    const std::vector<QString> kept_cells{"A1", "A9", "D9", "H9", "A10", "G2", "H20", "I1", "Q16"};
    for (const QString& reference : kept_cells) {
        const CellPosition p = position(reference);
        plot.set(p.first, p.second, CellValue::of_text("kept " + reference));
    }
    // B2 is where block 0 puts its run number, so this cell must be overwritten with 1.
    plot.set(1, 1, CellValue::of_number(99)); // B2 of an earlier process's block
    Sheet notes{"Notes", {}};
    notes.set(0, 0, CellValue::of_boolean(true));
    Sheet point{"VLE_Point", {}};
    point.set(2, 0, CellValue::of_number(-4.5));
    // The round-trip test shows that write_workbook_file puts the results sheets ahead of any
    // other sheet. Notes therefore already comes last here, and the order checked below is that of
    // this file.
    ASSERT_TRUE(write_workbook_file(file(), {plot, notes, point}));

    plot_run(0, 5);
    const Workbook later = read_workbook(file());
    EXPECT_EQ(sheet_names(later), (std::vector<QString>{"VLE_PLot", "VLE_Point", "Notes"}));
    const Sheet& sheet = later.sheets[0];
    for (const QString& reference : kept_cells) {
        EXPECT_EQ(at(sheet, reference), CellValue::of_text("kept " + reference));
    }
    EXPECT_EQ(at(sheet, "B2"), CellValue::of_number(1));
    // A diagram run leaves the point sheet and the Notes sheet as they were.
    EXPECT_EQ(cell(later.sheets[1], 2, 0), CellValue::of_number(-4.5));
    EXPECT_EQ(cell(later.sheets[2], 0, 0), CellValue::of_boolean(true));
}

TEST_F(ResultsWorkbookTest, MissingSheetIsAddedAfterTheLastOne) {
    // Another program's workbook: "Notes" and "VLE_PLot", no "VLE_Point".
    ASSERT_EQ(QProcess::execute("/usr/bin/python3", {kChecker, "make", file()}), 0);
    // The point sheet is added after the last existing sheet and holds exactly one run's 14 cells.
    point_run(0);
    const Workbook later = read_workbook(file());
    EXPECT_EQ(sheet_names(later), (std::vector<QString>{"Notes", "VLE_PLot", "VLE_Point"}));
    EXPECT_EQ(later.sheets[2].cells.size(), 14u);

    // Spreadsheet programs take sheet names without regard to case: no second sheet of that name.
    ASSERT_EQ(QProcess::execute("/usr/bin/python3", {kChecker, "make", file()}), 0);
    // Rewrites the freshly made package with a lowercase "vle_point" sheet holding one note in J1.
    // The point run must then write into that sheet instead of adding a second one: 14 cells plus
    // the note make 15.
    Sheet renamed{"vle_point", {}};
    renamed.set(0, 9, CellValue::of_text("note"));
    ASSERT_TRUE(write_bytes(file(), write_cells_into_package(file_bytes(file()), renamed)));
    point_run(0);
    const Workbook added = read_workbook(file());
    EXPECT_EQ(sheet_names(added), (std::vector<QString>{"Notes", "VLE_PLot", "vle_point"}));
    EXPECT_EQ(added.sheets[2].cells.size(), 15u);
}

TEST_F(ResultsWorkbookTest, UnreadableFileIsNotSavedAndStaysUntouched) {
    // A valid workbook is made first, so that its first half can serve as a truncated file.
    point_run(0);
    const QByteArray xlsx = file_bytes(file());
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"text file", "Run #;Runtime\n1;0.5\n"},
        {"empty file", ""},
        {"truncated xlsx", xlsx.left(xlsx.size() / 2)},
    };
    // Each case overwrites the workbook with bytes that do not read as xlsx. The readability check
    // must throw, the save must report Unreadable, the bytes must stay unchanged, and the folder
    // must hold nothing but that file.
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(write_bytes(file(), bytes));
        EXPECT_THROW(check_workbook_readable(file()), WorkbookReadError);
        const SaveReport saved =
            save_block(save_path(), "Demo", plot_block(1, run_info_table(2), diagram_table(5)));
        EXPECT_EQ(saved.workbook, SaveOutcome::Unreadable);
        EXPECT_EQ(file_bytes(file()), bytes);
        EXPECT_EQ(folder_entries(), QStringList{QFileInfo(file()).fileName()});
    }
}

TEST_F(ResultsWorkbookTest, SaveReplacesTheFileAndLeavesNothingElse) {
    point_run(0);
    const QByteArray first = file_bytes(file());
    // The second run adds a second point block, so the point sheet holds 2 × 14 = 28 cells and the
    // bytes differ from the first save.
    point_run(1);
    EXPECT_NE(file_bytes(file()), first);
    EXPECT_EQ(read_workbook(file()).sheets[1].cells.size(), 28u);
    // No temporary file is left beside the workbook after a replacing save.
    EXPECT_EQ(folder_entries(), QStringList{QFileInfo(file()).fileName()});
    // A new file gets the usual permissions, not those of a private temporary file.
    EXPECT_TRUE(QFileInfo(file()).permission(QFileDevice::ReadGroup));
}

TEST_F(ResultsWorkbookTest, NumbersKeepEveryDigitInTheirShortestForm) {
    Sheet block{"VLE_Point", {}};
    // 0.1 + 0.2 is not exactly 0.3 as a double. Its shortest exact form needs 17 significant
    // digits, which the XML below must hold in full.
    block.set(0, 0, CellValue::of_number(0.1 + 0.2));
    block.set(0, 1, CellValue::of_number(0.562));
    // Negative zero must be written as plain "0".
    block.set(0, 2, CellValue::of_number(-0.0));
    ASSERT_EQ(save_block(save_path(), "Demo", block).workbook, SaveOutcome::Saved);
    const Workbook book = read_workbook(file());
    const Sheet& sheet = book.sheets[1];
    EXPECT_EQ(cell(sheet, 0, 0)->number, 0.1 + 0.2);
    // sheet2.xml is checked because the point sheet is the second sheet in a workbook this code
    // creates.
    const QByteArray xml = read_package_part(file(), "xl/worksheets/sheet2.xml");
    EXPECT_TRUE(xml.contains("<v>0.30000000000000004</v>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<v>0.562</v>"));
    EXPECT_TRUE(xml.contains("<v>0</v>"));
}

// One way for a save to fail. previous_file asks for a successful save first, whose bytes must
// survive. prepare changes the empty folder before anything else. temporary_vanishes deletes the
// save's temporary file just before sync.
struct FailedSave {
    const char* name;
    bool previous_file;
    std::function<void(const QString& folder)> prepare;
    bool temporary_vanishes;
};

// Each case gets its own temporary root, so the cases cannot see one another's files.
TEST_F(ResultsWorkbookTest, FailedSaveKeepsThePreviousFileAndLeavesNoTemporary) {
    const QString file_name = QFileInfo(file()).fileName();
    const std::vector<FailedSave> cases{
        {"directory in the file's place", false,
         [&](const QString& folder) { QDir(folder).mkdir(file_name); }, false},
        {"first save's temporary file vanishes", false, [](const QString&) {}, true},
        {"later save's temporary file vanishes", true, [](const QString&) {}, true},
    };
    for (const FailedSave& failure : cases) {
        SCOPED_TRACE(failure.name);
        QTemporaryDir case_root;
        const QString path = case_root.path() + "/Results/VLE_Calculation_Demo/";
        ASSERT_TRUE(QDir().mkpath(path));
        failure.prepare(path);
        QByteArray previous;
        if (failure.previous_file) {
            ASSERT_EQ(save_block(path, "Demo", point_block(0, point_run_table(1))).workbook,
                      SaveOutcome::Saved);
            previous = file_bytes(excel_file_name(path, "Demo"));
        }
        const QStringList before =
            QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        int vanished = 0;
        if (failure.temporary_vanishes) {
            // The hook is given the temporary file's path just before sync. Removing that file
            // there must make the save fail, and the counter shows the hook ran once.
            set_before_sync_hook([&](const QString& temporary) {
                ++vanished;
                QFile::remove(temporary);
            });
        }
        const SaveReport saved = save_block(path, "Demo", point_block(1, point_run_table(2)));
        // The hook is cleared right after the save, so that later saves in this and other tests
        // run without it.
        set_before_sync_hook({});
        EXPECT_EQ(saved.workbook, SaveOutcome::FileSystemError);
        EXPECT_EQ(vanished, failure.temporary_vanishes ? 1 : 0);
        // An unchanged listing shows that no temporary file was left behind and that, in the first
        // case, the directory is still in the file's place.
        EXPECT_EQ(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  before);
        if (failure.previous_file) {
            EXPECT_EQ(file_bytes(excel_file_name(path, "Demo")), previous);
        } else {
            EXPECT_FALSE(QFileInfo(excel_file_name(path, "Demo")).isFile());
        }
    }
}

// The results name is a symlink to an owner-only workbook elsewhere. The save must write through
// the link into the target, keep the link itself, and keep the target's permissions.
TEST_F(ResultsWorkbookTest, AWorkbookThatIsALinkIsSavedThroughItWithItsPermissions) {
    QTemporaryDir elsewhere;
    const QString real = elsewhere.path() + "/kept.xlsx";
    ASSERT_TRUE(write_workbook_file(real, {}));
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(QFile::link(real, file()));
    point_run(0);
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_EQ(read_workbook(real).sheets[1].cells.size(), 14u);
    // Qt reports the User flags for the current user alongside the Owner flags, so owner
    // read/write shows up as all four.
    EXPECT_EQ(QFileInfo(real).permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser);
    // No temporary file is left beside the link's target either.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"kept.xlsx"});
}

// Three dot-named leftover files. Two follow the workbook's temporary pattern (file name, 16 hex
// digits, ".tmp"), and one does not. The save must remove only the matching file that no process
// holds locked.
TEST_F(ResultsWorkbookTest, TemporaryFilesWhoseWriterIsGoneAreRemovedAtOnce) {
    const QString abandoned =
        save_path() + ".VLE_Calculation_Demo_Results.xlsx.0123456789abcdef.tmp";
    const QString being_written =
        save_path() + ".VLE_Calculation_Demo_Results.xlsx.fedcba9876543210.tmp";
    const QString foreign = save_path() + ".notes.tmp";
    for (const QString& name : {abandoned, being_written, foreign}) {
        ASSERT_TRUE(write_bytes(name, "partial"));
    }
    // A writer that is still at work holds the lock of its temporary file.
    QFile writer(being_written);
    ASSERT_TRUE(writer.open(QIODevice::ReadWrite));
    // LOCK_NB makes the lock attempt return at once instead of blocking. The lock stays held while
    // writer is open, which is until the end of the test.
    ASSERT_EQ(::flock(writer.handle(), LOCK_EX | LOCK_NB), 0);
    point_run(0);
    EXPECT_FALSE(QFileInfo::exists(abandoned));
    EXPECT_TRUE(QFileInfo::exists(being_written));
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

// The test takes the folder's NameLock with zero wait and holds it until the test ends.
// save_results, allowed 100 ms to wait, therefore cannot get the lock.
TEST_F(ResultsWorkbookTest, ABusyFolderIsReportedAndNothingIsWritten) {
    point_run(0);
    const QByteArray before = file_bytes(file());
    bool busy = false;
    QString reason;
    const std::unique_ptr<NameLock> held =
        NameLock::acquire(save_path(), std::chrono::milliseconds(0), busy, reason);
    ASSERT_TRUE(held) << reason.toStdString();

    ResultsToSave results;
    results.save_path = save_path();
    results.Sim_Name = "Demo";
    results.kind = RunKind::Point;
    results.block_index = 1;
    // cells builds the block for whatever index the save settles on; here the block shown is for
    // index 1.
    results.cells = [](int index) { return point_block(index, point_run_table(index + 1)); };
    results.lock_patience = std::chrono::milliseconds(100);
    EXPECT_EQ(save_results(results).workbook, SaveOutcome::Busy);
    EXPECT_EQ(file_bytes(file()), before);
}

TEST_F(ResultsWorkbookTest, FirstFreeBlockIsTheFirstWhoseHeadingCellIsEmpty) {
    // With no workbook yet, the first diagram block is free.
    EXPECT_EQ(free_block(file(), RunKind::Diagram), 0);
    plot_run(0, 3);
    plot_run(2, 3);
    point_run(0);
    // Diagram blocks 0 and 2 are written, so 1 is the first whose heading cell is empty. Point
    // block 0 is taken, so the next free point block is 1.
    EXPECT_EQ(free_block(file(), RunKind::Diagram), 1);
    EXPECT_EQ(free_block(file(), RunKind::Point), 1);
    // A preferred place is kept only while it is free.
    EXPECT_EQ(free_block(file(), RunKind::Diagram, {}, 3), 3);
    // Block 2 is taken, so the preference is dropped and the first free block, 1, is returned.
    EXPECT_EQ(free_block(file(), RunKind::Diagram, {}, 2), 1);
}

TEST_F(ResultsWorkbookTest, ABlockPastTheSheetsEndIsRefusedBeforeAnythingIsWritten) {
    plot_run(0, 3);
    const QByteArray before = file_bytes(file());
    ResultsToSave results;
    results.save_path = save_path();
    results.Sim_Name = "Demo";
    results.kind = RunKind::Diagram;
    // Block 2048 would start at 0-based column 8 × 2048 = 16384, which is past the last of the
    // 16384 columns.
    results.block_index = 2048; // columns 16385 on: past the last column, XFD
    results.cells = [](int index) {
        return plot_block(index, run_info_table(index + 1), diagram_table(3));
    };
    int images = 0;
    // Counts calls and reports success only if all three bytes were written. images staying 0
    // shows that the image step never ran once the block was refused.
    results.write_image = [&images](QIODevice& device) {
        ++images;
        return device.write("png") == 3;
    };
    const SaveReport saved = save_results(results);
    EXPECT_EQ(saved.workbook, SaveOutcome::NotSaved);
    EXPECT_EQ(saved.image, SaveOutcome::NotSaved);
    // The reason tells the user that the sheet is full and to pick a new results name.
    EXPECT_TRUE(saved.workbook_reason.contains("is full")) << saved.workbook_reason.toStdString();
    EXPECT_TRUE(saved.workbook_reason.contains("new results name"));
    EXPECT_EQ(images, 0);
    EXPECT_EQ(file_bytes(file()), before);
    EXPECT_EQ(folder_entries(), QStringList{QFileInfo(file()).fileName()});

    // The same request is reused with only the index changed, so the limit alone decides the
    // outcome.
    results.block_index = 2047; // the last block that fits: its last column is XFD
    EXPECT_EQ(save_results(results).workbook, SaveOutcome::Saved);
}
