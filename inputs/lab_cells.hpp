// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inputs {

using CellRow = std::vector<std::string>;

// The lines of a table's text, split at LF, each without a CR that ended it (CRLF) and the
// first without a byte-order mark; line i is row i + 1 as a spreadsheet numbers them.
std::vector<std::string_view> table_lines(std::string_view text);

// The separator of a table, guessed from its header row: a tab (pasted cells, TSV), else a
// semicolon (a spreadsheet that writes decimal commas), else a comma.
char guess_separator(std::string_view header);

// The cells of one row. A cell in double quotes may hold the separator, and "" stands for one
// quotation mark, as spreadsheets write them. No value for a quotation mark left open.
std::optional<CellRow> split_cells(std::string_view line, char separator);

bool all_empty(const CellRow& cells);

// One cell read as a number. A decimal comma ("78,3") reads as a decimal point: the cell has
// already been split, so the comma can only be a decimal mark.
struct Cell {
    std::string text; // trimmed, as written
    bool empty = true;
    bool number = false;
    double value = 0;
};
Cell read_cell(std::string_view raw);

// What is wrong with a cell that should hold a finite number (a required one must not be
// empty), or with one that should hold a mole fraction, 0 to 1; nothing when it is fine.
std::optional<std::string> number_problem(const Cell& cell, bool required);
std::optional<std::string> fraction_problem(const Cell& cell, bool required);

} // namespace inputs
