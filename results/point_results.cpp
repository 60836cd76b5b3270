// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/point_results.hpp"

#include "results/results_workbook.hpp"
#include "thermo/model_values.hpp"

namespace results {

SaveReport save_point_results(const QString& save_path, const QString& Sim_Name,
                              std::optional<int> block_index, const thermo::PointInputs& inputs,
                              const thermo::PointResult& result,
                              const std::optional<thermo::ActivityModel>& model, FolderUse folder) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::Point;
    results.block_index = block_index;
    // Everything is captured by reference. The inputs are copied and numbered index + 1 so each
    // block's row shows its own point number.
    results.cells = [&](int index) {
        thermo::PointInputs numbered = inputs;
        numbered.point_number = index + 1;
        thermo::ResultTable table = thermo::point_table(numbered, result);
        thermo::add_model_columns(table, model);
        return point_block(index, table);
    };
    // No write_image is set, so save_results names no image file and a point run writes only the
    // workbook.
    results.folder = folder;
    return save_results(results);
}

} // namespace results
