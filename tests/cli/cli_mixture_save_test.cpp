// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// --mixture FILE wherever --system KEY is accepted. Reading a mixture file needs the Qt
// libraries, as saving does, so these run in the builds that save.
#include "cli_run.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using cli_test::expect_bad_input;
using cli_test::Outcome;
using cli_test::run_cli;

// The trailing slash lets file names be appended directly.
const std::string kExamples = BREVANT_SOURCE_DIR "/examples/";
const std::string kBenzeneToluene = kExamples + "benzene-toluene.json";
const std::string kAcetoneChloroform = kExamples + "acetone-chloroform.json";

// Inserts "--mixture FILE" right after the command name, at index 1. args needs at least one
// element. For {"systems"}, begin()+1 equals end(), which insert accepts.
std::vector<std::string> with(std::vector<std::string> args, const std::string& file) {
    args.insert(args.begin() + 1, {"--mixture", file});
    return args;
}

} // namespace

// The line is tab-separated: the own-mixture label, the pair's name, MVC, LVC, and the model with
// the constants stored in the file.
TEST(CliMixture, SystemsNamesTheFilesMixtureMvcAndModel) {
    const Outcome r = run_cli({"systems", "--mixture", kAcetoneChloroform});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Own Mixture\tAcetone-Chloroform\tAcetone\tChloroform\tvanlaar: A12 = -0.843, "
                     "A21 = -0.578\n");
}

TEST(CliMixture, DiagramPointAndJsonWorkOnTheMixture) {
    const Outcome table =
        run_cli(with({"diagram", "--pressure", "760", "--points", "5"}, kBenzeneToluene));
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_NE(table.out.find("110.625"), std::string::npos) << table.out; // toluene boils
    EXPECT_NE(table.out.find("80.1"), std::string::npos) << table.out;    // benzene boils
    EXPECT_NE(table.out.find("No azeotrope at 760 mmHg"), std::string::npos) << table.out;

    const Outcome json = run_cli(with(
        {"diagram", "--pressure", "760", "--points", "5", "--format", "json"}, kAcetoneChloroform));
    ASSERT_EQ(json.code, 0) << json.err;
    // rfind(prefix, 0) can only match at position 0, so comparing it with 0 tests that the JSON
    // starts with the prefix, including the file's van Laar constants.
    EXPECT_EQ(json.out.rfind("{\"system\": \"Acetone-Chloroform\", \"pressure\": 760, \"unit\": "
                             "\"mmHg\", \"MVC\": \"Acetone\", \"LVC\": \"Chloroform\", \"model\": "
                             "{\"name\": \"vanlaar\", \"A12\": -0.843, \"A21\": -0.578}, ",
                             0),
              0u)
        << json.out;
    // With these constants, the diagram reports a maximum-boiling azeotrope.
    EXPECT_NE(json.out.find("\"kind\": \"maximum-boiling\""), std::string::npos) << json.out;

    // --composition is the fraction of the mixture's LVC, here chloroform, in each unit.
    for (const char* type : {"mole fraction", "mass fraction", "volume fraction"}) {
        const Outcome point = run_cli(with({"point", "--pressure", "760", "--composition", "0.5",
                                            "--type", type, "--format", "json"},
                                           kAcetoneChloroform));
        ASSERT_EQ(point.code, 0) << point.err;
        // The label is matched only up to the component name, so the text after it may differ
        // between the three types.
        EXPECT_NE(point.out.find("\"Initial Comp. (Chloroform "), std::string::npos) << point.out;
        EXPECT_NE(point.out.find("\"model\": {\"name\": \"vanlaar\""), std::string::npos);
    }
}

