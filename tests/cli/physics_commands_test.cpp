// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_run.hpp"
#include "thermo/azeotrope_sweep.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"

#include <gtest/gtest.h>

using cli_test::count_lines;
using cli_test::expect_bad_input;
using cli_test::Outcome;
using cli_test::run_cli;

// At 1 atm the pressure column is in the chosen unit, and the Ethanol-Water azeotrope lies at x
// 0.9123 and 78.17 °C, a minimum-boiling one.
TEST(CliAzeotrope, OnePressureInEveryFormat) {
    const Outcome table =
        run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure", "1", "--unit", "atm"});
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_EQ(table.out, "Pressure (atm)  x (Ethanol)  T (°C)             Kind\n"
                         "             1       0.9123   78.17  minimum-boiling\n");

    // With no azeotrope the JSON still holds one row for the pressure, with "-" for fraction and
    // temperature and kind "none", beside an empty azeotropes list and a sentence saying so; the
    // built-in system's model is wilson with its two Lambda values.
    const Outcome none = run_cli(
        {"azeotrope", "--system", "Methanol-2-Propanol", "--pressure", "760", "--format", "json"});
    ASSERT_EQ(none.code, 0) << none.err;
    EXPECT_EQ(none.out, "{\"system\": \"Methanol-2-Propanol\", \"pressure\": 760, \"unit\": "
                        "\"mmHg\", \"MVC\": \"Methanol\", \"LVC\": \"2-Propanol\", "
                        "\"model\": {\"name\": \"wilson\", \"Lambda12\": 1.689, \"Lambda21\": "
                        "0.5445}, \"azeotropes\": [], \"azeotrope_sentences\": [\"No azeotrope at "
                        "760 mmHg\"], \"headers\": [\"Pressure (mmHg)\", "
                        "\"x (Methanol)\", \"T (°C)\", \"Kind\"], \"rows\": [[760, \"-\", \"-\", "
                        "\"none\"]], \"warnings\": []}\n");
}

// The sweep shows the Ethanol-Water azeotrope leaving the range as the pressure falls.
TEST(CliAzeotrope, PressureRangeShowsWhereTheAzeotropeDisappears) {
    // FROM:TO:STEPS counts intervals, so 150:200:2 gives three pressures 25 mmHg apart: 150, 175
    // and 200. Only at 200 mmHg does the azeotrope lie within the range, at x 0.9944.
    const Outcome csv = run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure-range",
                                 "150:200:2", "--format", "csv"});
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_EQ(csv.out, "Pressure (mmHg),x (Ethanol),T (°C),Kind\n"
                       "150,-,-,none\n"
                       "175,-,-,none\n"
                       "200,0.9944,46.843,minimum-boiling\n");

    // A range may run downward: 1:0.5:1 in atm is one step from 1 to 0.5, and each sweep entry
    // holds its pressure in atm and its own azeotrope list.
    const Outcome json = run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure-range",
                                  "1:0.5:1", "--unit", "atm", "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("\"sweep\": [{\"pressure\": 1, \"azeotropes\": [{\"x\": 0.9123, "),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("{\"pressure\": 0.5, \"azeotropes\": [{\"x\": 0.9"), std::string::npos)
        << json.out;
    // The JSON holds the csv's rows, the pressures without an azeotrope among them.
    const Outcome rows = run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure-range",
                                  "150:200:2", "--format", "json"});
    // Pressures without an azeotrope stay in rows with the same "-" and "none" as in the csv, so
    // JSON rows and csv rows match one for one.
    EXPECT_NE(rows.out.find("\"rows\": [[150, \"-\", \"-\", \"none\"], [175, \"-\", \"-\", "
                            "\"none\"], [200, 0.9944, 46.843, \"minimum-boiling\"]]"),
              std::string::npos)
        << rows.out;
}

