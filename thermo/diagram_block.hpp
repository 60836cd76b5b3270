// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"
#include "result_tables.hpp"

#include <optional>
#include <string>

namespace thermo {

// What a diagram run's saved block records above its points, for the desktop's run,
// brevant-cli --save and the page's workbook alike.
struct DiagramRunInfo {
    int run_number;
    double runtime_s;
    std::string system_type; // "Alcohol-Water", or "Own Mixture"
    std::string system;
    std::string MVC;
    std::string LVC;
    double pressure; // as entered, rounded to 3 decimals
    std::string unit;
    // An opened mixture's model, recorded below the inputs; none for a built-in system.
    std::optional<ActivityModel> model = std::nullopt;
};

// The block's first table, "Run & Input Info": the run number, the runtime (s, 3 decimals),
// the system type, the system, MVC, LVC, "Pressure (UNIT)", then the model's rows.
ResultTable diagram_info_table(const DiagramRunInfo& info);

} // namespace thermo
