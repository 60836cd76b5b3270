// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// brevant-cli lab on the shipped example and on small tables written for the case.
#include "cli_run.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using cli_test::count_lines;
using cli_test::expect_bad_input;
using cli_test::Outcome;
using cli_test::run_cli;

namespace {

// The shipped example table. BREVANT_SOURCE_DIR must expand to a string literal so that the two
// literals join at compile time. The tests only read this file.
const std::string kExample = BREVANT_SOURCE_DIR "/examples/ethanol-water-101.3kPa.tsv";

// gtest builds a fresh fixture for each test, so each test gets its own temporary folder. Files a
// test writes there, such as m.json or taken.json, never reach another test.
class CliLab : public ::testing::Test {
protected:
    // A data file of `text` in a temporary folder.
    std::string file(const std::string& name, const std::string& text) {
        // filePath joins the bare name onto the temporary folder, so error messages later show
        // names like "np.csv".
        const QString path = folder.filePath(QString::fromStdString(name));
        QFile out(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return void and cannot be used
        // in a function that returns a string.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        // The QFile closes, and so flushes, when out leaves scope at the return, before any
        // run_cli reads the file.
        out.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    // Parses standard output as one JSON object. Output that is not an object gives an empty
    // object, so lookups yield undefined values and the expectations fail without crashing.
    static QJsonObject json_of(const Outcome& r) {
        return QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
    }

    // QTemporaryDir deletes the folder and everything in it when the fixture is destroyed after
    // each test.
    QTemporaryDir folder;
};

TEST_F(CliLab, JsonOfTheExampleHasEveryModelAndBothTests) {
    const Outcome r =
        run_cli({"lab", "--system", "Ethanol-Water", "--data", kExample, "--format", "json"});
    // Every check below reads the JSON on standard output, so a nonzero exit stops the test here
    // and prints the error text.
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    const QJsonObject doc = json_of(r);
    EXPECT_EQ(doc["system"].toString(), "Ethanol-Water");
    EXPECT_EQ(doc["pressure"].toDouble(), 101.3); // in the file's own unit
    EXPECT_EQ(doc["unit"].toString(), "kPa");
    // The example has 21 data rows. The table heading and the mixture file's provenance text in
    // later tests show the same count.
    EXPECT_EQ(doc["points"].toInt(), 21);
    const QJsonArray models = doc["models"].toArray();
    // ASSERT, so that models[i] for i up to 4 below never reads past the array.
    ASSERT_EQ(models.size(), 5);
    // The built-in constants come first, then the fitted models in a fixed order. Later tests rely
    // on this order when they read NRTL as models[2] and the built-in constants as models[0].
    const QStringList names = {"builtin", "wilson", "nrtl", "vanlaar", "margules"};
    // QJsonObject::keys() returns keys in sorted order, so each expected list is written sorted,
    // e.g. "alpha" before "tau12" before "tau21".
    const QList<QStringList> keys = {{"Lambda12", "Lambda21"},
                                     {"Lambda12", "Lambda21"},
                                     {"alpha", "tau12", "tau21"},
                                     {"A12", "A21"},
                                     {"A12", "A21"}};
    for (int i = 0; i < 5; ++i) {
        const QJsonObject model = models[i].toObject();
        EXPECT_EQ(model["model"].toString(), names[i]);
        EXPECT_EQ(model["parameters"].toObject().keys(), keys[i]) << i;
        // A fixed α has no standard error; the built-in constants have none at all.
        EXPECT_EQ(model["standard_errors"].toObject().size(), i == 0 ? 0 : 2) << i;
        // Each statistic must be a JSON number for every model, the built-in row included. A
        // missing key would give an undefined value and fail isDouble.
        for (const char* stat : {"objective", "aad_T", "max_T", "bias_T", "aad_y", "max_y"}) {
            EXPECT_TRUE(model[stat].isDouble()) << i << stat;
        }
        EXPECT_LE(model["aad_T"].toDouble(), model["max_T"].toDouble());
        // Each fit is at least as good as the built-in constants by its own measure.
        if (i > 0) {
            // Strictly below the built-in row's objective, which is read from models[0] on each
            // pass.
            EXPECT_LT(model["objective"].toDouble(), models[0].toObject()["objective"].toDouble());
        }
    }
    // This run gives no --alpha, so the NRTL α is the one used without it, 0.3.
    // PressureComponentAndAlpha checks that --alpha 0.2 replaces it.
    EXPECT_EQ(models[2].toObject()["parameters"].toObject()["alpha"].toDouble(), 0.3);
    const QJsonObject herington = doc["herington"].toObject();
    // 5e-5 is half a unit in the fourth decimal, so D must round to 1.8609 and J to 7.2254. Their
    // difference, 1.8609 − 7.2254 = −5.3645, is the -5.36 that the table run prints.
    EXPECT_NEAR(herington["D"].toDouble(), 1.8609, 5e-5);
    EXPECT_NEAR(herington["J"].toDouble(), 7.2254, 5e-5);
    EXPECT_TRUE(herington["consistent"].toBool());
    const QJsonObject point = doc["point_test"].toObject();
    // 5e-6 is half a unit in the fifth decimal of 0.00251.
    EXPECT_NEAR(point["mean_dy"].toDouble(), 0.00251, 5e-6);
    EXPECT_TRUE(point["consistent"].toBool());
    // No row exceeds the |Δy| threshold, which the table run prints as 0.02, so the flagged list
    // is empty.
    EXPECT_EQ(point["flagged_rows"].toArray().size(), 0);
}

TEST_F(CliLab, TableAndCsv) {
    const Outcome table = run_cli({"lab", "--system", "Ethanol-Water", "--data", kExample});
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_TRUE(table.out.starts_with("# Ethanol (1) + water (2), isobaric")) << table.out;
    EXPECT_NE(table.out.find("Ethanol-Water at 101.3 kPa: 21 points, x and y of Ethanol\n"),
              std::string::npos)
        << table.out;
    // The Greek parameter names, e.g. Λ12 and τ21, are matched as UTF-8 bytes alongside the model
    // labels.
    for (const char* row : {"Built-in (Wilson)", "NRTL", "van Laar", "Margules", "Λ12", "τ21"}) {
        EXPECT_NE(table.out.find(row), std::string::npos) << row;
    }
    // The table rounds to two decimals: 1.8609 shows as 1.86, 7.2254 as 7.23 and −5.3645 as -5.36.
    // The match stops inside the parenthesis, so the rest of that line may vary.
    EXPECT_NE(table.out.find("Herington area test: D = 1.86, J = 7.23; Consistent (D − J = -5.36"),
              std::string::npos)
        << table.out;
    EXPECT_NE(table.out.find("rows with |Δy| > 0.02: none"), std::string::npos);

    const Outcome csv =
        run_cli({"lab", "--system", "Ethanol-Water", "--data", kExample, "--format", "csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    // The header fixes the CSV column order: up to two parameters, each with value and error, then
    // alpha and the six statistics. The built-in row comes first.
    EXPECT_TRUE(csv.out.starts_with("model,parameter1,value1,error1,parameter2,value2,error2,alpha,"
                                    "objective,aad_T,max_T,bias_T,aad_y,max_y\nbuiltin,Lambda12,"));
    // In the NRTL row the two parameter columns hold tau12 and tau21, and α has its own alpha
    // column.
    EXPECT_NE(csv.out.find("\nnrtl,tau12,"), std::string::npos);
    // A blank line separates the model rows from the consistency-test block, which opens with its
    // own header.
    EXPECT_NE(csv.out.find("\n\nherington_D,herington_J,"), std::string::npos);
    // Pinning the total line count catches any added or dropped row in either block.
    EXPECT_EQ(count_lines(csv.out), 9);
}

TEST_F(CliLab, PressureComponentAndAlpha) {
    // The same data without their pressure column, given the pressure on the command line in
    // another unit, as fractions of water: the same fits, shown in that unit.
    std::string text = "T/K\tx_w\ty_w\n";
    // Six rows without a pressure column, so --pressure is required. x1 and y1 are read as
    // fractions of the component named by --component.
    text = "T/K\tx1\ty1\n368.18\t0.982\t0.82\n360.5\t0.921\t0.582\n357.27\t0.853\t0.49\n"
           "354.55\t0.689\t0.411\n352.96\t0.512\t0.348\n351.64\t0.289\t0.24\n";
    const std::string water = file("water.tsv", text);
    // 760 with no --unit is read as mmHg, as the unit field below confirms.
    const Outcome r =
        run_cli({"lab", "--system", "Ethanol-Water", "--data", water, "--pressure", "760",
                 "--component", "Water", "--alpha", "0.2", "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const QJsonObject doc = json_of(r);
    // The pressure is reported in the unit given on the command line, with no conversion.
    EXPECT_EQ(doc["pressure"].toDouble(), 760);
    EXPECT_EQ(doc["unit"].toString(), "mmHg");
    // Index 2 is NRTL by the fixed model order.
    const QJsonObject nrtl = doc["models"].toArray()[2].toObject();
    EXPECT_EQ(nrtl["parameters"].toObject()["alpha"].toDouble(), 0.2);

    // Here the pressure comes from the file's column, and --unit only changes how it is shown:
    // 101.3 kPa / 100 = 1.013 bar.
    const Outcome in_bar = run_cli({"lab", "--system", "Ethanol-Water", "--data", kExample,
                                    "--unit", "bar", "--format", "json"});
    ASSERT_EQ(in_bar.code, 0) << in_bar.err;
    EXPECT_EQ(json_of(in_bar)["pressure"].toDouble(), 1.013);
    EXPECT_EQ(json_of(in_bar)["unit"].toString(), "bar");
}

TEST_F(CliLab, Refusals) {
    // Valid rows in °C but no pressure column, for the refusal that asks for --pressure.
    const std::string no_pressure =
        file("np.csv", "T/°C,x1,y1\n95,0.02,0.17\n85,0.1,0.43\n80,0.5,0.65\n");
    const std::string bad_fraction =
        file("bad.csv", "T/°C,x1,y1\n95,0.02,0.17\n85,1.2,0.43\n80,0.5,0.65\n");
    // Only two data rows, below the minimum of three that the message names.
    const std::string two_rows = file("two.csv", "T/°C,x1,y1\n95,0.02,0.17\n85,0.1,0.43\n");
    const std::string pipe = folder.filePath("pipe.csv").toStdString();
    // A FIFO with no writer. Under POSIX, a plain open for reading would block until a writer
    // appears, so the run must refuse it by type with the message below.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each case pairs its arguments with a substring of the expected error. 760 kPa is far more
    // than 0.5 % from the file's 101.3 kPa. The α cases bracket the allowed 0.01 to 1, with 0.009
    // just below. 0xFF and a lone 0xC3 before "." are not valid UTF-8, and the messages show them
    // escaped.
    const std::vector<Case> cases = {
        {{"lab", "--data", kExample}, "missing option --system"},
        {{"lab", "--system", "Ethanol-Water"}, "missing option --data"},
        {{"lab", "--system", "Water-Ethanol", "--data", kExample}, "unknown system"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample + ".missing"},
         "there is no such file"},
        {{"lab", "--system", "Ethanol-Water", "--data", BREVANT_SOURCE_DIR "/examples"},
         "a folder"},
        {{"lab", "--system", "Ethanol-Water", "--data", pipe},
         "pipe.csv: this is a named pipe (FIFO), not a data file."},
        {{"lab", "--system", "Ethanol-Water", "--data", bad_fraction},
         "bad.csv: row 3, column x1:"},
        {{"lab", "--system", "Ethanol-Water", "--data", two_rows}, "at least 3"},
        {{"lab", "--system", "Ethanol-Water", "--data", no_pressure},
         "np.csv has no pressure column; give the pressure with --pressure"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--pressure", "760", "--unit",
          "kPa"},
         "differs by more than 0.5 % from the pressure column of ethanol-water-101.3kPa.tsv "
         "(101.3 kPa)"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--component", "Methanol"},
         "unknown component \"Methanol\"; valid choices: \"Ethanol\", \"Water\""},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--alpha", "x"},
         "--alpha \"x\" is not a number"},
        // α is fitted with only inside the range the fields offer, on every front end.
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--alpha", "0"},
         "NRTL α = 0 is outside its range: please enter an α from 0.01 to 1 (0.3 suits most "
         "pairs)."},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--alpha", "2"},
         "NRTL α = 2 is outside its range"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--alpha", "0.009"},
         "NRTL α = 0.009 is outside its range"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--format", "xml"},
         "unknown format"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--model", "nrtl"},
         "--write-mixture FILE and --model MODEL go together"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--write-mixture", "m.json",
          "--model", "ideal"},
         "unknown model \"ideal\"; valid choices: \"wilson\", \"nrtl\", \"vanlaar\", \"margules\""},
        {{"lab", "--system", "Ethanol-Water", "--data", "data\xff.tsv"},
         "the value of option --data (\"data\\xff.tsv\") is not valid UTF-8"},
        {{"lab", "--system", "Ethanol-Water", "--data", kExample, "--write-mixture", "m\xc3.json",
          "--model", "nrtl"},
         "the value of option --write-mixture (\"m\\xc3.json\") is not valid UTF-8"},
        {{"lab", "--system", "Ethanol-Water", "--mixture", "x.json", "--data", kExample},
         "not both"},
    };
    // After the loop, 101.325 kPa against the column's 101.3 kPa differs by 0.025/101.3 ≈ 0.025 %,
    // inside the 0.5 % allowance, so that run exits 0.
    for (const Case& c : cases) {
        // SCOPED_TRACE labels any failure inside expect_bad_input with the expected text, so the
        // failing case can be told apart.
        SCOPED_TRACE(c.mentions);
        expect_bad_input(c.args, c.mentions);
    }
    // The pressure column's own value (within 0.5 %) is no contradiction.
    EXPECT_EQ(run_cli({"lab", "--system", "Ethanol-Water", "--data", kExample, "--pressure",
                       "101.325", "--unit", "kPa"})
                  .code,
              0);
}

TEST_F(CliLab, AFitThatCannotBeTrustedEndsWithCode3AndSaysWhich) {
    // Temperatures that rise with the MVC's fraction: no positive Λ reproduces them, so Wilson
    // ends on its box.
    const std::string odd = file("odd.csv", "T/°C,x1,y1\n80,0.1,0.05\n90,0.5,0.3\n99,0.9,0.7\n");
    // The file has no pressure column, so the run passes --pressure 760.
    const Outcome r =
        run_cli({"lab", "--system", "Ethanol-Water", "--data", odd, "--pressure", "760"});
    // Code 3 sets a fit that ran but gives no result apart from the refusals. Nothing goes to
    // standard output, and the reason is one line on standard error.
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(count_lines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("cannot be trusted on these data: "), std::string::npos) << r.err;
}

// Data that cannot belong to the system are refused before any fit (exit 2), naming the row as
// the file numbers its lines; data that cannot determine the parameters are no result (exit 3).
TEST_F(CliLab, DataThatCannotBeFittedAreNamed) {
    // Row 3 holds 95.03 K, which is 95.03 − 273.15 = −178.12 °C, below ethanol's melting point.
    // The other two rows are plausible kelvin values, so only that row is named.
    const std::string kelvin = file("k.csv", "T/K,x1,y1,p/kPa\n368.18,0.018,0.18,101.3\n"
                                             "95.03,0.079,0.418,101.3\n359.7,0.09,0.441,101.3\n");
    // Rows of the shipped example, measured at 101.3 kPa, without the pressure column.
    const std::string no_column =
        file("nc.csv", "T/K,x1,y1\n368.18,0.018,0.18\n359.7,0.09,0.441\n355.38,0.244,0.567\n"
                       "352.96,0.488,0.652\n351.64,0.711,0.76\n351.26,0.914,0.912\n");
    // Three rows, all at x1 = 0.3, give one distinct composition. The run fails with code 3 and
    // blames the Wilson fit, although the request was for NRTL.
    const std::string one_x = file("one.csv", "T/°C,x1,y1,p/kPa\n81.5,0.3,0.575,101.3\n"
                                              "81.6,0.3,0.58,101.3\n81.4,0.3,0.57,101.3\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    // The expected standard error is compared whole, including the "brevant-cli: " prefix, the
    // file name and the trailing newline.
    const Case cases[] = {
        {{"lab", "--system", "Acetone-Methanol", "--data", kExample},
         2,
         "brevant-cli: ethanol-water-101.3kPa.tsv: the measured temperatures, 78.1–95.0 °C, lie "
         "outside the 55.5–64.7 °C that Acetone-Methanol boils at under 101.3 kPa: is this the "
         "right system?\n"},
        {{"lab", "--system", "Ethanol-Water", "--data", kelvin},
         2,
         "brevant-cli: k.csv: row 3: the temperature 95.03 K (-178.12 °C) lies below the "
         "melting point of Ethanol (-114 °C), where no liquid of Ethanol-Water exists: is this "
         "column in °C?\n"},
        // Data without a pressure column measured at 1 atm, given 500 mmHg.
        {{"lab", "--system", "Ethanol-Water", "--data", no_column, "--pressure", "500"},
         2,
         "brevant-cli: nc.csv: the measured temperatures lie 10.5 K above the bubble "
         "temperatures of Ethanol-Water under 500.0 mmHg (the median over the rows); at 760 "
         "mmHg these temperatures would fit: was the pressure 760 mmHg?\n"},
        {{"lab", "--system", "Ethanol-Water", "--data", one_x, "--write-mixture",
          folder.filePath("m.json").toStdString(), "--model", "nrtl"},
         3,
         "brevant-cli: the Wilson fit cannot be trusted on these data: the data have fewer than "
         "3 distinct compositions between x = 0 and 1, too few to determine the parameters\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        // Refused or untrusted runs print nothing on standard output.
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(r.err, c.err);
    }
    // The fourth case asked for m.json, but a run that ends with code 3 writes no mixture file.
    EXPECT_FALSE(QFile::exists(folder.filePath("m.json")));
}

TEST_F(CliLab, AFittedMixtureFileIsTheFitWhenReadBack) {
    const std::string written = folder.filePath("fitted.json").toStdString();
    const Outcome fit = run_cli({"lab", "--system", "Ethanol-Water", "--data", kExample, "--format",
                                 "json", "--write-mixture", written, "--model", "nrtl"});
    ASSERT_EQ(fit.code, 0) << fit.err;
    // A successful write still puts one line on standard error announcing the file, so err is not
    // empty here.
    EXPECT_EQ(fit.err, "brevant-cli: wrote the mixture file " + written + "\n");
    // The file's own model is the NRTL fit: compared with the same data, "builtin" is that fit.
    const Outcome again =
        run_cli({"lab", "--mixture", written, "--data", kExample, "--format", "json"});
    ASSERT_EQ(again.code, 0) << again.err;
    // NRTL is models[2] in the first run. When the file is read back, its model takes the built-in
    // slot, models[0].
    const QJsonObject before = json_of(fit)["models"].toArray()[2].toObject();
    const QJsonObject after = json_of(again)["models"].toArray()[0].toObject();
    // For a mixture file, the system name carries the model in parentheses after the pair.
    EXPECT_EQ(json_of(again)["system"].toString(), "Ethanol-Water (NRTL Fit)");
    EXPECT_EQ(after["model"].toString(), "builtin");
    // The parameters compare equal as whole JSON objects, and the objective on the same data
    // agrees to 1e-9, so the written constants reproduce the fit.
    EXPECT_EQ(after["parameters"].toObject(), before["parameters"].toObject());
    EXPECT_NEAR(after["objective"].toDouble(), before["objective"].toDouble(), 1e-9);
    QFile file(QString::fromStdString(written));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file keeps provenance text: the model, the point count, the data file's name and the
    // pressure.
    EXPECT_NE(file.readAll().indexOf("NRTL fitted by Brevant to 21 points of "
                                     "ethanol-water-101.3kPa.tsv at 101.3 kPa"),
              -1);

    // A folder where the file should go: the results are printed, the file is not written.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.json"));
    // taken.json already exists as a folder, so the mixture file cannot be written there.
    const Outcome blocked =
        run_cli({"lab", "--system", "Ethanol-Water", "--data", kExample, "--write-mixture",
                 folder.filePath("taken.json").toStdString(), "--model", "wilson"});
    // Exit 1 for the failed write, yet standard output still carries the results, so the output
    // comes out even though the write fails.
    EXPECT_EQ(blocked.code, 1);
    EXPECT_FALSE(blocked.out.empty());
    EXPECT_EQ(count_lines(blocked.err), 1);
    EXPECT_NE(blocked.err.find("cannot write "), std::string::npos) << blocked.err;
}

} // namespace