// Where the azeotrope enters or leaves the composition range between two steps: the bisected
// pressure of thermo::sweep_azeotropes, in the sweep's direction and the user's unit.
TEST(CliAzeotrope, PressureRangeReportsWhereTheAzeotropeCrossesTheRangeEdge) {
    struct Case {
        const char* range;
        double from, to;
        const char* unit;
        const char* change;
    };
    // Ascending ranges report the azeotrope as entering and the descending one as leaving. 23 to
    // 26.7 kPa is about 172.5 to 200.3 mmHg, taken in a single step.
    const Case cases[] = {{"150:200:2", 150, 200, "mmHg", "enters"},
                          {"200:150:2", 200, 150, "mmHg", "leaves"},
                          {"23:26.7:1", 23, 26.7, "kPa", "enters"}};
    for (const Case& c : cases) {
        // The user's values are multiplied by per_unit to give the pressures sweep_azeotropes
        // takes, and the edge is divided by it to return to the user's unit.
        const double per_unit = thermo::det_sys_pressure(1, c.unit);
        // The library sweep uses the same ends and step count as the command line (1 for the kPa
        // range, 2 for the others), so its bisected boundary is the pressure the command must
        // print.
        const thermo::AzeotropeSweep sweep = thermo::sweep_azeotropes(
            "Ethanol-Water", c.from * per_unit, c.to * per_unit, c.from == 23 ? 1 : 2);
        ASSERT_EQ(sweep.boundaries.size(), 1u) << c.range;
        const double edge = sweep.boundaries.front();
        // Checked in mmHg: the csv above has no azeotrope at 175 and one at 200, and the kPa range
        // begins near 172.5 mmHg.
        ASSERT_TRUE(edge > 172 && edge < 200) << edge; // the csv test above: between 175 and 200
        // The expected pressure is formatted with message_number, so the test fixes the bisected
        // value without writing its digits by hand; the output must match that form.
        const std::string at = thermo::message_number(edge / per_unit);

        const Outcome table = run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure-range",
                                       c.range, "--unit", c.unit});
        ASSERT_EQ(table.code, 0) << table.err;
        const std::string sentence = std::string("The azeotrope ") + c.change +
                                     " the composition range at " + at + " " + c.unit;
        EXPECT_TRUE(table.out.ends_with(sentence + "\n")) << c.range << "\n" << table.out;

        const Outcome json = run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure-range",
                                      c.range, "--unit", c.unit, "--format", "json"});
        ASSERT_EQ(json.code, 0) << json.err;
        // The JSON gives the same crossing as one boundaries entry: the pressure in the user's
        // unit, enters or leaves, and the table's sentence.
        EXPECT_NE(json.out.find(std::string("\"boundaries\": [{\"pressure\": ") + at +
                                ", \"azeotrope\": \"" + c.change + "\", \"sentence\": \"" +
                                sentence + "\"}]"),
                  std::string::npos)
            << json.out;
    }

    // Present all the way: no crossing to report.
    const Outcome all = run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure-range",
                                 "500:760:2", "--format", "json"});
    // From 500 to 760 mmHg the azeotrope is present at every step, so the JSON list is empty and
    // the table says nothing of the composition range.
    EXPECT_NE(all.out.find("\"boundaries\": []"), std::string::npos) << all.out;
    const Outcome plain =
        run_cli({"azeotrope", "--system", "Ethanol-Water", "--pressure-range", "500:760:2"});
    EXPECT_EQ(plain.out.find("composition range"), std::string::npos) << plain.out;
}

