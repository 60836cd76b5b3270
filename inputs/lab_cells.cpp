// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/lab_cells.hpp"

#include "inputs/utf8_text.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace inputs {

namespace {

// Splits a table's text into lines and cells, reads single cells as numbers, and words the
// problems that a caller prefixes with a row and column. table_lines and guess_separator work on
// the raw text; split_cells turns one line into strings; read_cell turns one string into a Cell;
// number_problem and fraction_problem then judge that Cell. The helpers shown and quoted format a
// cell's text for those messages, with shown passing it through utf8::quoted_part.
std::string shown(const std::string& text) {
    return utf8::quoted_part(text);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) about "\"" + text.
std::string quoted(const std::string& text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

} // namespace

// The loop runs while start <= size, so text ending in a line feed yields a final empty line, and
// empty text yields one empty line. For "a\r\nb\n" the result is "a", "b", "". When find returns
// npos on the last line, std::min clamps it to the size.
std::vector<std::string_view> table_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    text = utf8::without_bom(text);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Order matters. A header holding both a tab and commas is read as tab-separated, and a header
// with no tab or semicolon, including a one-column header, falls back to a comma.
char guess_separator(std::string_view header) {
    if (header.find('\t') != std::string_view::npos) {
        return '\t';
    }
    if (header.find(';') != std::string_view::npos) {
        return ';';
    }
    return ',';
}

// A quotation mark opens quoted mode anywhere in a cell, not only at its start, and the marks
// themselves are dropped: a,"b,c",d gives a | b,c | d. Cells are not trimmed here. An empty line
// gives one empty cell, and a trailing separator adds an empty last cell.
std::optional<CellRow> split_cells(std::string_view line, char separator) {
    CellRow cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                cell += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    // Lines are split before cells, so a quoted cell cannot span lines; a quotation mark still
    // open at the line's end refuses the whole line.
    if (quoted) {
        return std::nullopt;
    }
    cells.push_back(std::move(cell));
    return cells;
}

// A row with no cells counts as empty, since std::all_of holds on an empty range.
bool all_empty(const CellRow& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const std::string& cell) { return utf8::trimmed(cell).empty(); });
}

Cell read_cell(std::string_view raw) {
    Cell cell;
    cell.text = utf8::trimmed(raw);
    cell.empty = cell.text.empty();
    if (cell.empty) {
        return cell;
    }
    // A comma becomes the decimal point only when it is the sole comma and there is no point.
    // "78,3" reads as 78.3, while "1,2,3" and "1,234.5" are passed on unchanged. cell.text always
    // keeps the comma as written.
    std::string decimal = cell.text;
    if (std::count(decimal.begin(), decimal.end(), ',') == 1 &&
        decimal.find('.') == std::string::npos) {
        std::replace(decimal.begin(), decimal.end(), ',', '.');
    }
    const std::optional<double> value = thermo::parse_decimal(decimal);
    cell.number = value.has_value();
    // A cell that is not a number keeps the value 0, so callers must look at `number` and `empty`
    // before `value`.
    cell.value = value.value_or(0);
    return cell;
}

// The checks run in order: empty, then not a number, then not finite. An empty optional cell
// passes, and its value of 0 is then meaningless.
std::optional<std::string> number_problem(const Cell& cell, bool required) {
    if (cell.empty) {
        return required ? std::optional<std::string>("the cell is empty") : std::nullopt;
    }
    if (!cell.number) {
        return quoted(shown(cell.text)) + " is not a number";
    }
    if (!std::isfinite(cell.value)) {
        return shown(cell.text) + " is too large";
    }
    return std::nullopt;
}

std::optional<std::string> fraction_problem(const Cell& cell, bool required) {
    if (cell.empty && !required) {
        return std::nullopt;
    }
    if (auto problem = number_problem(cell, required)) {
        return problem;
    }
    // The range is inclusive, so 0 and 1 are both accepted mole fractions.
    if (cell.value < 0 || cell.value > 1) {
        return shown(cell.text) + " is not a mole fraction between 0 and 1";
    }
    return std::nullopt;
}

} // namespace inputs
