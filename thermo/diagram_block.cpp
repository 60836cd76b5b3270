// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "diagram_block.hpp"

#include "model_values.hpp"
#include "numbers.hpp"

namespace thermo {

// Row labels and cells pair by position, so each label in row_labels goes with the one-cell row at
// the same index in rows. Adding an input therefore means inserting into both lists at the same
// place.
ResultTable diagram_info_table(const DiagramRunInfo& info) {
    ResultTable table;
    table.headers = {"Run & Input Info"};
    table.row_labels = {"Run #",
                        "Runtime (s)",
                        "System Type",
                        "Binary System",
                        "MVC",
                        "LVC",
                        "Pressure (" + info.unit + ")"};
    // The run number becomes a double cell and the runtime is rounded to 3 decimals, while the
    // pressure cell is taken as it comes.
    table.rows = {{static_cast<double>(info.run_number)},
                  {round_scaled(info.runtime_s, 3)},
                  {info.system_type},
                  {info.system},
                  {info.MVC},
                  {info.LVC},
                  {info.pressure}};
    // The model's rows are appended after the seven input rows, so they follow Pressure.
    add_model_rows(table, info.model);
    return table;
}

} // namespace thermo
