// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/lab_data.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace inputs {

// Where rows of a lab data table came from, and so what the data may be called and cited as.
// Both front ends keep the sources of their table and ask lab_provenance() each time they need
// the data's name, its citation or whether it may be fitted: the rule lives only here.

enum class LabSourceKind {
    Table, // typed into the empty table
    File,  // a data file opened
    Pasted // cells pasted
};

inline constexpr std::string_view kPastedCellsName = "Pasted Cells";
inline constexpr std::string_view kDataTableName = "Data Table";

struct LabSource {
    LabSourceKind kind = LabSourceKind::Table;
    std::string name; // the file's name; kPastedCellsName; kDataTableName
    std::vector<std::string> citation;
    CellRow header;            // empty for cells pasted without a header row
    std::vector<CellRow> rows; // its data rows as they came
};

// The source a table's text was opened or pasted as: its "#" lines are the citation, its first
// row the header when it is one (see starts_with_header), the rest its data rows.
LabSource lab_source(LabSourceKind kind, std::string_view name, std::string_view text);
// The same from the text's cells and comments (split_lab_text).
LabSource lab_source(LabSourceKind kind, std::string_view name, const LabGrid& grid);
// The empty table a user types into.
LabSource typed_table();

// Whether the first row of cells names lab columns (T and x at least), as a header does: a
// pasted block that starts with one replaces the whole table.
bool starts_with_header(const std::vector<CellRow>& rows);

struct LabProvenance {
    // For each data row of the table (the rows after its header that hold a cell), the index
    // of the source it came from in the sources given, or -1 for a row typed or changed by hand.
    std::vector<int> row_source;
    // What a saved block and a mixture file call the data: the file's or paste's name while
    // the table holds exactly its data, "edited from <file>" once they are changed, the pasted
    // or typed table's name otherwise.
    std::string data_name;
    // The citation, only while the table holds exactly the data it was given with.
    std::vector<std::string> citation;
    // How many rows came from where: "10 rows pasted, 11 rows from kamihama.csv"; empty for a
    // table without data rows.
    std::string summary;
    // Empty, or the sentence that refuses a fit of rows from two sources.
    std::string mixed;
};

// `sources` in the order they reached the table: the first is the one that replaced it (a file
// opened, a block pasted with its header, or typed_table()), the others cells pasted into it.
// `table` is the table's rows of cells, its header first, as the user sees them now.
LabProvenance lab_provenance(const std::vector<LabSource>& sources,
                             const std::vector<CellRow>& table);

} // namespace inputs
