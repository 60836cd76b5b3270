// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// brevant-cli lab: measured isobaric T-x-y data against the system's own model and the four
// fitted ones, with Herington's area test and the point test; with --save the figure and a
// block in the "Lab Data" sheet. Throws BadInput and Untrusted as the other commands do.
int lab_command(std::vector<std::string> args, std::ostream& out, std::ostream& err);

} // namespace cli
