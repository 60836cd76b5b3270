// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// A workbook holding one block of each kind for a built-in system, from fixed inputs: a diagram
// block, a point row and a McCabe-Thiele view block. Its sheet parts are kept in golden/ as the
// program wrote them before own mixtures existed; a built-in system's blocks must stay those
// bytes.

#include "results/diagram_results.hpp"
#include "results/explore_saving.hpp"
#include "results/point_results.hpp"
#include "results/results_workbook.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/vle_tables.hpp"
#include "xlsx/workbook_editing.hpp"

#include <QFile>

namespace built_in_blocks {

inline const QStringList kSheetParts = {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                                        "xl/worksheets/sheet3.xml"};

// Writes "VLE_Calculation_Golden_Results.xlsx" into `save_path` (ending with a separator) and
// returns its file name.
inline QString write_workbook(const QString& save_path) {
    const QString file = results::excel_file_name(save_path, "Golden");
    const thermo::DiagramResult diagram = thermo::compute_diagram("Ethanol-Water", 760, 5);
    const results::DiagramRecord record{
        "Alcohol-Water", "Ethanol-Water", "Ethanol", "Water",       760,
        "mmHg",          0.125,           1,         diagram.points};
    QByteArray bytes = xlsx::write_cells_into_package(
        results::new_results_package(),
        results::plot_block(0, results::run_info_table(record), results::point_table(record)));
    const thermo::ColumnSettings column{0.1, 1, 0.8, 0.01, thermo::RefluxSetting::MultipleOfMinimum,
                                        1.5};
    const thermo::ColumnResult stages = thermo::step_off_stages("Ethanol-Water", 760, column);
    const results::ViewRecord view{results::kColumnView,
                                   "Ethanol-Water",
                                   "Ethanol",
                                   "Water",
                                   thermo::column_values(760, "mmHg", column, stages, "Ethanol"),
                                   thermo::stage_table(stages.stages, "Ethanol")};
    bytes = xlsx::write_cells_into_package(
        bytes, results::view_block(view.view, 0, results::view_info_table(view, 1), view.table));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        return {};
    }
    out.close();
    const thermo::PointInputs inputs{1,   "Hexane-Ethanol", "Ethanol", "Hexane",
                                     760, "mmHg",           0.5,       "volume fraction"};
    const thermo::PointResult point =
        thermo::compute_point("Hexane-Ethanol", "Ethanol", 760, 0.5, "volume fraction");
    results::save_point_results(save_path, "Golden", 0, inputs, point);
    return file;
}

} // namespace built_in_blocks
