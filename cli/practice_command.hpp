// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/practice.hpp"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// brevant-cli practice: one problem and its solution (--kind KIND SYSTEM --seed N), a student's
// answers checked (--answer NAME=VALUE, repeatable; exit 4 when any is wrong), or an exercise
// set's problems for one student (--set FILE --student ID) or the class (--students FILE).
int practice_command(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// --seed and --kind as the command takes them; each throws BadInput naming the option.
std::uint64_t seed_option(const std::string& text);
thermo::PracticeKind kind_option(const std::string& text);

// One --answer NAME=VALUE as typed.
struct GivenAnswer {
    std::string name;
    std::string text;
};

// The checks of the given answers, then a wrong line for each asked answer left out; throws
// BadInput for an answer given twice, a value that is not a number (or, for the azeotrope, true
// or false) and a name the kind never asks for.
std::vector<thermo::AnswerCheck> checked_answers(const thermo::PracticeProblem& problem,
                                                 const std::vector<GivenAnswer>& answers);

} // namespace cli
