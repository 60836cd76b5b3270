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

// Runs `brevant-cli` with its arguments (without the program name). Results go to `out`,
// problems to `err` as one line; the return value is the process exit code. Nothing is thrown.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// What --help prints (cli_usage.cpp).
const char* usage_text();

} // namespace cli
