// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The lab command's --save through the desktop's libraries: the figure and the workbook block.
#include "cli/lab_files.hpp"
#include "cli/save_through.hpp"
#include "figures/explore_figure.hpp"
#include "figures/lab_figure.hpp"
#include "results/lab_saving.hpp"
#include "thermo/lab_curves.hpp"
#include "thermo/numbers.hpp"

#include <memory>
#include <qcustomplot.h>

namespace cli {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The record keeps the pressure as shown, with its unit, not the mmHg value. The fields follow the
// order of LabRecord's members.
results::LabRecord lab_record(const LabRequest& request, const thermo::LabPoints& points,
                              const thermo::LabAnalysis& analysis) {
    return {q(request.name),
            q(request.mixture.mvc.name),
            q(request.mixture.lvc.name),
            request.pressure.shown,
            q(request.pressure.unit),
            q(request.data_name),
            request.data.citation,
            request.alpha,
            points,
            request.data.source_rows,
            analysis};
}

// The fit the figure shows: the one named by --model, else the best.
std::string shown_fit(const LabRequest& request, const thermo::LabAnalysis& analysis) {
    // A --model choice wins over the best fit. When best_fit finds none, the name is empty.
    if (!request.mixture_model.empty()) {
        return request.mixture_model;
    }
    const thermo::LabModelResult* best = thermo::best_fit(analysis);
    return best ? best->name : "";
}

} // namespace

int save_lab(const SaveRequest& save, const LabRequest& request, const thermo::LabPoints& points,
             const thermo::LabAnalysis& analysis, std::ostream& err) {
    const results::LabRecord record = lab_record(request, points, analysis);
    const QString condition =
        q(thermo::title_text(request.pressure.shown) + " " + request.pressure.unit);
    // save_through calls the lambda with the path, the block index and the folder use. Each call
    // builds its own figure, and the unique_ptr destroys it after save_lab_results has used the
    // raw pointer.
    return save_through(
        save,
        [&](const QString& save_path, std::optional<int> block_index, results::FolderUse folder) {
            // The curves are computed from the mixture for the fit that shown_fit names.
            const figures::LabFigureData data{
                record.Binary_Sys, q(request.mixture.mvc.name), condition, record.points,
                thermo::lab_model_curves(request.mixture, record.points, record.analysis,
                                         shown_fit(request, analysis), figures::kLabCurvePoints)};
            const std::unique_ptr<QCustomPlot> figure(figures::lab_figure(data, true));
            return results::save_lab_results(save_path, q(save.name), block_index, record,
                                             figure.get(), folder);
        },
        err);
}

} // namespace cli
