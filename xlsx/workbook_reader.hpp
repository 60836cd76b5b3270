// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "xlsx/workbook_model.hpp"
#include "xlsx/workbook_package.hpp"

#include <QString>

namespace xlsx {

// Reads the xlsx workbook at `file`: every worksheet in workbook order with the values of its
// cells (numbers, texts, booleans; the cached result of a formula; an error value as its text).
// Cells without a value or with an empty text are left out, and so are sheets that hold no cells
// of their own (chart sheets). A cell counts as a header cell when its font is bold; no other
// format is kept. Throws WorkbookReadError when the file cannot be read as an xlsx workbook.
Workbook read_workbook(const QString& file);

} // namespace xlsx
