#include "cli_run.hpp"
#include "runs/atomic_file.hpp"
#include "runs/results_workbook.hpp"
#include "runs/workbook_reader.hpp"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using cli_test::Outcome;
using cli_test::run_cli;

class CliSave : public ::testing::Test {
protected:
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

    const QImage image(folder("Handout") + "VLE_Calculation_Handout_Plot_Run1.png");
    EXPECT_EQ(image.size(), QSize(3900, 1800));
    const runs::Workbook book =
        runs::read_workbook(folder("Handout") + "VLE_Calculation_Handout_Results.xlsx");
    ASSERT_EQ(book.sheets.size(), 2u);
    const runs::Sheet& plot = book.sheets[0];
    EXPECT_EQ(plot.find(0, 1)->text, "Run & Input Info");
    EXPECT_EQ(plot.find(1, 1)->number, 1);
    EXPECT_EQ(plot.find(3, 1)->text, "Alcohol-Water");
    EXPECT_EQ(plot.find(7, 0)->text, "Pressure (bar)");
    EXPECT_EQ(plot.find(7, 1)->number, 1.013);
    EXPECT_EQ(plot.find(14, 0)->number, 5);
    EXPECT_TRUE(book.sheets[1].cells.empty());
}

TEST_F(CliSave, PointWritesOnlyTheWorkbook) {
    const Outcome r =
        run_cli({"point", "--system", "Hexane-Ethanol", "--pressure", "760", "--composition", "0.3",
                 "--save", "P1", "--results-root", root.path().toStdString()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(QDir(folder("P1")).entryList(QDir::Files),
              QStringList{"VLE_Calculation_P1_Results.xlsx"});
    const runs::Workbook book =
        runs::read_workbook(folder("P1") + "VLE_Calculation_P1_Results.xlsx");
    const runs::Sheet& point = *book.find("VLE_Point");
    EXPECT_EQ(point.find(0, 3)->text, "Initial Comp. (Ethanol Mol. Frac.)");
    EXPECT_EQ(point.find(1, 4)->number, 0.7);
}

TEST_F(CliSave, AnExistingFolderIsReplacedOnlyWhenAskedTo) {
    ASSERT_EQ(run_cli(diagram("Kept")).code, 0);
    QFile note(folder("Kept") + "notes.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    const Outcome refused = run_cli(diagram("Kept"));
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(refused.err.find("add --overwrite"), std::string::npos);
    EXPECT_TRUE(QFileInfo::exists(folder("Kept") + "notes.txt"));

    auto args = diagram("Kept");
    args.push_back("--overwrite");
    EXPECT_EQ(run_cli(args).code, 0);
    EXPECT_FALSE(QFileInfo::exists(folder("Kept") + "notes.txt"));
}

TEST_F(CliSave, BadSaveOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const std::string root_path = root.path().toStdString();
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
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/Results"));
}

TEST_F(CliSave, AFailedWorkbookSaveIsReportedWithExitCode1) {
    runs::set_before_sync_hook([](const QString& temporary) { if (temporary.contains(".xlsx.")) QFile::remove(temporary); });
    const Outcome r =
        run_cli({"point", "--system", "Ethanol-Water", "--pressure", "760", "--composition", "0.5",
                 "--save", "Blocked", "--results-root", root.path().toStdString()});
    runs::set_before_sync_hook({});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
    EXPECT_FALSE(QFileInfo::exists(folder("Blocked") + "VLE_Calculation_Blocked_Results.xlsx"));
}
