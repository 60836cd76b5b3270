// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "figures/diagram_figure.hpp"
#include "results/results_saving.hpp"
#include "thermo/activity_model.hpp"
#include "thermo/result_tables.hpp"

#include <QString>
#include <optional>

class QCustomPlot;

namespace results {

// Everything a diagram run reports and saves.
struct DiagramRecord {
    QString Sys_Type;
    QString Binary_Sys;
    QString MVC;
    QString LVC;
    double SysP; // as entered, rounded to 3 decimals
    QString PUnit;
    double time_int;
    int run_number; // plot_runcounter + 1
    std::vector<thermo::DiagramPoint> points;
    // An own mixture's model, recorded below the run's inputs; empty for a built-in system.
    std::optional<thermo::ActivityModel> model = std::nullopt;
};

figures::FigureData figure_data(const DiagramRecord& record);
thermo::ResultTable run_info_table(const DiagramRecord& record);
thermo::ResultTable point_table(const DiagramRecord& record);

// The saving steps every diagram run ends with, for the desktop run and brevant-cli alike: the
// image, then the block in the workbook. `block_index` empty: the first free block.
SaveReport save_diagram_results(const QString& save_path, const QString& Sim_Name,
                                std::optional<int> block_index, const DiagramRecord& record,
                                QCustomPlot* figure, FolderUse folder = FolderUse::Add,
                                bool keeps_either_file = false);

} // namespace results
