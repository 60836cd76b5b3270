// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/results_workbook.hpp"

#include "results/results_saving.hpp"
#include "xlsx/workbook_editing.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QFileInfo>
#include <string>
#include <variant>

namespace results {

namespace {

// A diagram block spans the point table's five value columns plus three; a point block spans one
// value row plus two.
constexpr int kPlotBlockColumns = 5 + 3;
constexpr int kPointBlockRows = 1 + 2;

bool side_by_side(RunKind kind) {
    return kind != RunKind::Point;
}

// The cell whose emptiness marks block `index` as free: the run-info heading of a block laid out
// side by side, the first heading of point rows.
xlsx::CellPosition block_mark(RunKind kind, int index) {
    return side_by_side(kind) ? xlsx::CellPosition{0, kPlotBlockColumns * index + 1}
                              : xlsx::CellPosition{kPointBlockRows * index, 0};
}

bool is_block_mark(RunKind kind, const xlsx::CellPosition& position) {
    return side_by_side(kind) ? position.first == 0 && position.second % kPlotBlockColumns == 1
                              : position.second == 0 && position.first % kPointBlockRows == 0;
}

QString sheet_of(RunKind kind, const QString& view) {
    switch (kind) {
    case RunKind::Diagram:
        return kPlotSheet;
    case RunKind::Point:
        return kPointSheet;
    case RunKind::View:
    case RunKind::Lab:
        break;
    }
    return view;
}

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

xlsx::CellValue value_of(const thermo::Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        return xlsx::CellValue::of_number(*number);
    }
    return xlsx::CellValue::of_text(text_of(std::get<std::string>(cell)));
}

// Point numbers are labels of the rows but stored as numbers.
xlsx::CellValue label_of(const std::string& label) {
    bool numeric = false;
    const double number = text_of(label).toDouble(&numeric);
    return numeric ? xlsx::CellValue::of_number(number, true)
                   : xlsx::CellValue::of_text(text_of(label), true);
}

void write_headings(xlsx::Sheet& sheet, int row, int first_column,
                    const thermo::ResultTable& table) {
    for (std::size_t j = 0; j < table.headers.size(); ++j) {
        sheet.set(row, first_column + static_cast<int>(j),
                  xlsx::CellValue::of_text(text_of(table.headers[j]), true));
    }
}

// Rows below `first_row`: the row label (if any) in `label_column`, the values to its right.
void write_rows(xlsx::Sheet& sheet, int first_row, int label_column,
                const thermo::ResultTable& table) {
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const int row = first_row + static_cast<int>(i);
        if (i < table.row_labels.size()) {
            sheet.set(row, label_column, label_of(table.row_labels[i]));
        }
        for (std::size_t j = 0; j < table.rows[i].size(); ++j) {
            sheet.set(row, label_column + 1 + static_cast<int>(j), value_of(table.rows[i][j]));
        }
    }
}

// The run-info table's labels are header cells; its values stand beside them.
void write_run_info(xlsx::Sheet& sheet, int column, const thermo::ResultTable& run_info) {
    write_headings(sheet, 0, column + 1, run_info);
    for (std::size_t i = 0; i < run_info.row_labels.size(); ++i) {
        sheet.set(1 + static_cast<int>(i), column,
                  xlsx::CellValue::of_text(text_of(run_info.row_labels[i]), true));
    }
    write_rows(sheet, 1, column, thermo::ResultTable{{}, {}, run_info.rows});
}

} // namespace

QString excel_file_name(const QString& save_path, const QString& Sim_Name) {
    return save_path + "VLE_Calculation_" + Sim_Name + "_Results.xlsx";
}

QString view_image_file_name(const QString& save_path, const QString& Sim_Name, const QString& view,
                             int run_number) {
    return save_path + "VLE_Calculation_" + Sim_Name + "_" + view + "_Run" +
           QString::number(run_number) + ".png";
}

xlsx::Sheet plot_block(int plot_runcounter, const thermo::ResultTable& run_info,
                       const thermo::ResultTable& point_table) {
    return view_block(kPlotSheet, plot_runcounter, run_info, point_table);
}

xlsx::Sheet view_block(const QString& view, int block_index, const thermo::ResultTable& run_info,
                       const thermo::ResultTable& point_table) {
    return stacked_view_block(view, block_index, run_info, {{"", point_table}});
}

xlsx::Sheet stacked_view_block(const QString& view, int block_index,
                               const thermo::ResultTable& run_info,
                               const std::vector<TitledTable>& tables) {
    xlsx::Sheet sheet{view, {}};
    const int column = kPlotBlockColumns * block_index;
    write_run_info(sheet, column, run_info);
    // Each table below the one before, after one empty row; its title in the corner cell.
    int heading_row = static_cast<int>(run_info.rows.size()) + 2;
    for (const auto& [title, table] : tables) {
        if (!title.empty()) {
            sheet.set(heading_row, column, xlsx::CellValue::of_text(text_of(title), true));
        }
        write_headings(sheet, heading_row, column + 1, table);
        write_rows(sheet, heading_row + 1, column, table);
        heading_row += static_cast<int>(table.rows.size()) + 2;
    }
    return sheet;
}

xlsx::Sheet point_block(int point_runcounter, const thermo::ResultTable& point_table) {
    xlsx::Sheet sheet{kPointSheet, {}};
    const int row = kPointBlockRows * point_runcounter;
    write_headings(sheet, row, 0, point_table);
    write_rows(sheet, row + 1, -1, thermo::ResultTable{{}, {}, point_table.rows});
    return sheet;
}

void check_workbook_readable(const QString& file) {
    if (!QFileInfo::exists(file)) {
        return;
    }
    const xlsx::Package package(file);
    const QString workbook_part =
        xlsx::part_of_type(xlsx::read_relationships(package, ""), "officeDocument")
            .value_or("xl/workbook.xml");
    package.required(workbook_part);
    xlsx::read_relationships(package, workbook_part);
}

QString results_folder(const QString& root, const QString& Sim_Name) {
    QString path = root;
    if (!path.endsWith('/') && !path.endsWith(QDir::separator())) {
        path += '/';
    }
    // The name is inserted literally: FilenameInput has already limited it to A-Z, 0-9, _ and -.
    return path + "Results/VLE_Calculation_" + Sim_Name + "/";
}

QByteArray new_results_package() {
    return xlsx::new_package({kPlotSheet, kPointSheet});
}

int free_block(const QString& file, RunKind kind, const QString& view,
               std::optional<int> preferred) {
    if (!QFileInfo::exists(file)) {
        return preferred.value_or(0);
    }
    const QString sheet_name = sheet_of(kind, view);
    // Only the blocks' first cells are wanted: a sheet of millions of cells is not kept.
    const xlsx::Workbook workbook =
        xlsx::read_workbook(file, {sheet_name, [kind](const xlsx::CellPosition& position) {
                                       return is_block_mark(kind, position);
                                   }});
    const xlsx::Sheet* sheet = workbook.find(sheet_name);
    const auto taken = [&](int index) {
        const xlsx::CellPosition mark = block_mark(kind, index);
        return sheet && sheet->find(mark.first, mark.second);
    };
    if (preferred && !taken(*preferred)) {
        return *preferred;
    }
    int index = 0;
    while (taken(index)) {
        ++index;
    }
    return index;
}

} // namespace results
