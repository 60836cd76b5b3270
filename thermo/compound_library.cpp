// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "compound_library.hpp"

#include "numbers.hpp"

#include <cmath>
#include <limits>

namespace thermo {

namespace {

// This marks an empty optional cell, as LibraryCompound documents.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Empty cells are kept, so column positions hold: "a\t\tb" gives three cells and a trailing tab
// gives an empty last one.
std::vector<std::string> split_tabs(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t pos = 0;
    while (true) {
        const std::size_t tab = line.find('\t', pos);
        // When no tab is left, npos as the length takes the rest of the line.
        cells.emplace_back(line.substr(pos, tab == std::string_view::npos ? tab : tab - pos));
        if (tab == std::string_view::npos) {
            return cells;
        }
        pos = tab + 1;
    }
}

// A failure while reading one row; the caller adds the line number.
struct RowError {
    // Readers throw this from inside a row. The parse loop catches it and prefixes "line N: ".
    std::string what;
};

double number(const std::string& cell) {
    if (const std::optional<double> v = parse_decimal(cell)) {
        return *v;
    }
    // The offending cell is quoted so the message shows exactly what was read, spaces included.
    throw RowError{"\"" + cell + "\" is not a number"};
}

double optional_number(const std::string& cell) {
    // An empty cell becomes NaN. A non-empty cell must still be a number.
    return cell.empty() ? kNaN : number(cell);
}

int whole_number(const std::string& cell) {
    const double v = number(cell);
    // "3" and "3.0" both give 3; "2.5" is rejected.
    if (v != std::floor(v)) {
        throw RowError{"\"" + cell + "\" is not a whole number"};
    }
    return static_cast<int>(v);
}

GroupCounts groups(const std::string& cell) {
    GroupCounts counts = parse_group_counts(cell);
    // An empty cell means the compound has no groups. Anything else must give at least one
    // subgroup:count.
    if (counts.empty() && !cell.empty()) {
        throw RowError{"\"" + cell + "\" is not a list of subgroup:count"};
    }
    return counts;
}

// The row has exactly 21 cells, checked by the caller, so every index below is in range.
void read_compound(CompoundLibrary& lib, const std::vector<std::string>& c) {
    LibraryCompound compound;
    compound.name = c[0];
    compound.cas = c[1];
    compound.formula = c[2];
    compound.structure = c[3];
    compound.MW = number(c[4]);
    compound.Tc = number(c[5]);
    compound.Tb = optional_number(c[6]);
    // Tm stays unset when the cell is empty, while Tb and the other optional values become NaN.
    if (!c[7].empty()) {
        compound.Tm = number(c[7]);
    }
    compound.density_25 = optional_number(c[8]);
    // The first vapour cell must be a whole number; the seven after it are decimals.
    compound.vapour = {whole_number(c[9]), number(c[10]), number(c[11]), number(c[12]),
                       number(c[13]),      number(c[14]), number(c[15]), number(c[16])};
    compound.r = optional_number(c[17]);
    compound.q = optional_number(c[18]);
    compound.unifac = groups(c[19]);
    compound.dortmund = groups(c[20]);
    lib.compounds.push_back(std::move(compound));
}

void read_subgroup(UnifacTable& table, const std::vector<std::string>& c) {
    const int id = whole_number(c[0]);
    // A repeated id replaces the earlier subgroup.
    table.subgroups[id] = {id, c[1], whole_number(c[2]), c[3], number(c[4]), number(c[5])};
}

void read_interaction(UnifacTable& table, const std::vector<std::string>& c) {
    // Three cells hold one parameter, as in the original UNIFAC section; five cells hold three, as
    // in both Dortmund sections.
    const UnifacInteraction p = c.size() == 3
                                    ? UnifacInteraction{number(c[2])}
                                    : UnifacInteraction{number(c[2]), number(c[3]), number(c[4])};
    table.interactions[{whole_number(c[0]), whole_number(c[1])}] = p;
}

// The column count includes the header row and is checked before read is called, which lets each
// reader index cells freely.
struct Section {
    std::string_view name;
    std::size_t columns;
    void (*read)(CompoundLibrary&, const std::vector<std::string>&);
};

const Section kSections[] = {
    {"compounds", 21, &read_compound},
    {"unifac-subgroups", 6, [](CompoundLibrary& l, const auto& c) { read_subgroup(l.unifac, c); }},
    {"unifac-interactions", 3,
     [](CompoundLibrary& l, const auto& c) { read_interaction(l.unifac, c); }},
    {"dortmund-subgroups", 6,
     [](CompoundLibrary& l, const auto& c) { read_subgroup(l.dortmund, c); }},
    {"dortmund-interactions", 5,
     [](CompoundLibrary& l, const auto& c) { read_interaction(l.dortmund, c); }},
    {"dortmund-2006-interactions", 5,
     [](CompoundLibrary& l, const auto& c) { read_interaction(l.dortmund_2006, c); }},
    {"wilson", 4,
     [](CompoundLibrary& l, const auto& c) {
         // Wilson gives a and b; alpha stays 0. Each table is keyed by the two CAS numbers, and a
         // repeated pair overwrites.
         l.wilson[{c[0], c[1]}] = {number(c[2]), number(c[3]), 0};
     }},
    {"nrtl", 4,
     [](CompoundLibrary& l, const auto& c) {
         // NRTL gives b and alpha, leaving a at 0.
         l.nrtl[{c[0], c[1]}] = {0, number(c[2]), number(c[3])};
     }},
    {"uniquac", 3,
     [](CompoundLibrary& l, const auto& c) {
         // UNIQUAC gives only b.
         l.uniquac[{c[0], c[1]}] = {0, number(c[2]), 0};
     }},
};

} // namespace

LibraryParse parse_compound_library(std::string_view text) {
    CompoundLibrary lib;
    lib.unifac.variant = UnifacVariant::Original;
    lib.unifac.title = "UNIFAC";
    lib.dortmund.variant = UnifacVariant::Dortmund;
    lib.dortmund.title = "modified UNIFAC (Dortmund 2016)";
    const Section* section = nullptr;
    bool header = false;
    std::size_t line_number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a newline ends at the text's end instead of npos.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++line_number;
        // Line numbers count every line, blank and comment lines included, so they match the file
        // as opened.
        const std::string where = "line " + std::to_string(line_number) + ": ";
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            section = nullptr;
            for (const Section& s : kSections) {
                // Every section is tried, and the one whose name equals the text between the
                // brackets is kept.
                section = s.name == line.substr(1, line.size() - 2) ? &s : section;
            }
            if (section == nullptr) {
                return {std::nullopt, where + "unknown section " + std::string(line)};
            }
            // The first non-comment row after a section line is taken as its column names.
            header = true;
            continue;
        }
        if (section == nullptr) {
            return {std::nullopt, where + "a row before the first section"};
        }
        const std::vector<std::string> cells = split_tabs(line);
        // The header row is checked too, so a section with the wrong header width fails here.
        if (cells.size() != section->columns) {
            return {std::nullopt, where + std::to_string(cells.size()) + " cells where " +
                                      std::string(section->name) + " has " +
                                      std::to_string(section->columns)};
        }
        if (header) {
            header = false; // the column names, for people reading the file
            continue;
        }
        try {
            // The parse stops at the first bad row and returns no library at all.
            section->read(lib, cells);
        } catch (const RowError& error) {
            return {std::nullopt, where + error.what};
        }
    }
    lib.dortmund_2006.variant = UnifacVariant::Dortmund;
    lib.dortmund_2006.title = "modified UNIFAC (Dortmund 2006)";
    // The 2006 section lists only interactions, so it reuses the 2016 subgroups. The copy happens
    // after the loop, which makes it work whatever order the sections appear in.
    lib.dortmund_2006.subgroups = lib.dortmund.subgroups;
    return {std::move(lib), {}};
}

} // namespace thermo
