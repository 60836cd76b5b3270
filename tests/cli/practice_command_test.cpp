// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_run.hpp"
#include "thermo/numbers.hpp"

#include <nlohmann/json.hpp>

using cli_test::expect_bad_input;
using cli_test::Outcome;
using cli_test::run_cli;

namespace {

const std::vector<std::string> kKinds = {"bubble-point", "dew-point",     "flash", "azeotrope",
                                         "volatility",   "mccabe-thiele", "pxy"};

std::vector<std::string> practice(const std::string& kind, const std::string& system,
                                  const std::string& seed) {
    return {"practice", "--kind", kind, "--system", system, "--seed", seed};
}

std::string answer_text(const nlohmann::json& value) {
    return value.is_boolean() ? (value.get<bool>() ? "true" : "false")
                              : thermo::shortest_text(value.get<double>());
}

} // namespace

// The JSON names the problem as asked, and its own answers, given back, are all right (exit 0);
// one answer moved just past its tolerance is wrong in that direction (exit 4), and an answer
// left out is wrong.
TEST(PracticeCommand, OwnAnswersPassAndAnAnswerPastItsToleranceFails) {
    // Each kind runs with two systems at the fixed seed 17. That gives fourteen reproducible
    // problems, and each one is printed, answered right and, unless its answer is boolean,
    // answered wrong.
    for (const std::string& kind : kKinds) {
        for (const char* system : {"Ethanol-Water", "Acetone-Methanol"}) {
            const std::vector<std::string> args = practice(kind, system, "17");
            std::vector<std::string> json = args;
            // The JSON form is asked with --unit kPa, so given.unit reads back as kPa. The later
            // answer runs also pass --unit kPa, so values given back are read in the unit they
            // were printed in.
            json.insert(json.end(), {"--unit", "kPa", "--format", "json"});
            const Outcome printed = run_cli(json);
            ASSERT_EQ(printed.code, 0) << printed.err;
            const nlohmann::json problem = nlohmann::json::parse(printed.out);
            EXPECT_EQ(problem["kind"], kind);
            EXPECT_EQ(problem["system"], system);
            EXPECT_EQ(problem["seed"], 17);
            EXPECT_EQ(problem["given"]["unit"], "kPa");
            // There are six top-level keys: the five read here and one more. A key added to or
            // dropped from the problem JSON fails this count.
            EXPECT_EQ(problem.size(), 6u);
            // This keeps --format json, so the checking run answers in JSON and its all_right
            // field can be read.
            std::vector<std::string> right = json;
            for (const auto& [name, answer] : problem["answers"].items()) {
                // Every answer the problem lists is given back, formatted by answer_text, under
                // its own name as NAME=VALUE.
                right.insert(right.end(), {"--answer", name + "=" + answer_text(answer["value"])});
            }
            const Outcome all_right = run_cli(right);
            EXPECT_EQ(all_right.code, 0) << kind << ' ' << all_right.out;
            EXPECT_EQ(nlohmann::json::parse(all_right.out)["all_right"], true);

            // nlohmann::json objects iterate their keys in sorted order by default, so this is the
            // alphabetically first answer name.
            const auto first = problem["answers"].items().begin();
            if (first.value()["value"].is_boolean()) {
                continue; // the azeotrope's yes or no: judged in the core's tests
            }
            // With value 80 and tolerance 0.5, this gives 80 - 0.505 - 0.000001 = 79.494999, just
            // under the low edge 79.5. The 1e-6 keeps it past the edge even when the tolerance is
            // 0.
            const double past = first.value()["value"].get<double>() -
                                first.value()["tolerance"].get<double>() * 1.01 - 1e-6;
            // This starts from args, not json, so the output is the table. Only this one answer is
            // given, so the table must also report the others as not answered. That expects every
            // non-boolean kind to have more than one answer.
            std::vector<std::string> wrong = args;
            wrong.insert(wrong.end(), {"--unit", "kPa", "--answer",
                                       first.key() + "=" + thermo::shortest_text(past)});
            const Outcome low = run_cli(wrong);
            // Exit 4 marks a wrong answer, as opposed to 0 for all right and 3 for a system that
            // cannot serve the kind.
            EXPECT_EQ(low.code, 4) << kind;
            EXPECT_NE(low.out.find("too low"), std::string::npos) << low.out;
            EXPECT_NE(low.out.find("is not answered."), std::string::npos) << low.out;
        }
    }
}

TEST(PracticeCommand, TableAndCsvShowTheStatementAndAnswers) {
    // With no --format, the output starts with the line "system, kind, seed N", then a blank line,
    // then the problem statement.
    const Outcome table = run_cli(practice("bubble-point", "Ethanol-Water", "3"));
    ASSERT_EQ(table.code, 0);
    EXPECT_EQ(table.out.rfind("Ethanol-Water, bubble-point, seed 3\n\nA liquid of Ethanol", 0), 0u)
        << table.out;
    EXPECT_NE(table.out.find("temperature"), std::string::npos);
    std::vector<std::string> csv = practice("flash", "Ethanol-Water", "3");
    csv.insert(csv.end(), {"--format", "csv"});
    const Outcome rows = run_cli(csv);
    // CSV rows have four columns. Problem rows leave Tolerance empty, and answer rows follow with
    // Part set to answer.
    EXPECT_EQ(rows.out.rfind("Part,Name,Value,Tolerance\nproblem,kind,flash,\n", 0), 0u);
    EXPECT_NE(rows.out.find("\nanswer,vapour_fraction,"), std::string::npos);
}

