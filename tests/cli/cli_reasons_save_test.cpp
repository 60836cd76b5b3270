// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What stands where a save wants to write, told as it is: a file or a link at the results
// folder's name, a link as the lock file, a folder or a named pipe as the workbook, a folder as
// the mixture file. Each gets one sentence that says what is there and what to do, and nothing is
// written.
#include "cli_run.hpp"
#include "results/results_workbook.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using cli_test::Outcome;
using cli_test::run_cli;

const std::string kExample = BREVANT_SOURCE_DIR "/examples/ethanol-water-101.3kPa.tsv";

class SaveReasons : public ::testing::Test {
protected:
    // Arguments for a five-point diagram saved under name into the temporary results root. flag,
    // when given, goes last.
    std::vector<std::string> diagram(const std::string& name, const char* flag = nullptr) const {
        std::vector<std::string> args = {"diagram",
                                         "--system",
                                         "Ethanol-Water",
                                         "--pressure",
                                         "760",
                                         "--points",
                                         "5",
                                         "--save",
                                         name,
                                         "--results-root",
                                         root.path().toStdString()};
        if (flag) {
            args.emplace_back(flag);
        }
        return args;
    }
    QString results() const { return root.path() + "/Results"; }
    // The folder and workbook paths come from the results library, so the tests follow its naming.
    QString folder(const QString& name) const { return results::results_folder(root.path(), name); }
    QString workbook(const QString& name) const {
        return results::excel_file_name(folder(name), name);
    }
    // Hidden picks up the dot-prefixed lock file and System picks up FIFOs, so any new entry shows
    // in the before-and-after comparison.
    QStringList entries(const QString& path) const {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
};

} // namespace

TEST_F(SaveReasons, EachSaysWhatIsThereAndWhatToDo) {
    // The results folder must exist before anything is planted in it.
    ASSERT_TRUE(QDir().mkpath(results()));
    const auto plant_file = [this](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // A results folder of one diagram run whose workbook is then taken away.
    const auto first_run_then = [this](const QString& name, const std::function<void()>& plant) {
        // The first successful run creates the folder with its workbook. Removing only the
        // workbook leaves the folder for the planted object.
        ASSERT_EQ(run_cli(diagram(name.toStdString())).code, 0);
        ASSERT_TRUE(QFile::remove(workbook(name)));
        plant();
    };
    struct Case {
        const char* name;
        std::function<void()> plant;
        std::vector<std::string> args;
        int code;
        std::vector<const char*> mentions;
    };
    // The cases share one results root across the loop, so each uses its own name (F, G, L, K, W,
    // P) to stay apart.
    const Case cases[] = {
        {"a file at the folder's name",
         [&] { plant_file(results() + "/VLE_Calculation_F"); },
         diagram("F"),
         2,
         {"VLE_Calculation_F is a file, not a results folder", "another results name"}},
        {"a file at the folder's name, appending",
         [&] { plant_file(results() + "/VLE_Calculation_G"); },
         diagram("G", "--append"),
         2,
         {"is a file, not a results folder", "move it away"}},
        {"a dangling link at the folder's name",
         [&] { QFile::link(root.path() + "/gone", results() + "/VLE_Calculation_L"); },
         diagram("L", "--append"),
         2,
         {"VLE_Calculation_L is a symbolic link to", "never saved through a link"}},
        {"a link as the lock file",
         [&] { QFile::link(root.path() + "/elsewhere", results() + "/.VLE_Calculation_K.lock"); },
         diagram("K"),
         1,
         {"the lock file", ".VLE_Calculation_K.lock is a symbolic link", "remove it"}},
        {"a folder as the workbook",
         [&] { first_run_then("W", [&] { QDir().mkpath(workbook("W")); }); },
         diagram("W", "--append"),
         1,
         {"VLE_Calculation_W_Results.xlsx is a folder, not a workbook file"}},
        {"a named pipe as the workbook",
         [&] {
             // Puts a named pipe where the workbook was.
             first_run_then("P",
                            [&] { ::mkfifo(QFile::encodeName(workbook("P")).constData(), 0600); });
         },
         diagram("P", "--append"),
         1,
         {"VLE_Calculation_P_Results.xlsx is a named pipe, not a workbook file"}},
        {"a folder as the mixture file",
         [] {},
         {"lab", "--system", "Ethanol-Water", "--data", kExample, "--write-mixture",
          root.path().toStdString() + "/mixtures/", "--model", "nrtl"},
         1,
         {"mixtures/ ends with \"/\", so it names a folder", "give the name of a file"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Planting comes before the snapshot, so only what the run itself adds would count as new.
        c.plant();
        const QStringList before = entries(results());
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        for (const char* mention : c.mentions) {
            EXPECT_NE(r.err.find(mention), std::string::npos) << r.err;
        }
        // Raw system-error wording must not reach the user in place of the explanation.
        for (const char* misleading :
             {"appeared", "Too many levels", "Operation not supported", "Not a directory"}) {
            EXPECT_EQ(r.err.find(misleading), std::string::npos) << r.err;
        }
        EXPECT_EQ(entries(results()), before) << "nothing new in the results root";
    }
    // The run must not create the target of the lock-file link.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/elsewhere"));
    // Nor the folder that the trailing slash named.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/mixtures"));
    // W's folder keeps only the first run's plot and the planted folder, so the refused run added
    // no second plot.
    EXPECT_EQ(entries(folder("W")),
              QStringList({"VLE_Calculation_W_Plot_Run1.png", "VLE_Calculation_W_Results.xlsx"}));
}