// The table shows a sweep's steps as a person writes them; csv and JSON keep the exact values
// a program can read back.
TEST(CliAzeotrope, SweepStepsInTheTableAsAPersonWritesThem) {
    struct Case {
        const char* range;
        const char* format;
        const char* second_step; // the second row's pressure as printed
    };
    // With 50:800:19 the second pressure is 50 + 750/19: the table shows six significant digits,
    // 89.4737, while csv and JSON print 89.47368421052632. 50:800:15 gives 50 + 50 = 100, and
    // 700.25:760.75:2 gives 700.25 + 30.25 = 730.5, both without trailing zeros.
    const Case cases[] = {
        {"50:800:19", "table", "89.4737"},          {"50:800:19", "csv", "89.47368421052632"},
        {"50:800:19", "json", "89.47368421052632"}, {"50:800:15", "table", "100"},
        {"700.25:760.75:2", "table", "730.5"},
    };
    for (const Case& c : cases) {
        const Outcome r = run_cli({"azeotrope", "--system", "Methanol-2-Propanol",
                                   "--pressure-range", c.range, "--format", c.format});
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string pressure = std::string(c.second_step);
        // Where the second pressure sits: in JSON right after the first sweep entry closes; in csv
        // at the start of a row whose next field is "-", since Methanol-2-Propanol has no
        // azeotrope; in the table between column padding.
        const std::string expected = std::string(c.format) == "json"
                                         ? "}, {\"pressure\": " + pressure + ", "
                                     : std::string(c.format) == "csv" ? "\n" + pressure + ",-,"
                                                                      : " " + pressure + "  ";
        EXPECT_NE(r.out.find(expected), std::string::npos) << c.range << "\n" << r.out;
    }
}

// The isothermal azeotrope: where y = x the bubble pressure has its maximum (Hexane-Ethanol at
// 50 °C near x = 0.68), stated in every format; none for Methanol-2-Propanol.
TEST(CliPxy, StatesTheAzeotropeInEveryFormat) {
    struct Case {
        const char* system;
        const char* format;
        std::string stated;
    };
    // In csv the azeotrope block follows an empty line even without rows, as its heading alone;
    // the table instead states that there is no azeotrope at the temperature.
    const Case cases[] = {
        {"Hexane-Ethanol", "table",
         "\nAzeotrope: x = 0.6843 (Hexane), P = 553.303 mmHg, minimum-boiling (pressure "
         "maximum)\n"},
        {"Hexane-Ethanol", "csv",
         "\n\nAzeotrope,x (Hexane),P (mmHg),Kind\n1,0.6843,553.303,minimum-boiling\n"},
        {"Hexane-Ethanol", "json",
         "\"azeotropes\": [{\"x\": 0.6843, \"P\": 553.303, \"kind\": \"minimum-boiling\", "
         "\"sentence\": \"Azeotrope: x = 0.6843 (Hexane), P = 553.303 mmHg, minimum-boiling "
         "(pressure maximum)\"}]"},
        {"Methanol-2-Propanol", "table", "\nNo azeotrope at 50 °C\n"},
        {"Methanol-2-Propanol", "csv", "\n\nAzeotrope,x (Methanol),P (mmHg),Kind\n"},
        {"Methanol-2-Propanol", "json", "\"azeotropes\": []"},
    };
    for (const Case& c : cases) {
        const Outcome r = run_cli({"pxy", "--system", c.system, "--temperature", "50", "--points",
                                   "5", "--format", c.format});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_NE(r.out.find(c.stated), std::string::npos) << c.system << " " << c.format << "\n"
                                                           << r.out;
        // Table and csv end with the azeotrope part; in JSON a warnings list follows it, so only
        // its presence is checked there.
        if (std::string(c.format) != "json") {
            EXPECT_TRUE(r.out.ends_with(c.stated)) << r.out;
        }
    }
}

// The dew table is one heading line and one row; its first column gives the vapour as the mole
// fraction of Water, beside x and y of Ethanol.
TEST(CliDew, TableAndJson) {
    const Outcome table =
        run_cli({"dew", "--system", "Ethanol-Water", "--pressure", "760", "--composition", "0.5"});
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_NE(table.out.find("Vapour Comp. (Water Mol. Frac.)  x (Ethanol Mol. Frac.)  "
                             "y (Ethanol Mol. Frac.)  Td (°C)"),
              std::string::npos)
        << table.out;
    EXPECT_EQ(count_lines(table.out), 2);

    // The key's second component is the MVC here: its fraction is y itself.
    const Outcome json = run_cli({"dew", "--system", "Heptane-Ethanol", "--pressure", "760",
                                  "--composition", "1", "--format", "json"});
    // Composition 1 here is pure ethanol vapour, so x and y are both 1 and Td, 78.29 °C, is
    // ethanol's boiling point at 760 mmHg.
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("\"values\": [\"Heptane-Ethanol\", 760, 1, 1, 1, 78.29]"),
              std::string::npos)
        << json.out;
}

