// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_run.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using cli_test::count_lines;
using cli_test::expect_bad_input;
using cli_test::Outcome;
using cli_test::run_cli;

TEST(CliCompounds, ListsMatchesByNameCasOrFormula) {
    const Outcome benzene = run_cli({"compounds", "c6h6"});
    ASSERT_EQ(benzene.code, 0) << benzene.err;
    EXPECT_EQ(benzene.out.substr(0, benzene.out.find('\n') + 1),
              "Benzene\t71-43-2\tC6H6\t80.09\tunifac,dortmund,wilson,nrtl,uniquac\n");
    const Outcome by_cas = run_cli({"compounds", "64-17-5"});
    EXPECT_EQ(by_cas.out.substr(0, 8), "Ethanol\t");
    // A compound whose boiling point and correlation disagree is marked.
    const Outcome phthalic = run_cli({"compounds", "88-99-3"}); // phthalic acid
    ASSERT_EQ(count_lines(phthalic.out), 1) << phthalic.out;
    EXPECT_NE(phthalic.out.find("\tinconsistent Tb\n"), std::string::npos) << phthalic.out;
    EXPECT_EQ(run_cli({"compounds", "no such compound"}).out, "");
}

// Names or CAS numbers, any case, either order: the same mixture, the more volatile first.
TEST(CliCompound, AnyOrderAndSpellingGiveTheSameMixture) {
    const Outcome first =
        run_cli({"diagram", "--compound", "Benzene", "--compound", "cyclohexane", "--model",
                 "unifac", "--pressure", "760", "--points", "5", "--format", "json"});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.out.find("\"model\": {\"name\": \"unifac\", \"title\": \"UNIFAC, ChemSep "
                             "8.32\"}"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("\"MVC\": \"Benzene\""), std::string::npos) << first.out;
    const Outcome second =
        run_cli({"diagram", "--compound", "110-82-7", "--compound", "BENZENE", "--model", "unifac",
                 "--pressure", "760", "--points", "5", "--format", "json"});
    EXPECT_EQ(second.out, first.out);
}

TEST(CliCompound, RefusalsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const std::vector<std::string> tail = {"--pressure", "760"};
    const Case cases[] = {
        {{"diagram", "--compound", "benzen", "--compound", "toluene", "--model", "unifac"},
         "nearest: \"Benzene\""},
        {{"diagram", "--compound", "benzene", "--compound", "71-43-2", "--model", "unifac"},
         "the two compounds must differ"},
        {{"diagram", "--compound", "thiophene", "--compound", "water", "--model", "unifac"},
         "UNIFAC has no parameters between main groups"},
        {{"diagram", "--compound", "acetone", "--compound", "n-hexane", "--model", "uniquac"},
         "has no uniquac parameters for Acetone with N-hexane"},
        {{"diagram", "--compound", "benzene", "--model", "unifac"}, "give two compounds"},
        {{"diagram", "--compound", "benzene", "--compound", "toluene", "--compound", "water",
          "--model", "unifac"},
         "option --compound is given more than once"},
        {{"diagram", "--compound", "benzene", "--compound", "toluene"}, "missing option --model"},
        {{"diagram", "--system", "Ethanol-Water", "--model", "unifac"}, "goes with --compound"},
        {{"diagram", "--system", "Ethanol-Water", "--compound", "benzene", "--compound", "toluene",
          "--model", "unifac"},
         "not two of them"},
        {{"lab", "--compound", "benzene", "--compound", "toluene", "--model", "unifac"},
         "unknown option \"--compound\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), tail.begin(), tail.end());
        expect_bad_input(args, c.mentions);
    }
}

// Below the lower end of a compound's vapour-pressure range there is no result: the refusal
// says which compound's range, as the melting and critical limits do.
TEST(CliCompound, ConditionsOutsideTheVapourPressureRangeAreRefused) {
    const Outcome r = run_cli({"pxy", "--compound", "benzene", "--compound", "toluene", "--model",
                               "dortmund", "--temperature", "-120"});
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.err.find("Lies Below the Vapour-Pressure Range of Benzene (-1.11 °C)!"),
              std::string::npos)
        << r.err;
    const Outcome high = run_cli({"diagram", "--compound", "benzene", "--compound", "toluene",
                                  "--model", "dortmund", "--pressure", "1e6"});
    EXPECT_EQ(high.code, 3) << high.out;
    EXPECT_NE(high.err.find("Critical Temperature of Benzene"), std::string::npos) << high.err;
}

