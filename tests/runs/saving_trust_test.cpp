// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// No saved result is lost: not between the desktop's runs and brevant-cli --append, not by an
// append that could write only half of itself, not by --write-mixture, not by a damaged workbook,
// not through links planted in the results root, and not by a save killed midway. Each row runs
// the real processes its fault needs: the desktop run's save path in this process, brevant-cli
// as a process of its own.
#include "results/results_saving.hpp"
#include "run_fixture.hpp"
#include "storage/atomic_file.hpp"
#include "storage/path_text.hpp"
#include "tests/support/workbook_test_support.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using run_test::RunFixture;
using workbook_test::file_bytes;
using workbook_test::write_bytes;

namespace {

// The measured data that the mixture rows fit; the test copies it to data() in the results root.
const QString kExample = QStringLiteral(BREVANT_SOURCE_DIR "/examples/ethanol-water-101.3kPa.tsv");

// code stays -1 unless the process result is filled in.
struct CliOutcome {
    int code = -1;
    QString err;
};

// Flips one byte in the middle of the stored data of `part` in the zip file `file`: the part's
// local header is the one whose name field, 30 bytes in, is the part's name.
bool damage_part(const QString& file, const QByteArray& part) {
    // Works on a copy of the whole file and writes it back only when a matching local header is
    // found.
    QByteArray bytes = file_bytes(file);
    // The name can occur several times, for example also in the zip's central directory, so each
    // occurrence is tried in turn.
    for (qsizetype name = bytes.indexOf(part); name >= 0; name = bytes.indexOf(part, name + 1)) {
        // A local header is 30 bytes long and its name follows right after it.
        const qsizetype header = name - 30;
        // Accepted only when the bytes 30 before the name are the local-header signature and the
        // 16-bit little-endian name length at offset 26 equals the part's name length; any other
        // occurrence is skipped.
        if (header < 0 || bytes.mid(header, 4) != QByteArray("PK\x03\x04", 4) ||
            (static_cast<unsigned char>(bytes[header + 26]) |
             static_cast<unsigned char>(bytes[header + 27]) << 8) != part.size()) {
            continue;
        }
        // Reads a 16-bit little-endian field of the header.
        const auto field = [&](int offset) {
            return static_cast<unsigned char>(bytes[header + offset]) |
                   static_cast<unsigned char>(bytes[header + offset + 1]) << 8;
        };
        // The stored data starts after the name and the extra field, whose lengths are at offsets
        // 26 and 28.
        const qsizetype data = name + field(26) + field(28);
        // The 32-bit compressed size is read as two 16-bit halves; a size of 0x00012345 gives
        // field(18) = 0x2345 and field(20) = 0x0001.
        const qsizetype size = field(18) | field(20) << 16;
        // Flipping one bit in the middle of the stored data makes the part no longer match its
        // CRC, while the zip structure still parses.
        bytes[data + size / 2] = static_cast<char>(bytes[data + size / 2] ^ 0x10);
        return write_bytes(file, bytes);
    }
    // No local header for the part was found, so nothing was written; the callers ASSERT on this.
    return false;
}

} // namespace