TEST(CliPxy, TableInTheChosenUnit) {
    const Outcome mmHg =
        run_cli({"pxy", "--system", "Ethanol-Water", "--temperature", "70", "--points", "5"});
    ASSERT_EQ(mmHg.code, 0) << mmHg.err;
    EXPECT_EQ(mmHg.out,
              "   x (Ethanol)  y (Ethanol)  P (mmHg)  gamma1 (Ethanol)  gamma2 (Water)\n"
              "1            0            0   233.655              7.73               1\n"
              "2         0.25        0.555   460.595             1.864           1.169\n"
              "3          0.5         0.66   509.834             1.225           1.485\n"
              "4         0.75        0.792    541.76             1.042            1.93\n"
              "5            1            1   548.856                 1           2.545\n"
              "\n"
              "Azeotrope: x = 0.9312 (Ethanol), P = 550.388 mmHg, minimum-boiling (pressure "
              "maximum)\n");

    // The unit changes only the pressure column; the γ values in the kPa row match the table's
    // 1.225 and 1.485.
    const Outcome kPa = run_cli({"pxy", "--system", "Ethanol-Water", "--temperature", "70",
                                 "--points", "5", "--unit", "kPa", "--format", "json"});
    ASSERT_EQ(kPa.code, 0) << kPa.err;
    EXPECT_EQ(kPa.out.rfind("{\"system\": \"Ethanol-Water\", \"temperature\": 70, \"unit\": "
                            "\"kPa\", \"MVC\": \"Ethanol\", \"LVC\": \"Water\", \"model\": "
                            "{\"name\": \"wilson\", \"Lambda12\": 0.1388, \"Lambda21\": 0.9296}, "
                            "\"headers\": "
                            "[\"x (Ethanol)\", \"y (Ethanol)\", \"P (kPa)\"",
                            0),
              0u)
        << kPa.out;
    // 509.834 mmHg is 67.972 kPa.
    EXPECT_NE(kPa.out.find("[0.5, 0.66, 67.972, 1.225, 1.485]"), std::string::npos) << kPa.out;
}

TEST(CliPhysics, BadInputIsOneLineWithExitCode2) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const std::string EW = "Ethanol-Water";
    // A step count must be a whole number from 1 to 1000, so 0 and 2.5 both fail. A range starting
    // at 0 fails like a negative pressure, inf fails like a word as a temperature, 4 points is
    // below the least of 5, and an unknown unit gets a message listing mmHg.
    const Case cases[] = {
        {{"azeotrope", "--system", EW}, "either --pressure"},
        {{"azeotrope", "--system", EW, "--pressure", "760", "--pressure-range", "1:2:3"},
         "either --pressure"},
        {{"azeotrope", "--system", EW, "--pressure-range", "100:200"}, "FROM:TO:STEPS"},
        {{"azeotrope", "--system", EW, "--pressure-range", "100:200:0"}, "1 to 1000"},
        {{"azeotrope", "--system", EW, "--pressure-range", "100:200:2.5"}, "1 to 1000"},
        {{"azeotrope", "--system", EW, "--pressure-range", "0:200:2"}, "greater than 0"},
        {{"azeotrope", "--system", EW, "--pressure", "-1"}, "greater than 0"},
        {{"dew", "--system", EW, "--pressure", "760"}, "missing option --composition"},
        {{"dew", "--system", EW, "--pressure", "760", "--composition", "2"}, "0 to 1"},
        {{"dew", "--system", EW, "--pressure", "760", "--composition", "0.5", "--type", "mass"},
         "unknown option"},
        {{"pxy", "--system", EW}, "missing option --temperature"},
        {{"pxy", "--system", EW, "--temperature", "warm"}, "temperature"},
        {{"pxy", "--system", EW, "--temperature", "inf"}, "temperature"},
        {{"pxy", "--system", EW, "--temperature", "70", "--points", "4"}, "5 to 100"},
        {{"pxy", "--system", EW, "--temperature", "70", "--unit", "Pa"}, "\"mmHg\""},
    };
    for (const Case& c : cases) {
        expect_bad_input(c.args, c.mentions);
    }
}

