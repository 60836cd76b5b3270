// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/practice.hpp"

#include <string>
#include <vector>

namespace cli {

// A practice problem and its solution as JSON, one object (stable; docs/practice.md):
// {"kind", "system", "seed", "statement", "given": {"pressure", "unit", ...},
//  "answers": {NAME: {"value", "tolerance"}}}. The azeotrope answer's value is true or false.
std::string practice_json(const thermo::PracticeProblem& problem);

// The same as a plain-text sheet (statement, given values, answers with tolerances) or as csv
// rows "Part,Name,Value,Tolerance".
std::string practice_text(const thermo::PracticeProblem& problem);
std::string practice_csv(const thermo::PracticeProblem& problem, bool with_header = true);

// The problem in the chosen format.
std::string render_practice(const std::string& format, const thermo::PracticeProblem& problem);

// One student's problems of an exercise set.
struct StudentSheet {
    std::string student;
    std::vector<thermo::PracticeProblem> problems;
};

// An exercise set's problems with their solutions, for one student or (`class_key`) the whole
// class: JSON {"title", "student", "problems": [...]} or {"title", "students": [{"student",
// "problems"}]}, csv rows "Student,Problem,Part,Name,Value,Tolerance", or a text sheet per
// student.
std::string render_sheets(const std::string& format, const std::string& title,
                          const std::vector<StudentSheet>& sheets, bool class_key);

// Checked answers: one row each, "Answer,Verdict,Direction,Message" (table or csv), or JSON
// {"kind", "system", "seed", "checks": [{"answer", "right", "direction", "sentence"}],
//  "all_right"}.
std::string render_checks(const std::string& format, const thermo::PracticeProblem& problem,
                          const std::vector<thermo::AnswerCheck>& checks);

// "too high", "too low", "wrong", "not asked", "" for a right answer.
std::string direction_text(thermo::Judgement judgement);

} // namespace cli
