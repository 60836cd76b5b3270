// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// Shared helpers of the workbook tests: result tables as the runs hand them over, cell lookup by
// spreadsheet name, and raw file access.

#include "results/results_saving.hpp"
#include "results/results_workbook.hpp"
#include "thermo/result_tables.hpp"
#include "xlsx/workbook_editing.hpp"
#include "xlsx/workbook_model.hpp"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <iomanip>
#include <optional>
#include <ostream>
#include <string>

namespace xlsx {

inline void PrintTo(const CellValue& value, std::ostream* out) {
    *out << (value.header ? "header " : "");
    switch (value.kind) {
    case CellValue::Number:
        *out << "number " << std::setprecision(17) << value.number;
        break;
    case CellValue::Text:
        *out << "text \"" << value.text.toStdString() << '"';
        break;
    case CellValue::Boolean:
        *out << "boolean " << (value.boolean ? "true" : "false");
        break;
    }
}

} // namespace xlsx

namespace workbook_test {

inline thermo::ResultTable run_info_table(int run_number, const std::string& unit = "mmHg") {
    return {{"Run & Input Info"},
            {"Run #", "Runtime (s)", "System Type", "Binary System", "MVC", "LVC",
             "Pressure (" + unit + ")"},
            {{double(run_number)},
             {0.125},
             {std::string("Alcohol-Water")},
             {std::string("Ethanol-Water")},
             {std::string("Ethanol")},
             {std::string("Water")},
             {760.0}}};
}

// Values that tell their point (1 to N) and column (0 to 4) apart, already "rounded" decimals.
inline double point_value(int point, int column) {
    return (1000 * column + point) / 1000.0;
}

// N rows of point_value.
inline thermo::ResultTable diagram_table(int points) {
    thermo::ResultTable table{
        {"x (Ethanol)", "y (Ethanol)", "Tb (°C)", "gamma1 (Ethanol)", "gamma2 (Water)"}, {}, {}};
    for (int i = 1; i <= points; ++i) {
        table.row_labels.push_back(std::to_string(i));
        std::vector<thermo::Cell> row;
        for (int j = 0; j < 5; ++j) {
            row.emplace_back(point_value(i, j));
        }
        table.rows.push_back(row);
    }
    return table;
}

inline thermo::ResultTable point_run_table(int point_number, const std::string& unit = "mmHg") {
    return {{"Point #", "Binary System", "Pressure (" + unit + ")",
             "Initial Comp. (Water Vol. Frac.)", "x (Ethanol Mol. Frac.)", "y (Ethanol Mol. Frac.)",
             "Tb (°C)"},
            {},
            {{double(point_number), std::string("Ethanol-Water"), 1.37, 0.5, 0.3, 0.6, 79.25}}};
}

// "R2" → (1, 17).
inline xlsx::CellPosition position(const QString& reference) {
    int column = 0;
    int i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        column = column * 26 + (reference[i].unicode() - 'A' + 1);
    }
    return {reference.mid(i).toInt() - 1, column - 1};
}

inline std::optional<xlsx::CellValue> cell(const xlsx::Sheet& sheet, int row, int column) {
    const xlsx::CellValue* value = sheet.find(row, column);
    return value ? std::optional(*value) : std::nullopt;
}

inline std::optional<xlsx::CellValue> at(const xlsx::Sheet& sheet, const QString& reference) {
    const xlsx::CellPosition p = position(reference);
    return cell(sheet, p.first, p.second);
}

inline QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Saves `block` into the results folder as a run of its kind does (image left out).
inline results::SaveReport save_block(const QString& save_path, const QString& name,
                                      const xlsx::Sheet& block) {
    results::ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = name;
    results.kind = block.name == "VLE_PLot" ? results::RunKind::Diagram : results::RunKind::Point;
    results.block_index = 0;
    results.cells = [block](int) { return block; };
    return results::save_results(results);
}

// A workbook file holding the two results sheets and then `sheets`, written as we write them.
inline bool write_workbook_file(const QString& path, const std::vector<xlsx::Sheet>& sheets) {
    QByteArray package = results::new_results_package();
    for (const xlsx::Sheet& sheet : sheets) {
        package = xlsx::write_cells_into_package(package, sheet);
    }
    return write_bytes(path, package);
}

} // namespace workbook_test
