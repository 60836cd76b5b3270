// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/lab_cells.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace inputs {

// What one header cell of a lab data table names, read from its quantity and unit:
// "T/K", "T/°C", "T (K)", "t [C]", "T/degC"; "x1", "x"; "y1", "y"; "p/kPa", "P (mmHg)", ...
enum class LabQuantity { Temperature, Liquid, Vapour, Pressure };

struct LabColumn {
    LabQuantity quantity;
    bool kelvin = false;       // temperatures: K, else °C
    std::string pressure_unit; // pressures: one of thermo::kPressureUnits, as spelled there
    std::string label;         // the header text as written, for messages
};

// The column a header cell names, or a sentence (without the source name) saying why it names
// none, e.g. a temperature without a unit.
struct ColumnReading {
    std::optional<LabColumn> column;
    std::string problem;
};
ColumnReading read_column_header(std::string_view cell);

// Where each quantity sits in the row: -1 for a column the header does not have.
struct ColumnLayout {
    std::array<int, 4> index{-1, -1, -1, -1}; // by LabQuantity
    std::array<LabColumn, 4> columns{};

    int at(LabQuantity q) const { return index[static_cast<int>(q)]; }
    const LabColumn& column(LabQuantity q) const { return columns[static_cast<int>(q)]; }
};

// The layout of a whole header row, or a sentence naming the faulty column (without the source
// name; `row` is the header's row number). T and x are required, y and p optional.
struct LayoutReading {
    std::optional<ColumnLayout> layout;
    std::string problem;
    int column = -1; // the faulty header cell, 0-based; -1 for the whole row
};
LayoutReading read_layout(const CellRow& cells, int row);

} // namespace inputs
