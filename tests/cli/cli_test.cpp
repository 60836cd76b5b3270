// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_run.hpp"

#include <gtest/gtest.h>
#include <sstream>

using cli_test::count_lines;
using cli_test::expect_bad_input;
using cli_test::Outcome;
using cli_test::run_cli;

TEST(Cli, SystemsListsEveryKeyInTableOrder) {
    // One line per table key in table order; each line is tab-separated into group, key and two
    // component names.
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
    // The whole standard output for 5 points: the table, an empty line, then the azeotrope
    // sentence.
    const std::string expected =
        "   x (Ethanol)  y (Ethanol)  Tb (°C)  gamma1 (Ethanol)  gamma2 (Water)\n"
        "1            0            0      100              7.73               1\n"
        "2         0.25        0.547   82.527             1.864           1.169\n"
        "3          0.5        0.653   79.979             1.225           1.485\n"
        "4         0.75        0.788     78.5             1.042            1.93\n"
        "5            1            1    78.29                 1           2.545\n"
        "\n"
        "Azeotrope: x = 0.9123 (Ethanol), 78.170 °C, minimum-boiling\n";
    EXPECT_EQ(r.out, expected);

    const Outcome none =
        run_cli({"diagram", "--system", "Methanol-2-Propanol", "--pressure", "1", "--unit", "atm"});
    ASSERT_EQ(none.code, 0) << none.err;
    // A system with no azeotrope ends with a sentence naming the pressure in the unit that was
    // given.
    EXPECT_TRUE(none.out.ends_with("\nNo azeotrope at 1 atm\n")) << none.out;
}