// Adds brevant-cli helpers to the desktop fixture; every call passes the fixture's root, so the
// desktop and the CLI save into the same results folders.
class SavingTrust : public RunFixture {
protected:
    // Waits up to 60 seconds and keeps the exit code and standard error for the rows to check.
    CliOutcome cli(QStringList args) const {
        QProcess process;
        process.start(QStringLiteral(BREVANT_BIN_DIR "/brevant-cli"), args);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }
    // flag defaults to "--append"; an empty flag creates a new results folder, and "--overwrite"
    // is used after the workbook was removed.
    CliOutcome diagram(const QString& name, const QString& flag = "--append") const {
        QStringList args{"diagram",  "--system", "Ethanol-Water", "--pressure", "555",
                         "--points", "5",        "--save",        name,         "--results-root",
                         root.path()};
        if (!flag.isEmpty()) {
            args << flag; // none: a new results folder
        }
        return cli(args);
    }
    // A point run always appends to an existing results folder.
    CliOutcome point(const QString& name) const {
        return cli({"point", "--system", "Ethanol-Water", "--pressure", "555", "--composition",
                    "0.5", "--save", name, "--results-root", root.path(), "--append"});
    }
    // Fits the measured data with the NRTL model and writes the mixture to path; --overwrite is
    // added only on request.
    CliOutcome write_mixture(const QString& path, bool overwrite = false) const {
        QStringList args{"lab",     "--system", "Ethanol-Water",   "--data", data(),
                         "--model", "nrtl",     "--write-mixture", path};
        if (overwrite) {
            args << "--overwrite";
        }
        return cli(args);
    }
    QString data() const { return root.path() + "/measured.tsv"; }
    QString image(const QString& name, int run) const {
        return results::view_image_file_name(folder(name), name, "Plot", run);
    }
    // A missing sheet gives an empty Sheet, so text_at returns "" instead of failing.
    xlsx::Sheet sheet(const QString& name, const QString& sheet_name) const {
        const xlsx::Workbook book =
            xlsx::read_workbook(results::excel_file_name(folder(name), name));
        const xlsx::Sheet* found = book.find(sheet_name);
        return found ? *found : xlsx::Sheet{};
    }
    // row and column are zero-based; a missing cell gives "".
    QString text_at(const QString& name, const QString& sheet_name, int row, int column) const {
        const xlsx::Sheet cells = sheet(name, sheet_name);
        const xlsx::CellValue* cell = cells.find(row, column);
        return cell ? cell->text : QString();
    }
    // A new launch of the desktop program with `name` in the results-name field.
    void launch_with(const QString& name) {
        if (run_state.PlotWindow) {
            run_state.PlotWindow->close();
        }
        run_state.reset();
        ui::var_sim_name->set(name);
    }
};

