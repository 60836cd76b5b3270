// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/numbers.hpp"
#include "thermo/practice_log.hpp"

#include <gtest/gtest.h>

using namespace thermo;

TEST(PracticeLog, CountsTriesAndKeepsTheLastAnswers) {
    const PracticeProblem problem =
        *make_practice_problem(PracticeKind::BubblePoint, resolve_system("Ethanol-Water"),
                               "Ethanol-Water", 1)
             .problem;
    // The expected CSV lists temperature first and y second, so answers[0] and answers[1] are
    // taken to hold those two values.
    const double T = problem.answers[0].value;
    const double y = problem.answers[1].value;
    PracticeLogRecord record = practice_log_record(problem);
    EXPECT_EQ(record.tries, 0);
    // Every call adds one to tries, even a wrong one: here the temperature is 5 too high.
    record_attempt(record, problem, {{"temperature", T + 5}, {"y", y}});
    EXPECT_EQ(record.tries, 1);
    EXPECT_FALSE(record.right);
    // A right temperature alone does not make the record right, because every answer of the
    // problem must be given.
    record_attempt(record, problem, {{"temperature", T}});
    EXPECT_FALSE(record.right); // y left out
    // The third try has both answers right and an extra "stages" entry, so right is true after
    // three tries.
    record_attempt(record, problem, {{"temperature", T}, {"y", y}, {"stages", 3}});
    EXPECT_EQ(record.tries, 3);
    EXPECT_TRUE(record.right);
    ASSERT_EQ(record.answers.size(), 2u); // "stages" is no answer of a bubble point
    record.solution_shown = true;

    const std::string csv = practice_log_csv({record});
    const std::string given = "pressure=" + shortest_text(problem.given[0].value) +
                              " mmHg; composition=" + shortest_text(problem.given[1].value);
    EXPECT_EQ(csv, "Problem,Kind,System,Seed,Unit,Given,Answers,Right,Tries,Solution shown\n"
                   "1,bubble-point,Ethanol-Water,1,mmHg," +
                       given + ",temperature=" + shortest_text(T) + "; y=" + shortest_text(y) +
                       ",yes,3,yes\n");
}

// A mixture's own name is the user's text: quoted when it holds a comma, and never read as a
// formula by a spreadsheet.
TEST(PracticeLog, QuotesTextsAndDefusesFormulas) {
    PracticeLogRecord record;
    record.kind = "azeotrope";
    record.system = "=HYPERLINK(\"x\"),A";
    record.seed = 9;
    record.unit = "kPa";
    record.given = {{"pressure", 101.3}};
    record.answers = {{"azeotrope", 0}};
    // The header line is 71 characters with its newline, so substr(71) keeps only the row. The
    // system gets a leading apostrophe, its quotes doubled and the field quoted because of its
    // comma, and a 0 yes/no answer prints as false.
    EXPECT_EQ(practice_log_csv({record}).substr(71),
              "1,azeotrope,\"'=HYPERLINK(\"\"x\"\"),A\",9,kPa,pressure=101.3 kPa,azeotrope=false,"
              "no,0,no\n");
}
