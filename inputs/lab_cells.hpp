// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace inputs {

// The separator of a table, guessed from its header row: a tab (pasted cells, TSV), else a
// semicolon (a spreadsheet that writes decimal commas), else a comma.
QChar guess_separator(const QString& header);

// The cells of one row. A cell in double quotes may hold the separator, and "" stands for one
// quotation mark, as spreadsheets write them. No value for a quotation mark left open.
std::optional<QStringList> split_cells(const QString& line, QChar separator);

bool all_empty(const QStringList& cells);

// One cell read as a number. A decimal comma ("78,3") reads as a decimal point: the cell has
// already been split, so the comma can only be a decimal mark.
struct Cell {
    QString text; // trimmed, as written
    bool empty = true;
    bool number = false;
    double value = 0;
};
Cell read_cell(const QString& raw);

// What is wrong with a cell that should hold a finite number (a required one must not be
// empty), or with one that should hold a mole fraction, 0 to 1; nothing when it is fine.
std::optional<QString> number_problem(const Cell& cell, bool required);
std::optional<QString> fraction_problem(const Cell& cell, bool required);

} // namespace inputs