// Covers the commands not run above. Each must exit 0 and show Benzene, from the file, in its
// output.
TEST(CliMixture, EveryCommandTakesAMixture) {
    const std::vector<std::vector<std::string>> commands = {
        {"azeotrope", "--pressure", "760"},
        {"azeotrope", "--pressure-range", "500:760:2", "--format", "json"},
        {"dew", "--pressure", "760", "--composition", "0.3"},
        {"pxy", "--temperature", "90", "--points", "5"},
        {"mccabe-thiele", "--pressure", "760", "--feed", "0.5", "--q", "1", "--distillate", "0.95",
         "--bottoms", "0.05", "--reflux-factor", "1.5", "--format", "json"},
    };
    for (const auto& command : commands) {
        const Outcome r = run_cli(with(command, kBenzeneToluene));
        EXPECT_EQ(r.code, 0) << command[0] << ": " << r.err;
        EXPECT_NE(r.out.find("Benzene"), std::string::npos) << command[0] << ": " << r.out;
    }
}

// The file has the right format tag but version 3. The reader accepts only 1 or 2.
TEST(CliMixture, RefusesBothOptionsABadPathAndABadFile) {
    QTemporaryDir dir;
    QFile bad(dir.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{ \"format\": \"brevant-mixture\", \"version\": 3 }");
    bad.close();
    const std::vector<std::string> diagram = {"diagram", "--pressure", "760"};
    expect_bad_input(
        with({"diagram", "--system", "Ethanol-Water", "--pressure", "760"}, kBenzeneToluene),
        "give either --system KEY or --mixture FILE, not both");
    // 0xFF never occurs in UTF-8, and the message shows the byte escaped as \xff.
    expect_bad_input(with(diagram, "bad\xff.json"),
                     "the value of option --mixture (\"bad\\xff.json\") is not valid UTF-8");
    expect_bad_input(with(diagram, dir.filePath("bad.json").toStdString()),
                     "bad.json: version: 1 or 2 is needed, found 3.");
    expect_bad_input(with(diagram, dir.filePath("none.json").toStdString()),
                     "none.json: there is no such file.");
    // A named pipe that nobody writes to is refused at once instead of waiting for data.
    const std::string pipe = dir.filePath("pipe.json").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    expect_bad_input(with(diagram, pipe),
                     "pipe.json: this is a named pipe (FIFO), not a mixture file.");
    // Neither option is given at all.
    expect_bad_input({"diagram", "--pressure", "760"},
                     "missing option --system KEY or --mixture FILE");
}

// Constants whose liquid splits into two phases describe no liquid a run could compute: the file
// is refused on reading, by every command.
TEST(CliMixture, RefusesAModelWhoseLiquidSplits) {
    // Starts from the shipped file so that only the model object differs between cases.
    QFile example(QString::fromStdString(kAcetoneChloroform));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    const QByteArray text = example.readAll();
    const QByteArray model = R"("model": { "name": "vanlaar", "A12": -0.843, "A21": -0.578 })";
    // The exact model text must be present. Otherwise replace() below would change nothing and
    // every case would test the unchanged file.
    ASSERT_NE(text.indexOf(model), -1);
    QTemporaryDir dir;
    const char* splitting[] = {
        R"("model": { "name": "margules", "A12": 3.5, "A21": 3.5 })",
        R"("model": { "name": "nrtl", "tau12": 5, "tau21": 5, "alpha": 0.3 })",
        R"("model": { "name": "vanlaar", "A12": 5, "A21": 10 })",
    };
    for (const char* split : splitting) {
        SCOPED_TRACE(split);
        const QString path = dir.filePath("split.json");
        QFile file(path);
        // Truncate, so each pass fully overwrites split.json and no tail of a longer earlier write
        // is left behind.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // replace() works in place, so text is copied first and stays the same for every pass.
        file.write(QByteArray(text).replace(model, split));
        file.close();
        // Both a calculation and the systems listing must refuse the file.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"diagram", "--pressure", "760"},
              std::vector<std::string>{"systems"}}) {
            // The match stops at "x = ", so the reported split range may differ per model.
            expect_bad_input(with(command, path.toStdString()),
                             "split.json: model: the liquid splits into two phases between x = ");
        }
    }
}

