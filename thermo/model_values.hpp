// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/activity_model.hpp"
#include "thermo/result_tables.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace thermo {

// What a saved block records of an own mixture's model, under the names its file uses:
// ("Model", "nrtl"), ("tau12", 0.6), ("tau21", -0.1), ("alpha", 0.3). Nothing for a built-in
// system (`model` empty), whose blocks stay as they always were.
LabelledValues model_values(const std::optional<ActivityModel>& model);

// The table with the model's values added as rows (labels and one value each) or as columns
// (headings and the values beside the first row's).
void add_model_rows(ResultTable& table, const std::optional<ActivityModel>& model);
void add_model_columns(ResultTable& table, const std::optional<ActivityModel>& model);

} // namespace thermo
