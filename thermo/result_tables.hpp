// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mccabe_thiele.hpp"
#include "vle_tables.hpp"

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace thermo {

// A cell of a result table: a number (already rounded) or a text.
using Cell = std::variant<double, std::string>;
// (label, value) pairs, in the order a block writes them.
using LabelledValues = std::vector<std::pair<std::string, Cell>>;

// A result table as the runs print, save and the CLI prints it.
struct ResultTable {
    std::vector<std::string> headers;
    std::vector<std::string> row_labels;
    std::vector<std::vector<Cell>> rows;
    // The label column's heading, as a csv names it ("Point", "Stage"). It is what makes a
    // table labelled, so an empty table keeps its heading whole; tables without it are labelled
    // when they have row labels.
    std::string label_header = {};
};

// True when the table has a label column (a label heading, or labelled rows).
bool has_label_column(const ResultTable& table);

// The diagram run's point table: "x (MVC)", "y (MVC)", "Tb (°C)", "gamma1 (MVC)",
// "gamma2 (LVC)", rows labelled 1 to N under "Point", every value rounded to 3 decimals by scaling.
ResultTable diagram_point_table(const std::vector<DiagramPoint>& points, const std::string& MVC,
                                const std::string& LVC);

// What a point run reports, with the inputs as entered.
struct PointInputs {
    int point_number;
    std::string Binary_Sys;
    std::string second_component;
    std::string MVC;
    double pressure;
    std::string unit;
    double composition;
    std::string composition_type;
};

// The point run's seven-column, one-row table (x, y to 3 decimals, Tb to 2).
ResultTable point_table(const PointInputs& inputs, const PointResult& result);

// A column's stages top down: "x (MVC)", "y (MVC)", "T (°C)", rows labelled by stage number
// under "Stage",
// x and y to 4 decimals, T to 3.
ResultTable stage_table(const std::vector<Stage>& stages, const std::string& MVC);

// What a column was asked and what it needs, one labelled row each: the four compositions, q,
// how the reflux was given, Rmin, R, the stage counts and the feed stage.
ResultTable column_summary_table(const ColumnSettings& column, const ColumnResult& result,
                                 const std::string& MVC);

// Plain-text rendering with right-aligned columns, for standard output.
std::string render_text(const ResultTable& table);

// Text of one cell: numbers in their shortest decimal form.
std::string cell_text(const Cell& cell);

} // namespace thermo