// The same mixture listed LVC first, with its parameters for that order, prints the same.
TEST(CliMixture, LvcFirstFileGivesTheSameOutput) {
    QFile example(QString::fromStdString(kAcetoneChloroform));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    QJsonObject top = QJsonDocument::fromJson(example.readAll()).object();
    const QJsonArray list = top["components"].toArray();
    top["components"] = QJsonArray{list[1], list[0]};
    // With the components swapped, the constants swap too: A12 takes the old A21, −0.578, and A21
    // the old A12, −0.843.
    top["model"] = QJsonObject{{"name", "vanlaar"}, {"A12", -0.578}, {"A21", -0.843}};
    QTemporaryDir dir;
    QFile swapped(dir.filePath("swapped.json"));
    ASSERT_TRUE(swapped.open(QIODevice::WriteOnly));
    swapped.write(QJsonDocument(top).toJson());
    swapped.close();
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"diagram", "--pressure", "760", "--format", "json"},
          std::vector<std::string>{"point", "--pressure", "700", "--composition", "0.4", "--type",
                                   "volume fraction"}}) {
        const Outcome a = run_cli(with(command, kAcetoneChloroform));
        const Outcome b = run_cli(with(command, dir.filePath("swapped.json").toStdString()));
        ASSERT_EQ(a.code, 0) << a.err;
        // The outputs are compared whole, so names, numbers and their order must match exactly.
        EXPECT_EQ(a.out, b.out);
    }
}

TEST(CliMixture, SavedBlocksNameTheMixtureAndRecordItsModel) {
    QTemporaryDir root;
    const std::string results_root = root.path().toStdString();
    // The first run creates the workbook for "Own". The second uses --append to add a point block
    // to the same workbook.
    ASSERT_EQ(run_cli(with({"diagram", "--pressure", "760", "--points", "5", "--save", "Own",
                            "--results-root", results_root},
                           kAcetoneChloroform))
                  .code,
              0);
    ASSERT_EQ(run_cli(with({"point", "--pressure", "760", "--composition", "0.5", "--save", "Own",
                            "--append", "--results-root", results_root},
                           kAcetoneChloroform))
                  .code,
              0);
    const xlsx::Workbook book = xlsx::read_workbook(
        root.path() + "/Results/VLE_Calculation_Own/VLE_Calculation_Own_Results.xlsx");
    const xlsx::Sheet& plot = *book.find("VLE_PLot");
    // find(row, column). In the plot sheet a label sits in column 0 and its value in column 1 of
    // the same row.
    EXPECT_EQ(plot.find(3, 1)->text, "Own Mixture");
    EXPECT_EQ(plot.find(4, 0)->text, "Binary System");
    EXPECT_EQ(plot.find(4, 1)->text, "Acetone-Chloroform");
    EXPECT_EQ(plot.find(8, 0)->text, "Model");
    EXPECT_EQ(plot.find(8, 1)->text, "vanlaar");
    EXPECT_EQ(plot.find(9, 0)->text, "A12");
    // The constants are numeric cells, so they are read through number, not text.
    EXPECT_EQ(plot.find(9, 1)->number, -0.843);
    EXPECT_EQ(plot.find(10, 0)->text, "A21");
    EXPECT_EQ(plot.find(10, 1)->number, -0.578);
    EXPECT_EQ(plot.find(12, 1)->text, "x (Acetone)"); // the point table below, after a gap

    const xlsx::Sheet& point = *book.find("VLE_Point");
    // In the point sheet the headers run along row 0 and the values sit beneath them in row 1.
    // Column 7 holds the model, and columns 8 and 9 hold its constants.
    EXPECT_EQ(point.find(1, 1)->text, "Acetone-Chloroform");
    EXPECT_EQ(point.find(0, 7)->text, "Model");
    EXPECT_EQ(point.find(1, 7)->text, "vanlaar");
    EXPECT_EQ(point.find(0, 8)->text, "A12");
    EXPECT_EQ(point.find(1, 9)->number, -0.578);
}
