// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "practice.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace thermo {

// A student's log of practice problems, one record a problem, that the page and the desktop keep
// and the student hands in as CSV: what was set (kind, system, seed, the given values), the last
// answers checked, whether they were all right, how many checks it took and whether the solution
// was shown.
struct PracticeLogRecord {
    std::string kind;
    std::string system;
    std::uint64_t seed = 0;
    std::string unit;
    std::vector<PracticeGiven> given;
    std::vector<PracticeGiven> answers; // the last answers checked, by answer name
    bool right = false;                 // every answer of the last check right
    int tries = 0;                      // checks made
    bool solution_shown = false;
};

// A new record of a problem, before any answer.
PracticeLogRecord practice_log_record(const PracticeProblem& problem);

// One check of `answers` against the problem: counted as a try; right when every answer the
// problem asks for is given and right. Names the problem never asks for are left out.
void record_attempt(PracticeLogRecord& record, const PracticeProblem& problem,
                    const std::vector<PracticeGiven>& answers);

// The log as CSV with the header "Problem,Kind,System,Seed,Unit,Given,Answers,Right,Tries,
// Solution shown": given values and answers as "name=value" joined by "; ", the azeotrope's
// answer as true or false, Right and Solution shown as yes or no. A text that a spreadsheet
// would take for a formula (starting with =, +, - or @) is written after an apostrophe.
std::string practice_log_csv(const std::vector<PracticeLogRecord>& records);

// The same log as a table, the header first, each cell's text as the CSV holds it before quoting
// (the workbook sheet the student hands in has these cells).
std::vector<std::vector<std::string>>
practice_log_table(const std::vector<PracticeLogRecord>& records);

} // namespace thermo
