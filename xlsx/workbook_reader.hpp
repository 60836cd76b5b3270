// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "xlsx/workbook_model.hpp"
#include "xlsx/workbook_package.hpp"

#include <QString>
#include <functional>

namespace xlsx {

// Reads the xlsx workbook at `file`: every worksheet in workbook order with the values of its
// cells (numbers, texts, booleans; the cached result of a formula; an error value as its text).
// Cells without a value or with an empty text are left out, and so are sheets that hold no cells
// of their own (chart sheets). A cell counts as a header cell when its font is bold; no other
// format is kept. Throws WorkbookReadError when the file cannot be read as an xlsx workbook.
Workbook read_workbook(const QString& file);

// Which cells to read: those of the sheet named `sheet` (matched without regard to case) at the
// positions `wanted` accepts. Lets a caller look at a few cells of a very large sheet without
// keeping all of them.
struct CellFilter {
    QString sheet;
    std::function<bool(const CellPosition&)> wanted;
};

// read_workbook for the cells `filter` names only; other sheets are left out.
Workbook read_workbook(const QString& file, const CellFilter& filter);

} // namespace xlsx
