#include "cli_run.hpp"

#include <gtest/gtest.h>
#include <sstream>

using cli_test::count_lines;
using cli_test::Outcome;
using cli_test::run_cli;

TEST(Cli, SystemsListsEveryKeyInTableOrder) {
    const Outcome r = run_cli({"systems"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(count_lines(r.out), 18);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Alkane-Alcohol\tHexane-Ethanol\tHexane\tEthanol");
    EXPECT_NE(r.out.find("Alkane-Alcohol\tCyclohexane-Ethanol\tEthanol\tCyclohexane\n"),
              std::string::npos);
    EXPECT_NE(r.out.find("Alcohol-Ester\tMethanol-Ethyl Acetate\tMethanol\tEthyl Acetate\n"),
              std::string::npos);
}

TEST(Cli, DiagramTable) {
    const Outcome r =
        run_cli({"diagram", "--system", "Ethanol-Water", "--pressure", "760", "--points", "5"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string expected =
        "   x (Ethanol)  y (Ethanol)  Tb (°C)  gamma1 (Ethanol)  gamma2 (Water)\n"
        "1            0            0      100              7.73               1\n"
        "2         0.25        0.547   82.527             1.864           1.169\n"
        "3          0.5        0.653   79.979             1.225           1.485\n"
        "4         0.75        0.788     78.5             1.042            1.93\n"
        "5            1            1    78.29                 1           2.545\n";
    EXPECT_EQ(r.out, expected);
}

TEST(Cli, DiagramCsvAndJsonUseTheRoundedPressure) {
    const Outcome csv = run_cli({"diagram", "--system", "Ethanol-Water", "--pressure", "1.01325",
                                 "--unit", "bar", "--format", "csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(count_lines(csv.out), 51);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "Point,x (Ethanol),y (Ethanol),Tb (°C),gamma1 (Ethanol),gamma2 (Water)");
    // The last grid point is 0.9999999999999999, shown as 1 after rounding.
    EXPECT_NE(csv.out.find("\n50,1,"), std::string::npos);

    const Outcome json = run_cli({"diagram", "--system", "Heptane-Ethanol", "--pressure", "1.01325",
                                  "--unit", "bar", "--points", "5", "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    const std::string prefix =
        "{\"system\": \"Heptane-Ethanol\", \"pressure\": 1.013, \"unit\": \"bar\", \"MVC\": "
        "\"Ethanol\", \"LVC\": \"Heptane\", \"headers\":";
    EXPECT_EQ(json.out.substr(0, prefix.size()), prefix);
    EXPECT_NE(json.out.find("\"rows\": [[0, 0, 98.422, 21.858, 1]"), std::string::npos) << json.out;
}

TEST(Cli, PointInEveryFormat) {
    const std::vector<std::string> args = {"point",      "--system", "Ethanol-Water",
                                           "--pressure", "760",      "--composition",
                                           "0.5",        "--type",   "volume fraction"};
    const Outcome table = run_cli(args);
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_NE(table.out.find("Initial Comp. (Water Vol. Frac.)"), std::string::npos);
    EXPECT_NE(table.out.find("Ethanol-Water              760                               0.5"
                             "                   0.233                   0.539    82.77"),
              std::string::npos)
        << table.out;

    auto json_args = args;
    json_args.insert(json_args.end(), {"--format", "json"});
    const Outcome json = run_cli(json_args);
    ASSERT_EQ(json.code, 0);
    EXPECT_NE(json.out.find("\"values\": [1, \"Ethanol-Water\", 760, 0.5, 0.233, 0.539, 82.77]"),
              std::string::npos)
        << json.out;

    auto csv_args = args;
    csv_args.insert(csv_args.end(), {"--format", "csv"});
    const Outcome csv = run_cli(csv_args);
    ASSERT_EQ(csv.code, 0);
    EXPECT_EQ(csv.out, "Point #,Binary System,Pressure (mmHg),Initial Comp. (Water Vol. Frac.),"
                       "x (Ethanol Mol. Frac.),y (Ethanol Mol. Frac.),Tb (°C)\n"
                       "1,Ethanol-Water,760,0.5,0.233,0.539,82.77\n");
}

TEST(Cli, BadInputIsOneLineOnStandardErrorWithExitCode2) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const std::string EW = "Ethanol-Water";
    const Case cases[] = {
        {{}, "valid commands"},
        {{"plot"}, "valid commands"},
        {{"diagram", "--system", "Water-Ethanol", "--pressure", "760"}, "\"Ethanol-Water\""},
        {{"diagram", "--system", EW, "--pressure", "760", "--unit", "Pa"}, "\"mmHg\", \"bar\""},
        {{"diagram", "--system", EW, "--pressure", "abc"}, "pressure"},
        {{"diagram", "--system", EW, "--pressure", "0"}, "greater than 0"},
        {{"diagram", "--system", EW, "--pressure", "-760"}, "greater than 0"},
        {{"diagram", "--system", EW, "--pressure", "inf"}, "pressure"},
        {{"diagram", "--system", EW, "--pressure", "0.0004"}, "0 at 3 decimals"},
        {{"diagram", "--system", EW, "--pressure", "760", "--points", "4"}, "5 to 100"},
        {{"diagram", "--system", EW, "--pressure", "760", "--points", "101"}, "5 to 100"},
        {{"diagram", "--system", EW, "--pressure", "760", "--points", "50.9"}, "whole number"},
        {{"diagram", "--system", EW, "--pressure", "760", "--format", "xml"}, "\"json\""},
        {{"diagram", "--system", EW}, "missing option --pressure"},
        {{"diagram", "--system", EW, "--pressure"}, "needs a value"},
        {{"diagram", "--system", EW, "--pressure", "760", "--colour", "red"}, "--points"},
        {{"diagram", "--system", EW, "--pressure", "760", "--pressure", "700"}, "more than once"},
        {{"point", "--system", EW, "--pressure", "760"}, "missing option --composition"},
        {{"point", "--system", EW, "--pressure", "760", "--composition", "1.5"}, "0 to 1"},
        {{"point", "--system", EW, "--pressure", "760", "--composition", "-0.1"}, "0 to 1"},
        {{"point", "--system", EW, "--pressure", "760", "--composition", "0.5", "--type",
          "molar fraction"},
         "\"mole fraction\""},
        {{"point", "--system", EW, "--pressure", "760", "--composition", "0.5", "--points", "5"},
         "unknown option"},
        {{"systems", "--format", "csv"}, "unknown option"},
    };
    for (const Case& c : cases) {
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.code, 2) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(count_lines(r.err), 1) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

TEST(Cli, UntrustedSolveNamesSystemPressureAndCompositionWithExitCode3) {
    const Outcome diagram =
        run_cli({"diagram", "--system", "Hexane-2-Propanol", "--pressure", "10000000"});
    EXPECT_EQ(diagram.code, 3);
    EXPECT_TRUE(diagram.out.empty());
    EXPECT_EQ(diagram.err, "brevant-cli: no trustworthy bubble point for Hexane-2-Propanol at "
                           "10000000 mmHg, x = 0; pressures above 0 and up to 4575000 mmHg have "
                           "one\n");

    const Outcome point = run_cli({"point", "--system", "Methanol-2-Propanol", "--pressure", "7000",
                                   "--unit", "bar", "--composition", "1"});
    EXPECT_EQ(point.code, 3);
    EXPECT_TRUE(point.out.empty());
    EXPECT_NE(point.err.find("Methanol-2-Propanol at 7000 bar, 1 mole fraction of 2-Propanol"),
              std::string::npos)
        << point.err;
    EXPECT_EQ(point.err.find("nan"), std::string::npos);
}

TEST(Cli, HelpAndVersion) {
    const Outcome help = run_cli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("brevant-cli diagram --system KEY --pressure P"), std::string::npos);
    const Outcome version = run_cli({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("brevant-cli ", 0), 0u);
}
