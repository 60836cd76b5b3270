// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/lab_provenance.hpp"

#include "inputs/lab_data.hpp"
#include "inputs/utf8_text.hpp"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace inputs {

namespace {

// A row as compared: cells trimmed, the empty cells at its end gone.
CellRow normalised(const CellRow& row) {
    // Trailing empty cells are dropped so that a row with stray blank columns after its data gives
    // the same key as that row without them.
    CellRow cells;
    for (const std::string& cell : row) {
        cells.emplace_back(utf8::trimmed(cell));
    }
    while (!cells.empty() && cells.back().empty()) {
        cells.pop_back();
    }
    return cells;
}

// A separator follows every cell, so the rows ["1","23"] and ["12","3"] get different keys.
std::string row_key(const CellRow& row) {
    std::string key;
    for (const std::string& cell : row) {
        key += cell;
        key += '\x1f'; // a unit separator: never in a cell a user typed
    }
    return key;
}

// Sources that read alike to a person count as one: every paste is "pasted".
std::string origin_text(const LabSource& source) {
    // A file reads as "from" plus its name, so two files stay apart, while every paste reads
    // "pasted" and shares one Origin.
    switch (source.kind) {
    case LabSourceKind::File:
        return "from " + source.name;
    case LabSourceKind::Pasted:
        return "pasted";
    case LabSourceKind::Table:
        break;
    }
    return "typed";
}

std::string edited_name(const LabSource& source) {
    switch (source.kind) {
    case LabSourceKind::File:
        return "edited from " + source.name;
    case LabSourceKind::Pasted:
        return std::string(kPastedCellsName);
    case LabSourceKind::Table:
        break;
    }
    return std::string(kDataTableName);
}

// e.g. count 1 with "pasted" gives "1 row pasted", and count 10 gives "10 rows pasted".
std::string rows_text(std::size_t count, const std::string& origin) {
    return std::to_string(count) + (count == 1 ? " row " : " rows ") + origin;
}

struct Origin {
    std::string text;
    std::size_t rows = 0;
    int first_source = 0; // the first source that reads so
};

} // namespace

// Only a first row with content can be a header, and only if not one of its cells reads as a
// number.
bool starts_with_header(const std::vector<CellRow>& rows) {
    if (rows.empty() || all_empty(rows.front())) {
        return false;
    }
    return std::none_of(rows.front().begin(), rows.front().end(),
                        [](const std::string& cell) { return read_cell(cell).number; });
}

LabSource lab_source(LabSourceKind kind, std::string_view name, std::string_view text) {
    return lab_source(kind, name, split_lab_text(text));
}

// Only row 0 can become the header; rows that all_empty accepts are dropped, and the citation is
// the grid's comment lines as they are.
LabSource lab_source(LabSourceKind kind, std::string_view name, const LabGrid& grid) {
    LabSource source{kind, std::string(name), grid.comments, {}, {}};
    const bool header = starts_with_header(grid.rows);
    for (std::size_t r = 0; r < grid.rows.size(); ++r) {
        if (header && r == 0) {
            source.header = normalised(grid.rows[r]);
        } else if (!all_empty(grid.rows[r])) {
            source.rows.push_back(normalised(grid.rows[r]));
        }
    }
    return source;
}

LabSource typed_table() {
    return {LabSourceKind::Table, std::string(kDataTableName), {}, {}, {}};
}

LabProvenance lab_provenance(const std::vector<LabSource>& sources,
                             const std::vector<CellRow>& table) {
    LabProvenance provenance;
    // With no sources the table counts as the typed one, so its name falls back to kDataTableName.
    const LabSource base = sources.empty() ? typed_table() : sources.front();
    // keys[s] holds the keys of source s's data rows, so that finding a row is one lookup per
    // source.
    std::vector<std::unordered_set<std::string>> keys;
    for (const LabSource& source : sources) {
        auto& set = keys.emplace_back();
        for (const CellRow& row : source.rows) {
            set.insert(row_key(row));
        }
    }
    // The first row that holds a cell is the header, as the parser reads it.
    std::optional<CellRow> header;
    std::vector<CellRow> data_rows;
    std::vector<Origin> origins;
    std::size_t edited = 0;
    // Blank rows are skipped both before and after the header, so they take no row_source slot and
    // count neither as data nor as edited.
    for (const CellRow& raw : table) {
        if (all_empty(raw)) {
            continue;
        }
        const CellRow row = normalised(raw);
        if (!header) {
            header = row;
            continue;
        }
        data_rows.push_back(row);
        // The earliest source that has the row: cells pasted over a row with the same values
        // leave the data what they were.
        int from = -1;
        // Sources are tried in order and the loop stops at the first that has the row, so a row
        // both in the base and in a later paste counts as the base's.
        for (int s = 0; s < static_cast<int>(sources.size()) && from < 0; ++s) {
            from = keys[s].contains(row_key(row)) ? s : -1;
        }
        provenance.row_source.push_back(from);
        if (from < 0) {
            ++edited;
            continue;
        }
        const std::string text = origin_text(sources[from]);
        auto origin = std::find_if(origins.begin(), origins.end(),
                                   [&](const Origin& o) { return o.text == text; });
        if (origin == origins.end()) {
            // A new Origin keeps the index of the first source that reads as its text; when it is
            // the only origin, that source's rows and citation are the ones compared below.
            origin = origins.insert(origins.end(), {text, 0, from});
        }
        ++origin->rows;
    }

    std::vector<std::string> parts;
    for (const Origin& origin : origins) {
        parts.push_back(rows_text(origin.rows, origin.text));
    }
    if (edited > 0) {
        parts.push_back(rows_text(edited, "typed or edited"));
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        provenance.summary += (i == 0 ? "" : ", ") + parts[i];
    }

    // Two or more origins make the data mixed: the name is the base's edited name and the summary
    // is quoted in the refusal.
    if (origins.size() > 1) {
        provenance.data_name = edited_name(base);
        provenance.mixed = "Rows of different sources are mixed (" + provenance.summary +
                           "): paste a whole table with its header row to replace the data, or "
                           "delete the rows that do not belong.";
        return provenance;
    }
    // No row matches any source: every data row was typed or edited, or there is none.
    if (origins.empty()) {
        provenance.data_name = edited_name(base);
        return provenance;
    }
    const Origin& only = origins.front();
    const LabSource& source = sources[only.first_source];
    // The header counts as given when the base had none, or when the table's first row equals the
    // base's header after normalising.
    const bool header_as_given = base.header.empty() || header == base.header;
    // Its own data only while they are all there, in order, unchanged.
    if (data_rows == source.rows && header_as_given) {
        provenance.data_name = source.name;
        provenance.citation = source.citation;
    } else {
        provenance.data_name = edited_name(source);
    }
    return provenance;
}

} // namespace inputs