TEST(Cli, DiagramCsvAndJsonUseTheRoundedPressure) {
    const Outcome csv = run_cli({"diagram", "--system", "Ethanol-Water", "--pressure", "1.01325",
                                 "--unit", "bar", "--format", "csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "Point,x (Ethanol),y (Ethanol),Tb (°C),gamma1 (Ethanol),gamma2 (Water)");
    // The last grid point is 0.9999999999999999, shown as 1 after rounding. The azeotropes
    // follow the 51 lines of the table as a second block after an empty line.
    EXPECT_NE(csv.out.find("\n50,1,1,78.284,1,2.545\n\nAzeotrope,x (Ethanol),T (°C),Kind\n1,0.9"),
              std::string::npos)
        << csv.out;
    // 54 lines: the header and 50 rows (51), the empty line, the azeotrope header and one
    // azeotrope.
    EXPECT_EQ(count_lines(csv.out), 54);

    const Outcome json = run_cli({"diagram", "--system", "Heptane-Ethanol", "--pressure", "1.01325",
                                  "--unit", "bar", "--points", "5", "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    // The JSON carries the pressure rounded to 1.013 and the model's name and parameters, before
    // the headers.
    const std::string prefix =
        "{\"system\": \"Heptane-Ethanol\", \"pressure\": 1.013, \"unit\": \"bar\", \"MVC\": "
        "\"Ethanol\", \"LVC\": \"Heptane\", \"model\": {\"name\": \"wilson\", \"Lambda12\": "
        "0.10187, \"Lambda21\": 0.19949}, \"headers\":";
    EXPECT_EQ(json.out.substr(0, prefix.size()), prefix);
    EXPECT_NE(json.out.find("\"rows\": [[0, 0, 98.422, 21.858, 1]"), std::string::npos) << json.out;
    EXPECT_TRUE(json.out.ends_with("]], \"azeotropes\": [{\"x\": 0.6454, \"T\": 70.874, \"kind\": "
                                   "\"minimum-boiling\"}], \"azeotrope_sentences\": [\"Azeotrope: "
                                   "x = 0.6454 (Ethanol), 70.874 °C, minimum-boiling\"], "
                                   "\"warnings\": []}\n"))
        << json.out;
}

TEST(Cli, PointInEveryFormat) {
    // The composition is given as a volume fraction, so the initial composition column is headed
    // with Water's volume fraction while x and y stay ethanol mole fractions.
    const std::vector<std::string> args = {"point",      "--system", "Ethanol-Water",
                                           "--pressure", "760",      "--composition",
                                           "0.5",        "--type",   "volume fraction"};
    // The same point in each format: what its output must hold.
    const struct {
        std::vector<std::string> format;
        std::vector<std::string> contains;
    } cases[] = {
        {{},
         {"Initial Comp. (Water Vol. Frac.)",
          "Ethanol-Water              760                               0.5"
          "                   0.233                   0.539    82.77"}},
        {{"--format", "json"},
         {"\"values\": [1, \"Ethanol-Water\", 760, 0.5, 0.233, 0.539, 82.77]"}},
        {{"--format", "csv"},
         {"Point #,Binary System,Pressure (mmHg),Initial Comp. (Water Vol. Frac.),"
          "x (Ethanol Mol. Frac.),y (Ethanol Mol. Frac.),Tb (°C)\n"
          "1,Ethanol-Water,760,0.5,0.233,0.539,82.77\n"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> with_format = args;
        with_format.insert(with_format.end(), c.format.begin(), c.format.end());
        const Outcome r = run_cli(with_format);
        ASSERT_EQ(r.code, 0) << r.err;
        for (const std::string& part : c.contains) {
            EXPECT_NE(r.out.find(part), std::string::npos) << r.out;
        }
    }
    // csv is the two lines and nothing else.
    std::vector<std::string> csv = args;
    csv.insert(csv.end(), {"--format", "csv"});
    EXPECT_EQ(count_lines(run_cli(csv).out), 2);
}

TEST(Cli, BadInputIsOneLineOnStandardErrorWithExitCode2) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const std::string EW = "Ethanol-Water";
    // Each row is bad input: exit 2, nothing on standard output and one line on standard error
    // that holds `mentions`. 0.0004 is refused because it is 0 at three decimals; points must be a
    // whole number from 5 to 100.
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
        expect_bad_input(c.args, c.mentions);
    }
}

TEST(Cli, RefusalNamesTheReasonAndTheUsableRangeWithExitCode3) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    // Each sentence names the limit crossed and a usable value; pressures are echoed as given
    // (1e-6 as 0.000001, 1e308 as 1e+308).
    const Case cases[] = {
        {{"diagram", "--system", "Hexane-2-Propanol", "--pressure", "10000000"},
         "Bubble Point of Hexane-2-Propanol at 10000000 mmHg Lies Above the Critical Temperature "
         "of Hexane (234.45 °C)! Please Enter a Pressure up to 22642.3 mmHg."},
        {{"point", "--system", "Hexane-2-Propanol", "--pressure", "1e-6", "--composition", "0.5"},
         "Bubble Point of Hexane-2-Propanol at 0.000001 mmHg Lies Below the Melting Point of "
         "Hexane "
         "(-95 °C)! Please Enter a Pressure of at Least 0.0051794 mmHg."},
        {{"point", "--system", "Hexane-2-Propanol", "--pressure", "1e308", "--unit", "psi",
          "--composition", "0.5"},
         "Bubble Point of Hexane-2-Propanol at 1e+308 psi Lies Above the Critical Temperature of "
         "Hexane (234.45 °C)! Please Enter a Pressure up to 764.91 psi."},
        {{"dew", "--system", "Ethanol-Water", "--pressure", "100", "--unit", "bar", "--composition",
          "0.5"},
         "Dew Point of Ethanol-Water at 100 bar Lies Above the Critical Temperature of Ethanol "
         "(240.75 °C)! Please Enter a Pressure up to "},
        {{"azeotrope", "--system", "Ethanol-Water", "--pressure-range", "760:100000:3"},
         "Bubble Point of Ethanol-Water at 33840 mmHg Lies Above the Critical Temperature of "
         "Ethanol (240.75 °C)! Please Enter a Pressure up to 26183 mmHg."},
        {{"pxy", "--system", "Methanol-2-Propanol", "--temperature", "-140"},
         "Liquid of Methanol-2-Propanol at -140 °C Lies Below the Melting Point of Methanol (-98 "
         "°C)! Please Enter a Temperature from -98 °C up to 235.15 °C."},
    };
    for (const Case& c : cases) {
        const Outcome r = run_cli(c.args);
        EXPECT_EQ(r.code, 3) << c.args[0];
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(count_lines(r.err), 1) << r.err;
        // rfind at position 0 checks only that standard error begins with the prefix and this
        // text, so the dew case fixes only the start of its sentence.
        EXPECT_EQ(r.err.rfind(std::string("brevant-cli: ") + c.line, 0), 0u) << r.err;
    }
}

TEST(Cli, HelpAndVersion) {
    const Outcome help = run_cli({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("brevant-cli diagram SYSTEM --pressure P"), std::string::npos);
    EXPECT_NE(help.out.find("SYSTEM is --system KEY"), std::string::npos);
    EXPECT_NE(help.out.find("or --mixture FILE"), std::string::npos);
    const Outcome version = run_cli({"--version"});
    EXPECT_EQ(version.code, 0);
    // The version line begins with the program name and a space.
    EXPECT_EQ(version.out.rfind("brevant-cli ", 0), 0u);
}
