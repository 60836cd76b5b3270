// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/diagram_results.hpp"

#include "figures/diagram_figure.hpp"
#include "results/results_workbook.hpp"
#include "thermo/model_values.hpp"
#include "thermo/numbers.hpp"

namespace results {

SaveReport save_diagram_results(const QString& save_path, const QString& Sim_Name,
                                std::optional<int> block_index, const DiagramRecord& record,
                                QCustomPlot* figure, FolderUse folder, bool keeps_either_file) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::Diagram;
    results.block_index = block_index;
    results.cells = [&record](int index) {
        DiagramRecord numbered = record;
        numbered.run_number = index + 1;
        return plot_block(index, run_info_table(numbered), point_table(numbered));
    };
    results.write_image = [figure](QIODevice& device) {
        return figures::write_figure_png(figure, device);
    };
    results.folder = folder;
    results.keeps_either_file = keeps_either_file;
    return save_results(results);
}

figures::FigureData figure_data(const DiagramRecord& record) {
    return {record.Binary_Sys, record.MVC, record.SysP, record.PUnit, record.points};
}

thermo::ResultTable run_info_table(const DiagramRecord& record) {
    thermo::ResultTable table;
    table.headers = {"Run & Input Info"};
    table.row_labels = {"Run #",
                        "Runtime (s)",
                        "System Type",
                        "Binary System",
                        "MVC",
                        "LVC",
                        "Pressure (" + record.PUnit.toStdString() + ")"};
    table.rows = {{static_cast<double>(record.run_number)},
                  {thermo::round_scaled(record.time_int, 3)},
                  {record.Sys_Type.toStdString()},
                  {record.Binary_Sys.toStdString()},
                  {record.MVC.toStdString()},
                  {record.LVC.toStdString()},
                  {record.SysP}};
    thermo::add_model_rows(table, record.model);
    return table;
}

thermo::ResultTable point_table(const DiagramRecord& record) {
    return thermo::diagram_point_table(record.points, record.MVC.toStdString(),
                                       record.LVC.toStdString());
}

} // namespace results
