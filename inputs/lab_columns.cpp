// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/lab_columns.hpp"

#include "inputs/utf8_text.hpp"
#include "thermo/conversions.hpp"

#include <algorithm>

namespace inputs {

namespace {

// Reads a lab table's header row into a ColumnLayout. Each header cell is split into a name and a
// unit; the name picks a LabQuantity, and the unit is checked for that quantity.
// read_column_header handles one cell. read_layout runs it over the row, storing each column's
// position in its quantity's slot, refusing a second column for the same quantity, and finally
// requiring a temperature and x1. Names may use only ASCII letters, digits and underscores and are
// matched without regard to ASCII case; kExpected words what the messages ask for.
constexpr const char* kExpected = "T/K or T/°C, x1, and optionally y1 and a pressure such as p/kPa";

struct NameAndUnit {
    std::string name;
    std::string unit; // empty when the cell gives none
};

// Accepts the space and tab through carriage return ('\t' to '\r'); spaces outside ASCII are not
// trimmed by without_ascii_space.
bool is_ascii_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool is_name_character(char c) {
    return is_letter(c) || (c >= '0' && c <= '9') || c == '_';
}

std::string_view without_ascii_space(std::string_view text) {
    while (!text.empty() && is_ascii_space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_ascii_space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The unit after the name: "/ K", "(K)" or "[K]", or nothing at all; none for anything else.
std::optional<std::string_view> unit_part(std::string_view rest) {
    if (rest.empty()) {
        return rest;
    }
    if (rest.front() == '/') {
        rest.remove_prefix(1);
        return rest.find('/') == std::string_view::npos ? std::optional(rest) : std::nullopt;
    }
    // The inner substr is reached only with at least two characters, since a single character
    // cannot be both the opening and the closing bracket. "T (K))" is refused because its inside,
    // "K)", still holds a bracket.
    const char close = rest.front() == '(' ? ')' : rest.front() == '[' ? ']' : '\0';
    if (close == '\0' || rest.back() != close) {
        return std::nullopt;
    }
    const std::string_view inside = rest.substr(1, rest.size() - 2);
    const std::string_view brackets = close == ')' ? "()" : "[]";
    return inside.find_first_of(brackets) == std::string_view::npos ? std::optional(inside)
                                                                    : std::nullopt;
}

// "T/K", "T (K)", "T [K]" and "T" alike; spaces around the parts do not matter.
std::optional<NameAndUnit> split_name_and_unit(std::string_view cell) {
    const std::string_view text = without_ascii_space(cell);
    if (text.empty() || !is_letter(text.front())) {
        return std::nullopt;
    }
    const std::size_t name_end = static_cast<std::size_t>(
        std::find_if_not(text.begin(), text.end(), is_name_character) - text.begin());
    const std::optional<std::string_view> unit =
        unit_part(without_ascii_space(text.substr(name_end)));
    if (!unit) {
        return std::nullopt;
    }
    std::string spaceless(without_ascii_space(*unit));
    spaceless.erase(std::remove(spaceless.begin(), spaceless.end(), ' '), spaceless.end());
    return NameAndUnit{std::string(text.substr(0, name_end)), spaceless};
}

// The unit is lowered with utf8::ascii_lower first, so "K", "DegC" and "°C" match the lower-case
// entries; any other unit gives nothing, and the caller refuses it.
std::optional<bool> temperature_is_kelvin(const std::string& unit) {
    const std::string u = utf8::ascii_lower(unit);
    if (u == "k" || u == "\u212A") { // the Kelvin sign K as some sources write it
        return true;
    }
    for (const char* celsius : {"°c", "ºc", "degc", "c", "℃", "deg.c"}) {
        if (u == celsius) {
            return false;
        }
    }
    return std::nullopt;
}

// Returns the spelling from thermo::kPressureUnits rather than the one written, so later unit
// lookups get the list's own spelling.
std::optional<std::string> pressure_unit(const std::string& unit) {
    for (const std::string& known : thermo::kPressureUnits) {
        if (utf8::ascii_lower(unit) == utf8::ascii_lower(known)) {
            return known;
        }
    }
    return std::nullopt;
}

// An empty unit, "-" and "mol/mol" in any ASCII case are accepted, so "x1", "x1 (-)" and "x1
// [MOL/MOL]" all read as fractions.
bool is_fraction_unit(const std::string& unit) {
    return unit.empty() || unit == "-" || utf8::ascii_lower(unit) == "mol/mol";
}

// A header's text in a message, cut as every refusal cuts what it quotes. Built by appending:
// GCC 12 warns falsely (-Wrestrict) about "\"" + text.
std::string quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += utf8::quoted_part(text);
    quoted += '"';
    return quoted;
}

ColumnReading problem(std::string text) {
    return {std::nullopt, std::move(text)};
}

// A bare "T" is refused, because without a unit °C and K cannot be told apart. The label is the
// whole trimmed header cell.
ColumnReading temperature_column(const std::string& cell, const std::string& unit) {
    if (unit.empty()) {
        return problem("the temperature has no unit; write T/K or T/°C");
    }
    const std::optional<bool> kelvin = temperature_is_kelvin(unit);
    if (!kelvin) {
        return problem(quoted(unit) + " is not a temperature unit; use K or °C");
    }
    return {LabColumn{LabQuantity::Temperature, *kelvin, {}, cell}, {}};
}

ColumnReading pressure_column(const std::string& cell, const std::string& unit) {
    const std::optional<std::string> known = pressure_unit(unit);
    if (!known) {
        // With no unit, the whole cell is quoted, since an empty unit would quote as "".
        return problem(quoted(unit.empty() ? cell : unit) +
                       " is not a pressure unit; use mmHg, bar, mbar, kPa, atm or psi");
    }
    return {LabColumn{LabQuantity::Pressure, false, *known, cell}, {}};
}

ColumnReading fraction_column(const std::string& cell, const std::string& unit,
                              LabQuantity quantity) {
    if (!is_fraction_unit(unit)) {
        return problem("a mole fraction has no unit " + quoted(unit));
    }
    return {LabColumn{quantity, false, {}, cell}, {}};
}

} // namespace

// The cell is trimmed before splitting. The "unknown" message is built once because it serves both
// a cell that cannot be split and a name outside the list. After lowering, "X1" and "Y_1" are
// accepted, while "x2" is not.
ColumnReading read_column_header(std::string_view cell) {
    const std::string text(utf8::trimmed(cell));
    const std::optional<NameAndUnit> parts = split_name_and_unit(text);
    const std::string unknown = quoted(text) + " is not a column name (expected " + kExpected + ")";
    if (!parts) {
        return problem(unknown);
    }
    const std::string name = utf8::ascii_lower(parts->name);
    if (name == "t") {
        return temperature_column(text, parts->unit);
    }
    if (name == "p") {
        return pressure_column(text, parts->unit);
    }
    if (name == "x" || name == "x1" || name == "x_1") {
        return fraction_column(text, parts->unit, LabQuantity::Liquid);
    }
    if (name == "y" || name == "y1" || name == "y_1") {
        return fraction_column(text, parts->unit, LabQuantity::Vapour);
    }
    return problem(unknown);
}

// A quantity's slot is its LabQuantity value. Messages give 1-based column numbers, while the
// returned `column` is 0-based. Reading stops at the first faulty cell, so an empty trailing
// header cell is refused as "not a column name".
LayoutReading read_layout(const CellRow& cells, int row) {
    ColumnLayout layout;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const int i = static_cast<int>(c);
        const std::string where =
            "row " + std::to_string(row) + ", column " + std::to_string(i + 1) + ": ";
        const ColumnReading reading = read_column_header(cells[c]);
        if (!reading.column) {
            return {std::nullopt, where + reading.problem, i};
        }
        const int slot = static_cast<int>(reading.column->quantity);
        // For a header of "x" then "x1", both name Liquid, so the second is refused with the
        // first's 1-based column number and label.
        if (layout.index[slot] >= 0) {
            return {std::nullopt,
                    where + quoted(utf8::trimmed(cells[c])) + " repeats column " +
                        std::to_string(layout.index[slot] + 1) + " (" +
                        quoted(layout.columns[slot].label) + ")",
                    i};
        }
        layout.index[slot] = i;
        layout.columns[slot] = *reading.column;
    }
    // These whole-row problems leave `column` at -1. A missing temperature is reported before a
    // missing x1.
    const std::string missing = "row " + std::to_string(row) + " (the header) has no ";
    const std::string expected = std::string(" column (expected ") + kExpected + ")";
    if (layout.at(LabQuantity::Temperature) < 0) {
        return {std::nullopt, missing + "temperature" + expected};
    }
    if (layout.at(LabQuantity::Liquid) < 0) {
        return {std::nullopt, missing + "x1" + expected};
    }
    return {layout, {}};
}

} // namespace inputs
