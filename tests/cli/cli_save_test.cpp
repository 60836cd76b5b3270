// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_run.hpp"
#include "results/results_workbook.hpp"
#include "storage/atomic_file.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using cli_test::Outcome;
using cli_test::run_cli;

// Each test gets its own temporary directory as the results root; QTemporaryDir removes it when
// the fixture is destroyed, so saves from one test never meet another's.
class CliSave : public ::testing::Test {
protected:
    // A diagram run saved under `name` in this test's root: 1.01325 bar with 5 points, which keeps
    // both the run and the written picture small.
    std::vector<std::string> diagram(const std::string& name) const {
        return {"diagram",
                "--system",
                "Ethanol-Water",
                "--pressure",
                "1.01325",
                "--unit",
                "bar",
                "--points",
                "5",
                "--save",
                name,
                "--results-root",
                root.path().toStdString()};
    }
    // The folder a save named `name` is expected in; the trailing slash lets callers append a file
    // name directly.
    QString folder(const QString& name) const {
        return root.path() + "/Results/VLE_Calculation_" + name + "/";
    }
    QTemporaryDir root;
};

} // namespace

TEST_F(CliSave, DiagramWritesTheDesktopRunsFiles) {
    const Outcome r = run_cli(diagram("Handout"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("gamma2 (Water)"), std::string::npos);

    // The plot is expected at 3900 by 1800 pixels, with the run number in its file name.
    const QImage image(folder("Handout") + "VLE_Calculation_Handout_Plot_Run1.png");
    EXPECT_EQ(image.size(), QSize(3900, 1800));
    const xlsx::Workbook book =
        xlsx::read_workbook(folder("Handout") + "VLE_Calculation_Handout_Results.xlsx");
    ASSERT_EQ(book.sheets.size(), 2u);
    const xlsx::Sheet& plot = book.sheets[0];
    // Cells are found by zero-based (row, column), so (0, 1) is cell B1.
    EXPECT_EQ(plot.find(0, 1)->text, "Run & Input Info");
    EXPECT_EQ(plot.find(1, 1)->number, 1);
    // The workbook holds "Alcohol-Water" here, not the key Ethanol-Water that was passed.
    EXPECT_EQ(plot.find(3, 1)->text, "Alcohol-Water");
    EXPECT_EQ(plot.find(7, 0)->text, "Pressure (bar)");
    // 1.01325 bar is stored rounded to three decimals as 1.013.
    EXPECT_EQ(plot.find(7, 1)->number, 1.013);
    EXPECT_EQ(plot.find(14, 0)->number, 5);
    // A diagram run leaves the second sheet without cells.
    EXPECT_TRUE(book.sheets[1].cells.empty());
}

TEST_F(CliSave, PointWritesOnlyTheWorkbook) {
    const Outcome r =
        run_cli({"point", "--system", "Hexane-Ethanol", "--pressure", "760", "--composition", "0.3",
                 "--save", "P1", "--results-root", root.path().toStdString()});
    ASSERT_EQ(r.code, 0) << r.err;
    // A point run writes the workbook and no picture.
    EXPECT_EQ(QDir(folder("P1")).entryList(QDir::Files),
              QStringList{"VLE_Calculation_P1_Results.xlsx"});
    const xlsx::Workbook book =
        xlsx::read_workbook(folder("P1") + "VLE_Calculation_P1_Results.xlsx");
    const xlsx::Sheet& point = *book.find("VLE_Point");
    EXPECT_EQ(point.find(0, 3)->text, "Initial Comp. (Ethanol Mol. Frac.)");
    EXPECT_EQ(point.find(1, 4)->number, 0.7);
}

TEST_F(CliSave, AnExistingFolderIsReplacedOnlyWhenAskedTo) {
    // The first save makes the folder; the extra file then shows whether a later save kept or
    // replaced the folder.
    ASSERT_EQ(run_cli(diagram("Kept")).code, 0);
    QFile note(folder("Kept") + "notes.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    // A second save under the same name without --append or --overwrite is bad input (code 2), and
    // it leaves the folder and the extra file alone.
    const Outcome refused = run_cli(diagram("Kept"));
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(refused.err.find("add --overwrite"), std::string::npos);
    EXPECT_TRUE(QFileInfo::exists(folder("Kept") + "notes.txt"));

    auto args = diagram("Kept");
    args.push_back("--overwrite");
    // With --overwrite the whole folder is replaced, so the file the run did not write is gone.
    EXPECT_EQ(run_cli(args).code, 0);
    EXPECT_FALSE(QFileInfo::exists(folder("Kept") + "notes.txt"));
}

TEST_F(CliSave, BadSaveOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const std::string root_path = root.path().toStdString();
    // Names with a space or a dot, an empty name and a 26-letter name are all refused, as are
    // --results-root and --overwrite without --save.
    const Case cases[] = {
        {diagram("has space"), "results name"},
        {diagram("a.b"), "results name"},
        {diagram(""), "results name"},
        {diagram("abcdefghijklmnopqrstuvwxyz"), "results name"},
        {{"diagram", "--system", "Ethanol-Water", "--pressure", "760", "--results-root", root_path},
         "need --save"},
        {{"point", "--system", "Ethanol-Water", "--pressure", "760", "--composition", "0.5",
          "--overwrite"},
         "need --save"},
    };
    for (const Case& c : cases) {
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
    // No Results folder exists afterwards: each refusal comes before anything is written under the
    // root.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/Results"));
}

TEST_F(CliSave, AFailedWorkbookSaveIsReportedWithExitCode1) {
    // The hook receives each temporary file before it is synced; deleting the workbook's temporary
    // file makes that save fail.
    storage::set_before_sync_hook([](const QString& temporary) {
        if (temporary.contains(".xlsx."))
            QFile::remove(temporary);
    });
    const Outcome r =
        run_cli({"point", "--system", "Ethanol-Water", "--pressure", "760", "--composition", "0.5",
                 "--save", "Blocked", "--results-root", root.path().toStdString()});
    // The hook is cleared right after the run, before any check, so a failed check cannot leave it
    // in place for later tests.
    storage::set_before_sync_hook({});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    // A failed save leaves no workbook under the final name, and the run exits with 1 rather than
    // 2 or 3.
    EXPECT_FALSE(QFileInfo::exists(folder("Blocked") + "VLE_Calculation_Blocked_Results.xlsx"));
}

TEST_F(CliSave, AppendAddsTheRunAfterThoseAlreadyThere) {
    auto appended = diagram("Term");
    appended.push_back("--append");
    // The first two appends are diagram runs and the next two are point runs, all into the same
    // folder.
    ASSERT_EQ(run_cli(appended).code, 0); // no folder yet: made as a first run makes it
    ASSERT_EQ(run_cli(appended).code, 0);
    const std::vector<std::string> point = {"point",
                                            "--system",
                                            "Ethanol-Water",
                                            "--pressure",
                                            "760",
                                            "--composition",
                                            "0.5",
                                            "--save",
                                            "Term",
                                            "--results-root",
                                            root.path().toStdString(),
                                            "--append"};
    ASSERT_EQ(run_cli(point).code, 0);
    ASSERT_EQ(run_cli(point).code, 0);

    // Each appended diagram gets its own numbered picture.
    EXPECT_TRUE(QFileInfo::exists(folder("Term") + "VLE_Calculation_Term_Plot_Run1.png"));
    EXPECT_TRUE(QFileInfo::exists(folder("Term") + "VLE_Calculation_Term_Plot_Run2.png"));
    const xlsx::Workbook book =
        xlsx::read_workbook(folder("Term") + "VLE_Calculation_Term_Results.xlsx");
    // The sheet name is written "VLE_PLot"; it is looked up with exactly that spelling.
    const xlsx::Sheet& plot = *book.find("VLE_PLot");
    // Diagram blocks lie side by side, eight columns apart (1 and 9), and each carries its run
    // number on row 1.
    EXPECT_EQ(plot.find(0, 9)->text, "Run & Input Info"); // the second block, J1
    EXPECT_EQ(plot.find(1, 9)->number, 2);
    const xlsx::Sheet& rows = *book.find("VLE_Point");
    // Point blocks lie three rows apart; the second block's header is on row 3 and its point
    // number 2 on row 4.
    EXPECT_EQ(rows.find(3, 0)->text, "Point #");
    EXPECT_EQ(rows.find(4, 0)->number, 2);
}

TEST_F(CliSave, OverwriteRemovesALinkedResultsFolderAsALinkOnly) {
    QTemporaryDir elsewhere;
    QFile kept(elsewhere.path() + "/semester.xlsx");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    ASSERT_TRUE(QDir().mkpath(root.path() + "/Results"));
    // The results folder for "Linked" is a symbolic link to another directory holding a file that
    // the run did not make.
    ASSERT_TRUE(QFile::link(elsewhere.path(), root.path() + "/Results/VLE_Calculation_Linked"));

    auto args = diagram("Linked");
    args.push_back("--overwrite");
    const Outcome r = run_cli(args);
    EXPECT_EQ(r.code, 0) << r.err;
    // Overwriting removed the link itself; the linked directory and its file are untouched, and a
    // real folder now holds the new results.
    EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/semester.xlsx"));
    EXPECT_FALSE(QFileInfo(folder("Linked")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(folder("Linked") + "VLE_Calculation_Linked_Results.xlsx"));
}

TEST_F(CliSave, ErrorLinesAreOneLineWithEchoedValuesCut) {
    const std::string long_value(200, 'x');
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // One value with a newline and an escape sequence, one of 200 characters, an empty results
    // root, and --append together with --overwrite.
    const Case cases[] = {
        {{"diagram", "--system", "Ethanol-Water\n\x1b[31mred", "--pressure", "760"},
         "Ethanol-Water\\n\\x1b[31mred"},
        {{"diagram", "--system", long_value, "--pressure", "760"}, "xxx..."},
        {{"point", "--system", "Ethanol-Water", "--pressure", "760", "--composition", "0.5",
          "--save", "A", "--results-root", ""},
         "--results-root needs a folder"},
        {{"point", "--system", "Ethanol-Water", "--pressure", "760", "--composition", "0.5",
          "--save", "A", "--results-root", root.path().toStdString(), "--append", "--overwrite"},
         "exclude each other"},
    };
    for (const Case& c : cases) {
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_EQ(cli_test::count_lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // No raw escape byte reaches standard error; control characters appear as escaped text
        // such as \n and \x1b.
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
        // No run of 81 'x' survives: an echoed value is cut and ended with "...", as the
        // 200-character system shows.
        EXPECT_EQ(r.err.find(std::string(81, 'x')), std::string::npos) << r.err;
    }
}

TEST_F(CliSave, TwoProcessesAppendingTogetherLoseNoBlock) {
    // These runs use the built binary as separate processes, so the saves really race across
    // processes and not only inside one.
    const QString cli = QStringLiteral(BREVANT_BIN_DIR "/brevant-cli");
    // Each shell makes 50 appends with compositions 0.1 to 0.50 and stops at the first failure
    // with exit status 1; each wait below allows up to five minutes.
    const QString loop =
        QStringLiteral("for i in $(seq 50); do \"%1\" point --system Ethanol-Water --pressure 760 "
                       "--composition 0.$i --save Shared --results-root \"%2\" --append "
                       ">/dev/null || exit 1; done")
            .arg(cli, root.path());
    QProcess first;
    QProcess second;
    first.start("/bin/sh", {"-c", loop});
    second.start("/bin/sh", {"-c", loop});
    ASSERT_TRUE(first.waitForFinished(300000));
    ASSERT_TRUE(second.waitForFinished(300000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    const QString file = folder("Shared") + "VLE_Calculation_Shared_Results.xlsx";
    EXPECT_GT(QFileInfo(file).size(), 0);
    const xlsx::Workbook book = xlsx::read_workbook(file);
    const xlsx::Sheet& rows = *book.find("VLE_Point");
    // Two loops of 50 must give exactly 100 point blocks, numbered 1 to 100 on rows 1, 4, ...,
    // 298, with nothing on row 300.
    for (int k = 0; k < 100; ++k) {
        ASSERT_NE(rows.find(3 * k + 1, 0), nullptr) << "block " << k << " is missing";
        EXPECT_EQ(rows.find(3 * k + 1, 0)->number, k + 1);
    }
    EXPECT_EQ(rows.find(300, 0), nullptr);
    // Hidden files are listed too, so no temporary file is left in the folder once both loops
    // finish.
    EXPECT_EQ(QDir(folder("Shared")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"VLE_Calculation_Shared_Results.xlsx"});
}

TEST_F(CliSave, IsothermalDiagramSavesItsFigureOnly) {
    std::vector<std::string> args = {"pxy",
                                     "--system",
                                     "Ethanol-Water",
                                     "--temperature",
                                     "70",
                                     "--unit",
                                     "kPa",
                                     "--points",
                                     "11",
                                     "--save",
                                     "Iso",
                                     "--results-root",
                                     root.path().toStdString()};
    // The first run makes the folder; the second, with --append added, must write Run2 next to it.
    ASSERT_EQ(run_cli(args).code, 0);
    args.push_back("--append");
    const Outcome again = run_cli(args);
    ASSERT_EQ(again.code, 0) << again.err;
    // The path of the picture that was written is reported on standard error.
    EXPECT_NE(again.err.find("VLE_Calculation_Iso_PXY_Run2.png"), std::string::npos) << again.err;
    // An isothermal diagram writes only PXY pictures and no workbook.
    EXPECT_EQ(
        QDir(folder("Iso")).entryList(QDir::Files),
        (QStringList{"VLE_Calculation_Iso_PXY_Run1.png", "VLE_Calculation_Iso_PXY_Run2.png"}));
    // QImageReader reads the size from the file's header without loading the whole picture.
    QImageReader image(folder("Iso") + "VLE_Calculation_Iso_PXY_Run1.png");
    EXPECT_EQ(image.size(), QSize(3900, 1800));
}

// Paths are bytes on the command line: one that is not UTF-8 would be decoded lossily and could
// name another folder, so it is refused as bad input before anything is computed.
TEST_F(CliSave, PathsThatAreNotUtf8AreRefused) {
    const std::string root_path = root.path().toStdString();
    struct Case {
        const char* name;
        std::string value;
        bool valid;
    };
    // Five byte strings that are not UTF-8 and one that is; each name says which kind of byte
    // sequence it holds.
    const Case cases[] = {
        {"a stray byte", root_path + "/\xff", false},
        {"a cut sequence", root_path + "/caf\xc3", false},
        {"an overlong slash", root_path + "/\xc0\xaf", false},
        {"a surrogate", root_path + "/\xed\xa0\x80", false},
        {"beyond U+10FFFF", root_path + "/\xf4\x90\x80\x80", false},
        {"accents and symbols", root_path + "/caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x93\x88", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"point", "--system",       "Ethanol-Water", "--pressure",
                                         "760",   "--composition",  "0.5",           "--save",
                                         "Utf",   "--results-root", c.value};
        if (c.valid) {
            const Outcome r = run_cli(args);
            EXPECT_EQ(r.code, 0) << r.err;
            continue;
        }
        // Each bad path is refused twice: first as --results-root, then as the --save value with a
        // valid root.
        cli_test::expect_bad_input(args, "not valid UTF-8");
        args[8] = "Utf\xff"; // --save, checked before the name's own rules
        cli_test::expect_bad_input(args, "not valid UTF-8");
    }
    const QStringList made = QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Only the directory made for the valid UTF-8 root exists; no bad path created anything.
    EXPECT_EQ(made.size(), 1) << made.join(", ").toStdString(); // the valid root only
}

TEST_F(CliSave, OverwriteWaitsForAnotherWriterOfTheNameThenReportsBusy) {
    ASSERT_EQ(run_cli(diagram("Held")).code, 0);
    // A first save leaves this lock file beside the results folders, and the test expects it to
    // persist.
    const QString lock = root.path() + "/Results/.VLE_Calculation_Held.lock";
    ASSERT_TRUE(QFileInfo::exists(lock));
    QProcess holder;
    // The shell gets the lock path as $0, opens it on descriptor 9, takes an exclusive flock and
    // holds it for 30 seconds; the pause below gives it time to take the lock.
    holder.start("/bin/sh", {"-c", "exec 9>>\"$0\" && flock --exclusive 9 && exec sleep 30", lock});
    ASSERT_TRUE(holder.waitForStarted());
    QThread::msleep(300);

    auto args = diagram("Held");
    args.push_back("--overwrite");
    QElapsedTimer clock;
    clock.start();
    const Outcome r = run_cli(args);
    // The run is timed to show it waited for the lock before giving up.
    const qint64 waited = clock.elapsed();
    // The holder is killed as soon as the run returns, so it does not keep sleeping after the
    // test.
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(cli_test::count_lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("another program is saving results"), std::string::npos) << r.err;
    // The overwrite waited at least about five seconds, exited with 1 and left the old folder and
    // its picture in place.
    EXPECT_GE(waited, 4900);
    EXPECT_TRUE(QFileInfo::exists(folder("Held") + "VLE_Calculation_Held_Plot_Run1.png"));
    // Nothing beyond the lock and the folder is left in Results, so the refused overwrite left no
    // temporary folder behind.
    EXPECT_EQ(QDir(root.path() + "/Results")
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".VLE_Calculation_Held.lock", "VLE_Calculation_Held"}));
}

// Two loops of appends and an overwrite among them, as processes: every save that reports
// success has its block and its picture afterwards, unless the overwrite came later.
TEST_F(CliSave, OverwriteRacingAppendsKeepsEveryReportedSave) {
    const QString cli = QStringLiteral(BREVANT_BIN_DIR "/brevant-cli");
    // The shared save options: pressures in bar, 5 points and the name "Race" under this test's
    // root.
    const QString save = QStringLiteral("--system Ethanol-Water --unit bar --points 5 --save Race "
                                        "--results-root \"%1\"")
                             .arg(root.path());
    // Each process's pressure tells its block; the times say which saves the overwrite may undo.
    const QString loop = QStringLiteral("for i in 1 2 3 4 5 6; do s=$(date +%s%N); "
                                        "\"%1\" diagram --pressure 1.%2$i %3 --append >/dev/null "
                                        "2>&1; r=$?; echo \"$s $(date +%s%N) $r 1.%2$i\"; done")
                             .arg(cli);
    QProcess first;
    QProcess second;
    QProcess overwrite;
    // The first loop saves at 1.11 to 1.16 bar and the second at 1.21 to 1.26; %2 and %3 get the
    // loop's digit and the save options.
    first.start("/bin/sh", {"-c", loop.arg("1", save)});
    second.start("/bin/sh", {"-c", loop.arg("2", save)});
    // The overwrite starts 1.5 seconds in, while the appends are still running, and saves at 1.5
    // bar.
    QThread::msleep(1500);
    overwrite.start("/bin/sh",
                    {"-c", QStringLiteral("s=$(date +%s%N); \"%1\" diagram --pressure "
                                          "1.5 %2 --overwrite >/dev/null 2>&1; r=$?; echo "
                                          "\"$s $(date +%s%N) $r 1.5\"")
                               .arg(cli, save)});
    for (QProcess* process : {&first, &second, &overwrite}) {
        ASSERT_TRUE(process->waitForFinished(300000));
    }
    struct Save {
        qint64 start;
        qint64 end;
        int code;
        double pressure;
    };
    std::vector<Save> saves;
    // Each line is "start end exit-code pressure", with times in nanoseconds; the lines of the
    // overwrite process are read last.
    for (QProcess* process : {&first, &second, &overwrite}) {
        for (const QByteArray& line : process->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() == 4) {
                saves.push_back(
                    {f[0].toLongLong(), f[1].toLongLong(), f[2].toInt(), f[3].toDouble()});
            }
        }
    }
    // 13 lines: six from each loop and one from the overwrite, so `saves.back()` is the overwrite.
    ASSERT_EQ(saves.size(), 13u);
    const Save& replaced = saves.back();
    ASSERT_EQ(replaced.code, 0) << "the overwrite succeeded";

    const QString file = folder("Race") + "VLE_Calculation_Race_Results.xlsx";
    const xlsx::Sheet plot = *xlsx::read_workbook(file).find("VLE_PLot");
    std::vector<double> blocks;
    // Blocks sit at columns 1, 9, 17 and so on; each must have its run number k + 1 on row 1 and
    // its picture, and row 7 holds its pressure.
    for (int k = 0; plot.find(0, 8 * k + 1); ++k) {
        blocks.push_back(plot.find(7, 8 * k + 1)->number);
        EXPECT_EQ(plot.find(1, 8 * k + 1)->number, k + 1);
        EXPECT_TRUE(QFileInfo::exists(folder("Race") +
                                      QString("VLE_Calculation_Race_Plot_Run%1.png").arg(k + 1)))
            << "block " << k + 1 << " has its picture";
    }
    // No picture exists past the last block, so no save left a picture without its block.
    EXPECT_FALSE(QFileInfo::exists(
        folder("Race") + QString("VLE_Calculation_Race_Plot_Run%1.png").arg(blocks.size() + 1)));
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front(), 1.5) << "the overwrite's block is the first";
    // Saves that overlap the overwrite in time may be kept or undone; only those clearly before or
    // after it are checked.
    for (const Save& s : saves) {
        EXPECT_EQ(s.code, 0) << s.pressure;
        const bool kept = std::find(blocks.begin(), blocks.end(), s.pressure) != blocks.end();
        if (s.start > replaced.end) {
            EXPECT_TRUE(kept) << s.pressure << " started after the overwrite ended";
        }
        if (s.end < replaced.start) {
            EXPECT_FALSE(kept) << s.pressure << " ended before the overwrite started";
        }
    }
}
