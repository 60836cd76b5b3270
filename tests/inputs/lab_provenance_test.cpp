// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What a lab table's data are called and cited as after it is opened, edited, cut and pasted
// into, and when its rows come from two places.
#include "inputs/lab_data.hpp"
#include "inputs/lab_provenance.hpp"

#include <gtest/gtest.h>

using namespace inputs;

namespace {

// One comment line, read as the citation, then a header and three points.
const std::string kFile = "# Kamihama et al., 3 measured points\n"
                          "T/°C\tx1\ty1\n90\t0.1\t0.4\n85\t0.2\t0.5\n80\t0.4\t0.6\n";
// Two data rows without a header, used as a pasted block.
const std::string kBlock = "70\t0.6\t0.7\n75\t0.5\t0.65\n";

// split_lab_text keeps comment lines apart from the rows, so only header and data cells reach
// lab_provenance.
std::vector<CellRow> rows_of(const std::string& text) {
    return split_lab_text(text).rows;
}

} // namespace

// Each case lists the sources in the order they reached the table, along with the table's cells
// now. The name and citation stay the file's only while its rows read as the file's, in the same
// order and under the same header. Spaces around cells, empty rows and empty cells do not count,
// and pasting the file's own values changes nothing. A row matching no source is counted as typed
// or edited. Rows from a file and from a paste together are mixed, but two pastes are not. A
// header kept with none of its rows counts no rows of the file.
TEST(LabProvenance, NameCitationAndMixingFollowTheRowsOrigin) {
    const LabSource file = lab_source(LabSourceKind::File, "kamihama.tsv", kFile);
    const LabSource block = lab_source(LabSourceKind::Pasted, kPastedCellsName, kBlock);
    const std::vector<std::string> cited{"Kamihama et al., 3 measured points"};
    struct Case {
        const char* what;
        std::vector<LabSource> sources;
        std::string table;
        std::string name;
        std::vector<std::string> citation;
        std::string summary;
        bool mixed;
    };
    const std::string head = "T/°C\tx1\ty1\n";
    const Case cases[] = {
        {"opened as it is",
         {file},
         kFile,
         "kamihama.tsv",
         cited,
         "3 rows from kamihama.tsv",
         false},
        {"cells padded with spaces and empty cells",
         {file},
         head + "90 \t0.1\t0.4\t\n\n85\t0.2\t0.5\n80\t 0.4\t0.6\n",
         "kamihama.tsv",
         cited,
         "3 rows from kamihama.tsv",
         false},
        {"one value edited",
         {file},
         head + "90\t0.1\t0.4\n85\t0.2\t0.55\n80\t0.4\t0.6\n",
         "edited from kamihama.tsv",
         {},
         "2 rows from kamihama.tsv, 1 row typed or edited",
         false},
        {"a row deleted",
         {file},
         head + "90\t0.1\t0.4\n80\t0.4\t0.6\n",
         "edited from kamihama.tsv",
         {},
         "2 rows from kamihama.tsv",
         false},
        {"rows reordered",
         {file},
         head + "80\t0.4\t0.6\n90\t0.1\t0.4\n85\t0.2\t0.5\n",
         "edited from kamihama.tsv",
         {},
         "3 rows from kamihama.tsv",
         false},
        {"the header's unit changed",
         {file},
         "T/K\tx1\ty1\n90\t0.1\t0.4\n85\t0.2\t0.5\n80\t0.4\t0.6\n",
         "edited from kamihama.tsv",
         {},
         "3 rows from kamihama.tsv",
         false},
        {"cells pasted over two of its rows",
         {file, block},
         head + kBlock + "80\t0.4\t0.6\n",
         "edited from kamihama.tsv",
         {},
         "2 rows pasted, 1 row from kamihama.tsv",
         true},
        {"its own values pasted over two of its rows",
         {file,
          lab_source(LabSourceKind::Pasted, kPastedCellsName, "90\t0.1\t0.4\n85\t0.2\t0.5\n")},
         kFile,
         "kamihama.tsv",
         cited,
         "3 rows from kamihama.tsv",
         false},
        {"its rows deleted, then cells pasted under its header",
         {file, block},
         head + kBlock,
         "Pasted Cells",
         {},
         "2 rows pasted",
         false},
        {"a block with a header pasted over it",
         {lab_source(LabSourceKind::Pasted, kPastedCellsName, "# Ours\n" + head + kBlock)},
         head + kBlock,
         "Pasted Cells",
         {"Ours"},
         "2 rows pasted",
         false},
        {"typed into the empty table",
         {typed_table()},
         head + kBlock,
         "Data Table",
         {},
         "2 rows typed or edited",
         false},
        {"two pastes into the typed table",
         {typed_table(), block,
          lab_source(LabSourceKind::Pasted, kPastedCellsName, "60\t0.8\t0.85\n")},
         head + kBlock + "60\t0.8\t0.85\n",
         "Pasted Cells",
         {},
         "3 rows pasted",
         false},
    };
    for (const Case& c : cases) {
        // Names the case in every failure reported inside this iteration.
        SCOPED_TRACE(c.what);
        const LabProvenance provenance = lab_provenance(c.sources, rows_of(c.table));
        EXPECT_EQ(provenance.data_name, c.name);
        EXPECT_EQ(provenance.citation, c.citation);
        EXPECT_EQ(provenance.summary, c.summary);
        // mixed is a message that is empty when the rows are not mixed; it is printed when the
        // check fails.
        EXPECT_EQ(!provenance.mixed.empty(), c.mixed) << provenance.mixed;
    }
}

TEST(LabProvenance, TheRefusalOfMixedRowsSaysWhereTheyCameFrom) {
    const LabSource file = lab_source(LabSourceKind::File, "kamihama.tsv", kFile);
    const LabSource block = lab_source(LabSourceKind::Pasted, kPastedCellsName, kBlock);
    const LabProvenance provenance =
        lab_provenance({file, block}, rows_of("T/°C\tx1\ty1\n" + kBlock + "80\t0.4\t0.6\n"));
    // The message carries the same per-origin counts as the summary.
    EXPECT_EQ(provenance.mixed,
              "Rows of different sources are mixed (2 rows pasted, 1 row from kamihama.tsv): "
              "paste a whole table with its header row to replace the data, or delete the rows "
              "that do not belong.");
    // row_source gives, for each data row, the index of its source in the list. The two block rows
    // came from sources[1], and the last row from the file at sources[0].
    EXPECT_EQ(provenance.row_source, (std::vector<int>{1, 1, 0}));
}

// Only the first row is looked at: it is a header when none of its cells reads as a number. So a
// comment before it is skipped, a data row with one bad cell still counts as data, a decimal comma
// counts as a number, and empty text has no header.
TEST(LabProvenance, APastedBlockStartsWithAHeaderWhenNoneOfItsFirstCellsIsANumber) {
    const struct {
        std::string text;
        bool header;
    } cases[] = {
        {"T/K\tx1\ty1\n350\t0.1\t0.4\n", true},
        {"# cited\nT (°C);x;y\n", true},
        {"Temperature\tx\n", true}, // not a header the parser knows, but meant as one
        {"350\t0.1\t0.4\n", false},
        {"350\tabc\t0.4\n", false}, // a data row with a slip
        {"\t0,5\t\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(starts_with_header(rows_of(c.text)), c.header) << c.text;
    }
}