// Below the higher melting point a result is still given, with a warning: in JSON a "warnings"
// list, in table form one line on standard error; below the lower one nothing is liquid.
TEST(CliMeltingPoints, WarnBetweenTheMeltingPointsAndRefuseBelowBoth) {
    // -5 °C lies above ethanol's melting point (-114 °C) but below water's, so this one text
    // serves the pxy and diagram checks below.
    const std::string warning =
        "below the melting point of Water (0 °C): part of this diagram may be solid";
    // In JSON the warning is the last item of the output, and standard error stays empty.
    const Outcome json = run_cli({"pxy", "--system", "Ethanol-Water", "--temperature", "-5",
                                  "--points", "5", "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_TRUE(
        json.out.ends_with("]], \"azeotropes\": [], \"warnings\": [\"" + warning + "\"]}\n"))
        << json.out;
    EXPECT_EQ(json.err, "");

    const Outcome table =
        run_cli({"pxy", "--system", "Ethanol-Water", "--temperature", "-5", "--points", "5"});
    ASSERT_EQ(table.code, 0) << table.err;
    // In table form the same text goes to standard error with a warning prefix, and the table is
    // still printed.
    EXPECT_EQ(table.err, "brevant-cli: warning: " + warning + "\n");
    EXPECT_FALSE(table.out.empty());

    const Outcome warm = run_cli({"pxy", "--system", "Ethanol-Water", "--temperature", "25",
                                  "--points", "5", "--format", "json"});
    EXPECT_TRUE(warm.out.ends_with("]], \"azeotropes\": [], \"warnings\": []}\n")) << warm.out;
    EXPECT_EQ(warm.err, "");

    // Below both melting points nothing is liquid: exit code 3, and the refusal gives the accepted
    // span, from ethanol's melting point up to 240.75 °C, ethanol's critical temperature.
    const Outcome cold =
        run_cli({"pxy", "--system", "Ethanol-Water", "--temperature", "-120", "--points", "5"});
    EXPECT_EQ(cold.code, 3);
    EXPECT_EQ(cold.err, "brevant-cli: Liquid of Ethanol-Water at -120 °C Lies Below the Melting "
                        "Point of Ethanol (-114 °C)! Please Enter a Temperature from -114 °C up "
                        "to 240.75 °C.\n");

    // A diagram at a pressure low enough that water's side is below 0 °C.
    const Outcome diagram =
        run_cli({"diagram", "--system", "Ethanol-Water", "--pressure", "2", "--points", "5"});
    ASSERT_EQ(diagram.code, 0) << diagram.err;
    EXPECT_EQ(diagram.err, "brevant-cli: warning: " + warning + "\n");
    // Hexane-Ethanol at 0.001 mmHg boils near -105 °C: between the melting points of ethanol
    // (-114 °C) and hexane (-95 °C).
    const Outcome cold_diagram = run_cli(
        {"diagram", "--system", "Hexane-Ethanol", "--pressure", "0.001", "--format", "json"});
    ASSERT_EQ(cold_diagram.code, 0) << cold_diagram.err;
    EXPECT_NE(cold_diagram.out.find("\"warnings\": [\"below the melting point of Hexane (-95 °C)"),
              std::string::npos);
    // At 0.00001 mmHg the boiling point also falls below ethanol's melting point, so a point there
    // is refused with exit code 3.
    const Outcome too_low = run_cli(
        {"point", "--system", "Hexane-Ethanol", "--pressure", "0.00001", "--composition", "0.5"});
    EXPECT_EQ(too_low.code, 3);
    EXPECT_NE(too_low.err.find("Lies Below the Melting Point of Ethanol (-114 °C)!"),
              std::string::npos)
        << too_low.err;
}