// Each row uses its own results name so rows do not share workbooks; only the mixture rows share
// the copied data file.
TEST_F(SavingTrust, NoSavedResultIsLost) {
    ASSERT_TRUE(QFile::copy(kExample, data()));
    // Results is created first, because the link rows plant entries directly under it.
    ASSERT_TRUE(QDir().mkpath(root.path() + "/Results"));
    const QByteArray measured = file_bytes(data());
    struct Row {
        const char* name;
        std::function<void()> run;
    };
    const Row rows[] = {
        {"desktop diagram run, an append, desktop run: the third block goes after the append's",
         [&] {
             // The desktop saves run 1 and the CLI appends run 2, so the desktop's next run, which
             // it counts as 2, must go to place 3 and say so in the status line.
             launch_with("Shared");
             click(ui::PlotButton);
             ASSERT_EQ(diagram("Shared").code, 0);
             click(ui::PlotButton);
             EXPECT_TRUE(status().startsWith("Plot Run #3  Runtime: ")) << status().toStdString();
             EXPECT_TRUE(
                 status().endsWith("\nRun 2's Place Was Taken by Another Save: Saved as Run 3"));
             // Zero-based columns 1, 9 and 17 on row 0 are the headings of the three blocks, each
             // with its picture.
             for (int block = 0; block < 3; ++block) {
                 EXPECT_EQ(text_at("Shared", "VLE_PLot", 0, 8 * block + 1), "Run & Input Info");
                 EXPECT_TRUE(QFileInfo::exists(image("Shared", block + 1))) << block;
             }
             // J5 and R5 hold the system of blocks 2 and 3: the append's Ethanol-Water, then the
             // desktop's own system.
             EXPECT_EQ(text_at("Shared", "VLE_PLot", 4, 9), "Ethanol-Water") << "the append's";
             EXPECT_EQ(text_at("Shared", "VLE_PLot", 4, 17), "Hexane-Ethanol");
         }},
        {"desktop point run, an append, desktop point run: rows 7 and 8 for the third",
         [&] {
             // Point runs use rows 3k and 3k + 1, so the append is at zero-based row 4 and the
             // desktop's third point at row 7.
             launch_with("Points");
             click(ui::PointEstButton);
             ASSERT_EQ(point("Points").code, 0);
             click(ui::PointEstButton);
             EXPECT_TRUE(status().startsWith("Point #3  Runtime: ")) << status().toStdString();
             EXPECT_EQ(text_at("Points", "VLE_Point", 4, 1), "Ethanol-Water");
             EXPECT_EQ(text_at("Points", "VLE_Point", 7, 1), "Hexane-Ethanol");
         }},
        {"an append whose picture cannot be written adds no block; its retry adds one",
         [&] {
             // A folder where the second picture goes makes the append fail with exit 1 before the
             // workbook changes; once the folder is removed, the retry adds exactly one block at
             // column 9 and none at 17.
             ASSERT_EQ(diagram("Full", "").code, 0);
             const QByteArray before = file_bytes(results::excel_file_name(folder("Full"), "Full"));
             ASSERT_TRUE(QDir().mkpath(image("Full", 2))); // a folder where the picture goes
             const CliOutcome failed = diagram("Full");
             EXPECT_EQ(failed.code, 1) << failed.err.toStdString();
             EXPECT_EQ(file_bytes(results::excel_file_name(folder("Full"), "Full")), before);
             ASSERT_TRUE(QDir(image("Full", 2)).removeRecursively());
             ASSERT_EQ(diagram("Full").code, 0);
             EXPECT_EQ(text_at("Full", "VLE_PLot", 0, 9), "Run & Input Info");
             EXPECT_EQ(text_at("Full", "VLE_PLot", 0, 17), "") << "not added twice";
         }},
        {"--write-mixture never replaces the data file",
         [&] {
             // Even with --overwrite, the data file itself is never a target.
             const CliOutcome r = write_mixture(data(), true);
             EXPECT_EQ(r.code, 1);
             EXPECT_TRUE(r.err.contains("is the data file")) << r.err.toStdString();
             EXPECT_EQ(file_bytes(data()), measured);
         }},
        {"--write-mixture replaces an existing file only with --overwrite",
         [&] {
             // Without --overwrite an existing file is kept, with it the file is replaced by JSON,
             // and a new path needs no flag.
             const QString file = root.path() + "/fit.json";
             ASSERT_TRUE(write_bytes(file, "mine"));
             const CliOutcome kept = write_mixture(file);
             EXPECT_EQ(kept.code, 1);
             EXPECT_TRUE(kept.err.contains("already exists; add --overwrite to replace it"))
                 << kept.err.toStdString();
             EXPECT_EQ(file_bytes(file), "mine");
             EXPECT_EQ(write_mixture(file, true).code, 0);
             EXPECT_TRUE(file_bytes(file).startsWith("{"));
             EXPECT_EQ(write_mixture(root.path() + "/new.json").code, 0);
         }},
        {"--write-mixture writes neither through a link nor into a named pipe",
         [&] {
             // A link target and a FIFO are both refused with exit 1, and the file the link points
             // to keeps its bytes.
             const QString target = root.path() + "/target.json";
             ASSERT_TRUE(write_bytes(target, "target"));
             ASSERT_TRUE(QFile::link(target, root.path() + "/link.json"));
             const CliOutcome linked = write_mixture(root.path() + "/link.json", true);
             EXPECT_EQ(linked.code, 1);
             EXPECT_TRUE(linked.err.contains("is a symbolic link to")) << linked.err.toStdString();
             EXPECT_EQ(file_bytes(target), "target");
             const QString pipe = root.path() + "/pipe.json";
             // A named pipe with owner read and write rights; the CLI must refuse it, not open it.
             ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
             const CliOutcome piped = write_mixture(pipe, true);
             EXPECT_EQ(piped.code, 1);
             EXPECT_TRUE(piped.err.contains("is a named pipe, not a regular file"))
                 << piped.err.toStdString();
         }},
        {"a workbook with a damaged part is refused, naming the part, and nothing is written",
         [&] {
             // sheet2 is damaged first, then sheet1; each time the append must fail naming the
             // part, leave the damaged bytes as they are, and write no second picture.
             ASSERT_EQ(diagram("Crc", "").code, 0);
             const QString file = results::excel_file_name(folder("Crc"), "Crc");
             for (const char* part : {"xl/worksheets/sheet2.xml", "xl/worksheets/sheet1.xml"}) {
                 SCOPED_TRACE(part);
                 ASSERT_TRUE(damage_part(file, part));
                 const QByteArray damaged = file_bytes(file);
                 const CliOutcome r = diagram("Crc");
                 EXPECT_EQ(r.code, 1);
                 EXPECT_TRUE(r.err.contains(QString("the part ") + part + " is damaged"))
                     << r.err.toStdString();
                 EXPECT_EQ(file_bytes(file), damaged);
                 EXPECT_FALSE(QFileInfo::exists(image("Crc", 2)));
                 // The file is removed and rebuilt with --overwrite, so the next part is damaged
                 // in an intact workbook.
                 ASSERT_TRUE(QFile::remove(file));
                 ASSERT_EQ(diagram("Crc", "--overwrite").code, 0);
             }
         }},
        {"a results folder that is a link is not appended through",
         [&] {
             // The results folder is a link to a folder holding a fresh results package; the
             // append must exit 2 and leave that folder with its one file unchanged.
             QTemporaryDir elsewhere;
             ASSERT_TRUE(write_bytes(elsewhere.path() + "/VLE_Calculation_Ln_Results.xlsx",
                                     results::new_results_package()));
             ASSERT_TRUE(
                 QFile::link(elsewhere.path(), root.path() + "/Results/VLE_Calculation_Ln"));
             const QByteArray before =
                 file_bytes(elsewhere.path() + "/VLE_Calculation_Ln_Results.xlsx");
             const CliOutcome r = diagram("Ln");
             EXPECT_EQ(r.code, 2);
             EXPECT_TRUE(r.err.contains("never saved through a link")) << r.err.toStdString();
             EXPECT_EQ(file_bytes(elsewhere.path() + "/VLE_Calculation_Ln_Results.xlsx"), before);
             EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files).size(), 1);
         }},
        {"an aside name planted as a link is not put in the results folder's place",
         [&] {
             QTemporaryDir elsewhere;
             // A hidden entry named like an aside copy of the results folder is planted as a link;
             // the save must succeed, the results folder must not become a link, the planted entry
             // must be gone, and the linked-to folder must stay empty.
             const QString planted =
                 root.path() + "/Results/.VLE_Calculation_As.0123456789abcdef.old";
             ASSERT_TRUE(QFile::link(elsewhere.path(), planted));
             EXPECT_EQ(diagram("As").code, 0);
             EXPECT_FALSE(QFileInfo(storage::without_trailing_separator(folder("As"))).isSymLink());
             EXPECT_FALSE(QFileInfo(planted).isSymLink() || QFileInfo::exists(planted));
             EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
         }},
        {"a picture whose save was killed before its block goes at the next save of any kind",
         [&] {
             ASSERT_EQ(diagram("Killed", "").code, 0);
             // The save runs in a forked child so that it can be killed partway through without
             // ending the test process.
             const pid_t child = ::fork();
             if (child == 0) {
                 // Dies once the picture is in place, while its workbook is being written.
                 storage::set_before_sync_hook([](const QString& temporary) {
                     // The hook sees each temporary file before it is synced; the workbook's
                     // temporary contains ".xlsx.", so the child exits 0 after the picture is
                     // already in place.
                     if (temporary.contains(".xlsx.")) {
                         ::_exit(0);
                     }
                 });
                 results::ResultsToSave killed;
                 killed.save_path = folder("Killed");
                 killed.Sim_Name = "Killed";
                 killed.kind = results::RunKind::Diagram;
                 // Builds the block for whatever index the save chooses, with a three-point table.
                 killed.cells = [](int index) {
                     return results::plot_block(index, workbook_test::run_info_table(index + 1),
                                                workbook_test::diagram_table(3));
                 };
                 killed.write_image = [](QIODevice& device) { return device.write("png") == 3; };
                 results::save_results(killed);
                 ::_exit(1);
             }
             int status = -1;
             ASSERT_EQ(::waitpid(child, &status, 0), child);
             ASSERT_EQ(WEXITSTATUS(status), 0) << "killed midway";
             // The killed save left picture 2 without its block at column 9.
             ASSERT_TRUE(QFileInfo::exists(image("Killed", 2)));
             EXPECT_EQ(text_at("Killed", "VLE_PLot", 0, 9), "");
             // The next save, even of point kind, must remove the orphaned picture 2, keep picture
             // 1, and leave only the picture and the workbook, with no temporary.
             EXPECT_EQ(point("Killed").code, 0);
             EXPECT_FALSE(QFileInfo::exists(image("Killed", 2)));
             EXPECT_TRUE(QFileInfo::exists(image("Killed", 1))) << "a picture with its block";
             EXPECT_EQ(QDir(folder("Killed"))
                           .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                       QStringList({"VLE_Calculation_Killed_Plot_Run1.png",
                                    "VLE_Calculation_Killed_Results.xlsx"}));
         }},
    };
    // Rows run in order in one test; a failed ASSERT inside a row's lambda ends only that row.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.run();
    }
}
