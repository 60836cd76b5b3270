// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "cli/save_backend.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

struct SaveFlags {
    bool overwrite = false;
    bool append = false;
};

// Takes --overwrite and --append out of the arguments.
SaveFlags take_save_flags(std::vector<std::string>& args);

// The command's own options plus those of --save, when this build can save.
std::vector<std::string> with_save_options(std::vector<std::string> names);

// What --save asks for, checked before anything is computed or printed; empty without --save.
// Throws BadInput for options that contradict each other or a name the desktop would refuse.
std::optional<SaveRequest> save_request(const std::map<std::string, std::string>& options,
                                        SaveFlags flags);

} // namespace cli
