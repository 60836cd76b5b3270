// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A lab table's text as cells, for a table widget that shows and edits it, and back.
#include "inputs/lab_data.hpp"
#include "inputs/utf8_text.hpp"

namespace inputs {

// Comment lines are found by their trimmed first character, so an indented "# source" still counts
// as a comment; its text is kept without the mark and without blanks at either end.
LabGrid split_lab_text(std::string_view text) {
    LabGrid grid;
    char separator = '\0';
    for (const std::string_view line : table_lines(text)) {
        const std::string_view trimmed = utf8::trimmed(line);
        if (!trimmed.empty() && trimmed.front() == '#') {
            grid.comments.emplace_back(utf8::trimmed(trimmed.substr(1)));
            continue;
        }
        if (trimmed.empty()) {
            continue;
        }
        // The separator is guessed once, from the first line that is neither blank nor a comment,
        // and every later line is split with it.
        if (separator == '\0') {
            separator = guess_separator(line);
        }
        std::optional<CellRow> cells = split_cells(line, separator);
        // When split_cells gives nothing, the whole untrimmed line becomes a row of one cell.
        grid.rows.push_back(cells ? std::move(*cells) : CellRow{std::string(line)});
    }
    return grid;
}

std::string join_lab_grid(const std::vector<CellRow>& rows) {
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        text += r == 0 ? "" : "\n";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& cell = rows[r][c];
            text += c == 0 ? "" : "\t";
            // Only a tab or a quotation mark makes a cell quoted; e.g. the cell a"b is written
            // "a""b", with the inner mark doubled.
            if (cell.find_first_of("\t\"") == std::string::npos) {
                text += cell;
                continue;
            }
            text += '"';
            for (const char ch : cell) {
                text += ch == '"' ? "\"\"" : std::string(1, ch);
            }
            text += '"';
        }
    }
    return text;
}

} // namespace inputs
