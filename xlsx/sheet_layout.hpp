// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// Where the parts of a worksheet's XML stand, as byte offsets into its UTF-8 text: what the
// splicing of cells needs, and no more, so that a sheet of hundreds of megabytes is edited without
// a decoded copy of it.

#include "xlsx/workbook_model.hpp"

#include <QByteArray>
#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace xlsx {

inline constexpr long kMaxRows = 1048576;
inline constexpr long kMaxColumns = 16384;

// Where an element stands in the text: its start tag begins at `start`, ends at `inner`, and the
// element ends at `end` (inner == end for an empty element written as <x/>).
struct Span {
    qsizetype start = 0;
    qsizetype inner = 0;
    qsizetype end = 0;
    bool empty() const { return inner == end; }
};

struct CellSpan {
    Span span;
    int column = 0;
    bool has_reference = true;
};

struct RowSpan {
    Span span;
    int row = 0;
    bool has_number = true;
    std::vector<CellSpan> cells; // only for the rows that receive cells
};

// What of a worksheet part an edit needs to know. Of the rows, only those that the edit touches
// are kept: the rows that receive cells, the first row after each row that is added, and the
// rows without a number (which a row added before them would renumber).
struct SheetLayout {
    QString prefix; // "x:" when the sheet writes its elements with a prefix
    std::optional<Span> dimension;
    std::optional<Span> sheet_data;
    std::vector<RowSpan> rows;
    qsizetype rows_end = -1; // where the last row of <sheetData> ends; rows added after it go there
};

// Reads the tags of the worksheet `xml` (UTF-8) for an edit that writes into the rows `rows`.
// Throws WorkbookEditError when it is no worksheet we can edit safely.
SheetLayout read_layout(const QByteArray& xml, const std::set<int>& rows);

} // namespace xlsx
