// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "xlsx/workbook_model.hpp"

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace xlsx {

// A part of the package that we cannot edit safely; the file is then left as it is.
struct WorkbookEditError : std::runtime_error {
    explicit WorkbookEditError(const QString& reason);
    QString reason;
};

// Worksheet XML with `cells` written into it. Only the rows that receive a cell change: each
// written cell replaces the cell at its position, and every other element, attribute, comment and
// byte of the part is kept as it was, so formats, formulas, merged cells and sheet settings that
// a user made survive. `header_style` is the cell format index of header cells (-1 for none);
// value cells are written unformatted. Throws WorkbookEditError when the part is no worksheet.
QByteArray write_cells_into_sheet(const QByteArray& sheet_xml, const Sheet& cells,
                                  int header_style);

// Whether every cell lies inside a worksheet's 1048576 rows and 16384 columns.
bool cells_fit_in_sheet(const Sheet& cells);

// A worksheet part that holds only `cells`, for a sheet the workbook does not have yet.
QByteArray new_sheet_xml(const Sheet& cells, int header_style);

// "AB12" → (11, 27); nullopt when it is no cell reference.
std::optional<CellPosition> parse_cell_reference(QStringView reference);

// Text as XML character data: markup characters escaped, characters that XML cannot carry written
// as _xHHHH_ (and a literal "_x" escaped likewise), as spreadsheet programs read them.
QString xml_cell_text(const QString& text);

} // namespace xlsx
