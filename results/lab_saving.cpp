// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/lab_saving.hpp"

#include "figures/diagram_figure.hpp"
#include "figures/explore_figure.hpp"
#include "results/explore_saving.hpp"
#include "results/results_workbook.hpp"
#include "thermo/lab_tables.hpp"

#include <QIODevice>

namespace results {

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text.empty() ? "-" : text;
}

ViewRecord info_record(const LabRecord& record) {
    ViewRecord info{kLabView, record.Binary_Sys, record.MVC, record.LVC, {}, {}};
    info.values = {{"Pressure (" + record.unit.toStdString() + ")", record.pressure},
                   {"Data", record.source.toStdString()},
                   {"Citation", joined(record.citation)},
                   {"Data Points", static_cast<double>(record.points.size())},
                   {"NRTL α", record.alpha}};
    for (const auto& value : thermo::lab_test_values(record.analysis, record.rows)) {
        info.values.push_back(value);
    }
    return info;
}

} // namespace

xlsx::Sheet lab_block(const LabRecord& record, int block_index) {
    std::vector<TitledTable> tables = {
        {"Statistics", thermo::lab_statistics_table(record.analysis)},
        {"Parameters", thermo::lab_parameter_table(record.analysis)}};
    for (const thermo::LabModelResult& model : record.analysis.models) {
        if (model.ok) {
            tables.emplace_back("Row / " + thermo::model_title(model),
                                thermo::lab_point_table(record.points, record.rows,
                                                        model.deviations,
                                                        record.MVC.toStdString()));
        }
    }
    return stacked_view_block(kLabView, block_index,
                              view_info_table(info_record(record), block_index + 1), tables);
}

SaveReport save_lab_results(const QString& save_path, const QString& Sim_Name,
                            std::optional<int> block_index, const LabRecord& record,
                            QCustomPlot* figure) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::Diagram;
    results.view = kLabView;
    results.block_index = block_index;
    results.cells = [&record](int index) { return lab_block(record, index); };
    results.write_image = [figure](QIODevice& device) {
        return figures::write_figure_png(figure, device, figures::kTwoPanelImageLayout);
    };
    return save_results(results);
}

} // namespace results