TEST(PracticeCommand, RefusesBadInputNamingIt) {
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--kind", "boiling", "--seed", "1"}, "kind \"boiling\" is not one of bubble-point"},
        {{"--kind", "flash", "--seed", "-1"}, "seed \"-1\" is not a whole number"},
        {{"--kind", "flash", "--seed", "1.5"}, "seed \"1.5\""},
        {{"--kind", "flash"}, "missing option --seed"},
        {{"--kind", "bubble-point", "--seed", "1", "--answer", "T=80"},
         "answer \"T\" is not one of temperature, y"},
        {{"--kind", "bubble-point", "--seed", "1", "--answer", "temperature=hot"},
         "\"hot\" is not a number"},
        {{"--kind", "bubble-point", "--seed", "1", "--answer", "y=0.5", "--answer", "y=0.6"},
         "answer y is given twice"},
        {{"--kind", "bubble-point", "--seed", "1", "--answer", "y"},
         "answer \"y\" is not NAME=VALUE"},
        {{"--kind", "bubble-point", "--seed", "1", "--answer"}, "--answer needs NAME=VALUE"},
        {{"--kind", "azeotrope", "--seed", "1", "--answer", "azeotrope=maybe"},
         "is not true or false"},
    };
    // Every case runs against Ethanol-Water, so only the listed options vary. expect_bad_input
    // checks that the message contains the given text.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"practice", "--system", "Ethanol-Water"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        expect_bad_input(args, c.mentions);
    }
}

// A pair whose azeotrope leaves no column a worksheet can draw within the default ranges: no
// problem, exit 3 and the reason.
TEST(PracticeCommand, ASystemThatCannotServeTheKindIsRefused) {
    // Refusal sends nothing to stdout and the reason to stderr, under exit 3.
    const Outcome r = run_cli(practice("mccabe-thiele", "Cyclohexane-Ethanol", "0"));
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("Cyclohexane-Ethanol cannot serve mccabe-thiele problems"),
              std::string::npos)
        << r.err;
}

// One student's problems are the ones the class's answer key lists for that student.
TEST(PracticeCommand, ExerciseSetForAStudentAndTheClass) {
    // The set and the student list are example files in the source tree, read by path.
    const std::string set = BREVANT_SOURCE_DIR "/examples/exercise-set-week5.json";
    const std::string students = BREVANT_SOURCE_DIR "/examples/students-week5.txt";
    const Outcome one =
        run_cli({"practice", "--set", set, "--student", "s1002", "--format", "json"});
    ASSERT_EQ(one.code, 0) << one.err;
    const nlohmann::json sheet = nlohmann::json::parse(one.out);
    EXPECT_EQ(sheet["title"], "Week 5: flash and McCabe-Thiele");
    EXPECT_EQ(sheet["student"], "s1002");
    ASSERT_EQ(sheet["problems"].size(), 5u);
    const Outcome all =
        run_cli({"practice", "--set", set, "--students", students, "--format", "json"});
    ASSERT_EQ(all.code, 0) << all.err;
    const nlohmann::json key = nlohmann::json::parse(all.out);
    ASSERT_EQ(key["students"].size(), 3u);
    EXPECT_EQ(key["students"][1]["student"], "s1002");
    // The class key lists s1002 second, and its problems must equal that student's own sheet. The
    // first student's problems differ, which shows the sheet depends on the student.
    EXPECT_EQ(key["students"][1]["problems"], sheet["problems"]);
    EXPECT_NE(key["students"][0]["problems"], sheet["problems"]);

    // These are option combinations that --set does not accept. Each case names the part of the
    // message it must contain.
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } refused[] = {
        {{"--set", set}, "give either --student ID or --students FILE with --set"},
        {{"--set", set, "--student", "s1", "--students", students}, "give either --student"},
        {{"--set", set, "--student", "s1", "--seed", "3"}, "--seed is not used with --set"},
        {{"--set", set, "--student", " "}, "--student: a student's ID or name is needed"},
        {{"--set", set, "--student", "s1\nrm"}, "--student: a student's ID is at most 80"},
        {{"--student", "s1"}, "--student and --students need --set FILE"},
        {{"--set", set, "--student", "s1", "--answer", "x=1"}, "--answer checks one problem"},
        {{"--set", students, "--student", "s1"}, "students-week5.txt: the file is not valid JSON"},
    };
    for (const auto& c : refused) {
        std::vector<std::string> args = {"practice"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        expect_bad_input(args, c.mentions);
    }
}
