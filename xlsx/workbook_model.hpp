// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace xlsx {

// One cell's value as the results workbook keeps it; formats other than the single header look are
// not kept.
struct CellValue {
    enum Kind { Number, Text, Boolean };

    Kind kind = Number;
    double number = 0.0;
    QString text;
    bool boolean = false;
    bool header = false; // written in the header format
    // A formula as the file holds it (without "="), kept with its last result above so that a
    // workbook a user added formulas to keeps them; empty for a plain value.
    QString formula;

    static CellValue of_number(double value, bool header = false);
    static CellValue of_text(const QString& value, bool header = false);
    static CellValue of_boolean(bool value, bool header = false);

    bool operator==(const CellValue& other) const = default;
};

using CellPosition = std::pair<int, int>; // (row, column), counted from 0

struct Sheet {
    QString name;
    std::map<CellPosition, CellValue> cells;

    void set(int row, int column, const CellValue& value);
    // The cell at (row, column), or nullptr when the cell holds nothing.
    const CellValue* find(int row, int column) const;
};

struct Workbook {
    std::vector<Sheet> sheets; // in workbook order

    // The sheet of that name (matched without regard to case, as spreadsheet programs do); a
    // missing one is added after the last sheet.
    Sheet& sheet(const QString& name);
    const Sheet* find(const QString& name) const;
};

// Spreadsheet name of a 0-based cell position: (0, 0) is "A1", (11, 27) is "AB12".
QString cell_reference(int row, int column);

} // namespace xlsx