// A dew point below where a vapour-pressure correlation reaches is refused for that reason, with
// the least pressure that has one, for every model: not as a liquid that splits "at nan °C",
// nor with "Pressures Above 0".
TEST(CliCompound, DewPointsBelowTheVapourPressureRangeAreRefused) {
    for (const char* model : {"unifac", "nrtl", "uniquac", "wilson"}) {
        const Outcome r = run_cli({"dew", "--compound", "ethanol", "--compound", "water", "--model",
                                   model, "--pressure", "1", "--composition", "0.5"});
        EXPECT_EQ(r.code, 3) << model << ": " << r.out;
        const std::string said =
            "Lies Below the Vapour-Pressure Range of Water (ChemSep) (-10 °C)! "
            "Please Enter a Pressure of at Least ";
        const std::size_t at = r.err.find(said);
        ASSERT_NE(at, std::string::npos) << model << ": " << r.err;
        // The dew pressure of the half-and-half vapour at -10 °C: some 4 mmHg for every model.
        const double least = std::stod(r.err.substr(at + said.size()));
        EXPECT_GT(least, 3.5) << model;
        EXPECT_LT(least, 4.5) << model;
        const Outcome above =
            run_cli({"dew", "--compound", "ethanol", "--compound", "water", "--model", model,
                     "--pressure", "8", "--composition", "0.5"});
        EXPECT_EQ(above.code, 0) << model << ": " << above.err;
    }
}

// The activity command works on built-in systems as on library pairs; its first and last
// rows hold the two values at infinite dilution.
TEST(CliActivity, TableAndInfiniteDilution) {
    const Outcome table =
        run_cli({"activity", "--system", "Ethanol-Water", "--temperature", "70", "--points", "5"});
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_EQ(table.out,
              "   x (Ethanol)  gamma1 (Ethanol)  gamma2 (Water)  ln gamma1  ln gamma2   GE/RT\n"
              "1            0            7.7301               1     2.0451          0       0\n"
              "2         0.25            1.8635          1.1692     0.6225     0.1563  0.2729\n"
              "3          0.5            1.2254          1.4854     0.2033     0.3957  0.2995\n"
              "4         0.75            1.0422          1.9302     0.0413     0.6576  0.1954\n"
              "5            1                 1          2.5452          0     0.9342       0\n"
              "gamma1 at infinite dilution (Ethanol): 7.7301\n"
              "gamma2 at infinite dilution (Water): 2.5452\n");
    const Outcome json =
        run_cli({"activity", "--compound", "ethanol", "--compound", "water", "--model", "dortmund",
                 "--temperature", "70", "--format", "json"});
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("\"gamma1_infinite\": "), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("modified UNIFAC (Dortmund 2016), ChemSep 8.32"), std::string::npos);
    // γ depends on T for a library model.
    const Outcome cooler =
        run_cli({"activity", "--compound", "ethanol", "--compound", "water", "--model", "dortmund",
                 "--temperature", "30", "--format", "json"});
    EXPECT_NE(cooler.out, json.out);
}

// A library mixture's file holds all it needs: the file's runs print the same bytes as the
// --compound runs, for every model, and the file names its version and source.
TEST(CliMixtureFile, LibraryMixtureFileGivesTheSameBytes) {
    struct Case {
        const char* first;
        const char* second;
        const char* model;
    };
    const Case cases[] = {{"cyclohexane", "benzene", "unifac"},
                          {"water", "ethanol", "dortmund"},
                          {"water", "methanol", "wilson"},
                          {"methanol", "water", "nrtl"},
                          {"water", "methanol", "uniquac"},
                          // named like a built-in component but for letter case
                          {"ethyl acetate", "ethanol", "unifac"}};
    // The process's own name: two test runs at once (two build trees) must not share the file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("brevant-library-mixture-" + std::to_string(::getpid()) + ".json"))
                                 .string();
    for (const Case& c : cases) {
        const std::vector<std::string> compounds = {"--compound", c.first,   "--compound",
                                                    c.second,     "--model", c.model};
        std::vector<std::string> make = {"mixture"};
        make.insert(make.end(), compounds.begin(), compounds.end());
        const Outcome file = run_cli(make);
        ASSERT_EQ(file.code, 0) << file.err;
        EXPECT_EQ(file.out.rfind("{ \"format\": \"brevant-mixture\", \"version\": 2,", 0), 0u);
        EXPECT_NE(file.out.find("Harry Kooijman and Ross Taylor"), std::string::npos);
        std::ofstream(path, std::ios::binary) << file.out;
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"diagram", "--pressure", "760", "--format", "json"},
              std::vector<std::string>{"point", "--pressure", "500", "--composition", "0.3"},
              std::vector<std::string>{"azeotrope", "--pressure", "760"},
              std::vector<std::string>{"activity", "--temperature", "60", "--format", "csv"}}) {
            std::vector<std::string> by_compound = command;
            by_compound.insert(by_compound.begin() + 1, compounds.begin(), compounds.end());
            std::vector<std::string> by_file = command;
            by_file.insert(by_file.begin() + 1, {"--mixture", path});
            const Outcome a = run_cli(by_compound);
            const Outcome b = run_cli(by_file);
            EXPECT_EQ(a.code, 0) << c.model << " " << command[0] << ": " << a.err;
            EXPECT_EQ(a.out, b.out) << c.model << " " << command[0];
            EXPECT_EQ(a.err, b.err) << c.model << " " << command[0];
        }
    }
    std::filesystem::remove(path);
}
