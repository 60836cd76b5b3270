// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/diagram_results.hpp"

#include "figures/diagram_figure.hpp"
#include "results/results_workbook.hpp"
#include "thermo/diagram_block.hpp"

namespace results {

SaveReport save_diagram_results(const QString& save_path, const QString& Sim_Name,
                                std::optional<int> block_index, const DiagramRecord& record,
                                QCustomPlot* figure, FolderUse folder, bool keeps_either_file) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::Diagram;
    results.block_index = block_index;
    // The block is built from a copy of the record whose run number is the block index plus one,
    // so the caller's record stays unchanged.
    results.cells = [&record](int index) {
        DiagramRecord numbered = record;
        numbered.run_number = index + 1;
        return plot_block(index, run_info_table(numbered), point_table(numbered));
    };
    // The figure pointer is captured, and the image is drawn only when the save asks for the
    // image's file.
    results.write_image = [figure](QIODevice& device) {
        return figures::write_figure_png(figure, device);
    };
    results.folder = folder;
    results.keeps_either_file = keeps_either_file;
    return save_results(results);
}

figures::FigureData figure_data(const DiagramRecord& record) {
    // Braced in the order of FigureData's fields: system, MVC, pressure, pressure unit, points.
    return {record.Binary_Sys, record.MVC, record.SysP, record.PUnit, record.points};
}

thermo::ResultTable run_info_table(const DiagramRecord& record) {
    // The Qt strings are handed to the thermo layer as std::string. The info row's fields follow
    // the record: run number, time, type, system, MVC, LVC, pressure, unit, model.
    return thermo::diagram_info_table(
        {record.run_number, record.time_int, record.Sys_Type.toStdString(),
         record.Binary_Sys.toStdString(), record.MVC.toStdString(), record.LVC.toStdString(),
         record.SysP, record.PUnit.toStdString(), record.model});
}

thermo::ResultTable point_table(const DiagramRecord& record) {
    // The point table takes the two components' names for the headings of its fraction columns.
    return thermo::diagram_point_table(record.points, record.MVC.toStdString(),
                                       record.LVC.toStdString());
}

} // namespace results
