// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "cli/save_results.hpp"
#include "results/results_saving.hpp"

#include <QString>
#include <functional>
#include <optional>
#include <ostream>

namespace cli {

// Writes into a results folder what `save` writes there through results::save_results.
using FolderSave = std::function<results::SaveReport(
    const QString& save_path, std::optional<int> block_index, results::FolderUse folder)>;

// The steps every --save shares: the application object a figure needs, then `save` into the
// request's results folder at its block index, the folder new, replaced or added to as the
// request says, and one line per file on `err`. Returns the exit code.
int save_through(const SaveRequest& request, const FolderSave& save, std::ostream& err);

} // namespace cli
