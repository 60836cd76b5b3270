// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "xlsx/workbook_model.hpp"

#include <QByteArray>
#include <QStringList>

namespace xlsx {

// The xlsx package `package` with `cells` written into the worksheet named `cells.name` (matched
// without regard to case; added after the last sheet when the workbook has none of that name).
// Only the worksheet's XML changes, plus the styles part when our header look is not there yet
// (and, for a new sheet, the three parts that list sheets); every other entry of the package is
// copied through byte for byte, compressed as it was, once its checksum (CRC) has been found
// right. Throws WorkbookEditError when the package cannot be read or edited safely (a damaged part
// is named); nothing is then written.
QByteArray write_cells_into_package(const QByteArray& package, const Sheet& cells);

// A new workbook holding empty worksheets of these names, in this order.
QByteArray new_package(const QStringList& sheet_names);

} // namespace xlsx
