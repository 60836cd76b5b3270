// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/result_tables.hpp"
#include "xlsx/workbook_model.hpp"
#include "xlsx/workbook_package.hpp"

#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace results {

inline const QString kPlotSheet = QStringLiteral("VLE_PLot");
inline const QString kPointSheet = QStringLiteral("VLE_Point");

// "Results/VLE_Calculation_<name>/" below the results root, ending with a separator.
QString results_folder(const QString& root, const QString& Sim_Name);

// "{save_path}VLE_Calculation_{Sim_Name}_Results.xlsx"; save_path ends with a separator.
QString excel_file_name(const QString& save_path, const QString& Sim_Name);

// "{save_path}VLE_Calculation_{Sim_Name}_{view}_Run{n}.png", each part inserted literally: the
// image of a diagram run ("Plot") or of a page's save (the view's name).
QString view_image_file_name(const QString& save_path, const QString& Sim_Name, const QString& view,
                             int run_number);

// A diagram run's block for "VLE_PLot" from column 8 * plot_runcounter: the run-info table (its
// heading, row labels and one value per row) and below it the point table (headings, rows
// labelled by their point numbers).
xlsx::Sheet plot_block(int plot_runcounter, const thermo::ResultTable& run_info,
                       const thermo::ResultTable& point_table);

// An Explore page save's block in the sheet named `view`, laid out as a diagram run's block:
// its inputs and results as a labelled table, below them its table.
xlsx::Sheet view_block(const QString& view, int block_index, const thermo::ResultTable& info,
                       const thermo::ResultTable& table);

// A table with its title, written in the corner cell above its row labels.
using TitledTable = std::pair<std::string, thermo::ResultTable>;

// view_block with several tables stacked below the labelled values, one empty row between
// them; every table fits the block's width (row labels and at most seven values).
xlsx::Sheet stacked_view_block(const QString& view, int block_index,
                               const thermo::ResultTable& info,
                               const std::vector<TitledTable>& tables);

// A new results workbook with the empty sheets "VLE_PLot" and "VLE_Point", in this order.
QByteArray new_results_package();

// A point run's headings and values for "VLE_Point" at row 3 * point_runcounter.
xlsx::Sheet point_block(int point_runcounter, const thermo::ResultTable& point_table);

// Throws xlsx::WorkbookReadError unless `file` opens as an xlsx package with a workbook part: a
// later run checks this before it changes the display, so that an unreadable workbook ends the run
// with the screen as it was. A missing file passes.
void check_workbook_readable(const QString& file);

} // namespace results
