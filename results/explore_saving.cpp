// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/explore_saving.hpp"

#include "figures/diagram_figure.hpp"
#include "results/results_workbook.hpp"
#include "thermo/model_values.hpp"

#include <QIODevice>

namespace results {

thermo::ResultTable view_info_table(const ViewRecord& record, int save_number) {
    thermo::ResultTable table = thermo::view_info_table(
        record.view.toStdString(), record.Binary_Sys.toStdString(), record.MVC.toStdString(),
        record.LVC.toStdString(), record.values, save_number);
    // An own mixture's model comes after the view's values, and nothing is added for a built-in
    // system.
    thermo::add_model_rows(table, record.model);
    return table;
}

SaveReport save_view_results(const QString& save_path, const QString& Sim_Name,
                             std::optional<int> block_index, const ViewRecord& record,
                             QCustomPlot* figure, QSize layout, FolderUse folder) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::View;
    // Setting view picks the view's sheet and the image's middle name, so each view numbers its
    // blocks separately.
    results.view = record.view;
    results.block_index = block_index;
    results.cells = [&record](int index) {
        // The save number in the info table is index + 1, matching the block it is written into.
        return view_block(record.view, index, view_info_table(record, index + 1), record.table);
    };
    // layout is captured with the figure so the PNG has the page's arrangement of panels.
    results.write_image = [figure, layout](QIODevice& device) {
        return figures::write_figure_png(figure, device, layout);
    };
    results.folder = folder;
    return save_results(results);
}

} // namespace results
