// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// brevant-cli practice: one problem and its solution (--kind KIND SYSTEM --seed N), a student's
// answers checked (--answer NAME=VALUE, repeatable; exit 4 when any is wrong), or an exercise
// set's problems for one student (--set FILE --student ID) or the class (--students FILE).
int practice_command(std::vector<std::string> args, std::ostream& out, std::ostream& err);

} // namespace cli
