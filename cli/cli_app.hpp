// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 2;
inline constexpr int kExitUntrusted = 3;
// brevant-cli practice --answer: at least one answer is wrong.
inline constexpr int kExitWrongAnswer = 4;
// A fault of brevant-cli itself (an exception no command expected), as sysexits.h's EX_SOFTWARE.
inline constexpr int kExitInternal = 70;

// What brevant-cli refused, as a value a front end can act on: the exit code (2, 3 or 70), the
// option it is about as the page's fields name it ("" when no one option is at fault), other
// options it concerns, and the sentence it wrote on standard error.
struct Refusal {
    int code = kExitOk;
    std::string option;
    std::vector<std::string> also;
    std::string sentence;
};

// The refusal of the exception being handled, as cli::run reports it: call it in a catch block.
// A BadInput is exit 2, an Untrusted exit 3, any other exception a fault of brevant-cli (70).
Refusal current_refusal();

// {"code": 2, "option": "pressure", "sentence": "..."} (and "also": [...] when there are others).
std::string refusal_json(const Refusal& refusal);

// Runs `brevant-cli` with its arguments (without the program name). Results go to `out`,
// problems to `err` as one line; the return value is the process exit code. Nothing is thrown.
// A refusal of a command given --format json is also its value (refusal_json) on `out`.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// As above, and what was refused (code 0 when nothing was).
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        Refusal& refusal);

// What --help prints (cli_usage.cpp).
const char* usage_text();

} // namespace cli
