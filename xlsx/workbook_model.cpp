// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "xlsx/workbook_model.hpp"

namespace xlsx {

namespace {

// Spreadsheet programs treat sheet names without regard to case.
bool same_sheet_name(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

CellValue CellValue::of_number(double value, bool header) {
    CellValue cell;
    cell.kind = Number;
    cell.number = value;
    cell.header = header;
    return cell;
}

CellValue CellValue::of_text(const QString& value, bool header) {
    CellValue cell;
    cell.kind = Text;
    cell.text = value;
    cell.header = header;
    return cell;
}

CellValue CellValue::of_boolean(bool value, bool header) {
    CellValue cell;
    cell.kind = Boolean;
    cell.boolean = value;
    cell.header = header;
    return cell;
}

// A value already at that position is replaced.
void Sheet::set(int row, int column, const CellValue& value) {
    cells[{row, column}] = value;
}

// Null when the position holds no value.
const CellValue* Sheet::find(int row, int column) const {
    const auto found = cells.find({row, column});
    return found == cells.end() ? nullptr : &found->second;
}

// Returns the sheet whose name matches without regard to case. When none does, an empty sheet is
// appended under `name` as given.
Sheet& Workbook::sheet(const QString& name) {
    for (Sheet& existing : sheets) {
        if (same_sheet_name(existing.name, name)) {
            return existing;
        }
    }
    sheets.push_back(Sheet{name, {}});
    return sheets.back();
}

const Sheet* Workbook::find(const QString& name) const {
    for (const Sheet& existing : sheets) {
        if (same_sheet_name(existing.name, name)) {
            return &existing;
        }
    }
    return nullptr;
}

// Zero-based row and column become an A1 reference in bijective base 26. For (11, 27): rest 28
// gives 'B', then rest 1 gives 'A', and row 11 gives 12, so the result is "AB12".
QString cell_reference(int row, int column) {
    QString letters;
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26) {
        letters.prepend(QChar('A' + (rest - 1) % 26));
    }
    return letters + QString::number(row + 1);
}

} // namespace xlsx
