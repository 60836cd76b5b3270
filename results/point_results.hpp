// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/results_saving.hpp"
#include "thermo/result_tables.hpp"
#include "thermo/vle_tables.hpp"

#include <QString>
#include <optional>

namespace results {

// The saving step every point run ends with, for the desktop run and brevant-cli alike: its rows
// in the workbook. `block_index` empty: the first free block. An own mixture's `model` follows
// the row's values as further columns.
SaveReport save_point_results(const QString& save_path, const QString& Sim_Name,
                              std::optional<int> block_index, const thermo::PointInputs& inputs,
                              const thermo::PointResult& result,
                              const std::optional<thermo::ActivityModel>& model = std::nullopt,
                              FolderUse folder = FolderUse::Add);

} // namespace results
