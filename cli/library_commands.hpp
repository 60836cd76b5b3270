// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// brevant-cli compounds [TEXT]: the library's compounds whose name, CAS number or formula
// contains TEXT (any case), one line each: name, CAS, formula, Tb (°C), the models the compound
// can take part in, and "inconsistent Tb" where its boiling point and its vapour-pressure
// correlation disagree.
int compounds_command(const std::vector<std::string>& args, std::ostream& out);

// brevant-cli mixture --compound A --compound B --model M [--write-mixture FILE [--overwrite]]:
// the library mixture as a self-contained mixture file (version 2), on standard output or
// written as a new file.
int mixture_command(std::vector<std::string> args, std::ostream& out, std::ostream& err);

// brevant-cli activity SYSTEM --temperature T [--points N] [--format ...]: the activity
// coefficients and G^E/RT on the diagram grid, and both values at infinite dilution.
int activity_command(const std::vector<std::string>& args, std::ostream& out);

} // namespace cli
