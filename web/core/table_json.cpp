// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "web/core/table_json.hpp"

#include <variant>

// A number cell becomes a JSON number. Every other cell is read as its string alternative, and
// std::get would throw if the cell held neither.
nlohmann::json cell_json(const thermo::Cell& cell) {
    if (const double* number = std::get_if<double>(&cell)) {
        return *number;
    }
    return std::get<std::string>(cell);
}

nlohmann::json table_json(const thermo::ResultTable& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (const std::vector<thermo::Cell>& row : table.rows) {
        nlohmann::json cells = nlohmann::json::array();
        for (const thermo::Cell& cell : row) {
            cells.push_back(cell_json(cell));
        }
        rows.push_back(std::move(cells));
    }
    // Each entry of rows is one table row's cells in column order. Headers and labels go through
    // nlohmann's conversion of the string containers.
    return {{"headers", table.headers}, {"labels", table.row_labels}, {"rows", std::move(rows)}};
}
