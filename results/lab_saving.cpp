// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/lab_saving.hpp"

#include "figures/diagram_figure.hpp"
#include "figures/explore_figure.hpp"
#include "inputs/mixture_file.hpp"
#include "results/explore_saving.hpp"
#include "results/results_workbook.hpp"
#include "storage/atomic_file.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"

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
                            QCustomPlot* figure, FolderUse folder) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::Diagram;
    results.view = kLabView;
    results.block_index = block_index;
    results.folder = folder;
    results.cells = [&record](int index) { return lab_block(record, index); };
    results.write_image = [figure](QIODevice& device) {
        return figures::write_figure_png(figure, device, figures::kTwoPanelImageLayout);
    };
    return save_results(results);
}

namespace {

constexpr int kMixtureNameLimit = 40;

} // namespace

QByteArray fitted_mixture_json(const LabRecord& record, const thermo::Mixture& mixture,
                               const thermo::LabModelResult& model) {
    thermo::Mixture fitted = mixture;
    fitted.model = model.model;
    const QString suffix = " (" + QString::fromStdString(thermo::model_title(model)) + " Fit)";
    fitted.name =
        (record.Binary_Sys.left(kMixtureNameLimit - suffix.size()) + suffix).toStdString();
    QString source =
        QString("%1 fitted by Brevant to %2 points of %3 at %4 %5 (S = %6)")
            .arg(QString::fromStdString(thermo::model_title(model)))
            .arg(record.points.size())
            .arg(record.source, QString::fromStdString(thermo::shortest_text(record.pressure)),
                 record.unit, QString::fromStdString(thermo::fixed_text(model.S, 2)));
    if (model.model.kind == thermo::ModelKind::Nrtl) {
        source +=
            QString(", α = %1").arg(QString::fromStdString(thermo::shortest_text(record.alpha)));
    }
    if (!record.citation.empty()) {
        source += ". Data: " + QString::fromStdString(joined(record.citation));
    }
    return QByteArray::fromStdString(inputs::write_mixture_json(fitted, source.toStdString()));
}

bool write_mixture_file(const QString& path, const QByteArray& bytes, QString& reason) {
    const storage::FileWriteResult written = storage::write_file_atomically(
        path, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
    reason = written.reason;
    return written.written;
}

} // namespace results
