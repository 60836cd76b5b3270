// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "inputs/lab_cells.hpp"
#include "thermo/lab_points.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inputs {

// Isobaric T-x-y points measured on an equilibrium still, one entry per data row, in the order
// of the file. x and y are mole fractions of the component the columns name (the caller knows
// which one it is and converts to MVC fractions); y is NaN where the row gave only a bubble
// point.
struct LabData {
    std::vector<double> T_celsius;
    std::vector<double> x;
    std::vector<double> y;
    std::vector<int> source_rows;      // 1-based line of each point in the text, as a spreadsheet
                                       // numbers its rows (comments and the header count)
    std::optional<double> P_mmHg;      // the mean of the pressure column, when there is one
    std::string P_unit;                // that column's unit ("kPa"), one of thermo's units
    bool T_kelvin = false;             // the temperature column is in K (else °C)
    std::vector<std::string> citation; // the comment lines, without their "#", in order

    std::size_t size() const { return x.size(); }
    bool has_y(std::size_t i) const;
};

// Either the whole data set or one sentence saying what is wrong: the source's name, the row
// and column, and the fault. Never both, never a partial data set.
struct LabDataResult {
    std::optional<LabData> data;
    std::string error;
    // Where the fault is, for a table that shows it on the cell: the 1-based row of the text
    // and the 0-based column of its cells (-1: the whole row); row 0 when the fault is no row's.
    int error_row = 0;
    int error_column = -1;

    bool ok() const { return data.has_value(); }
};

inline constexpr std::size_t kMaxLabFileBytes = 4 * 1024 * 1024;
inline constexpr std::string_view kLabFileTooLarge =
    "the file is larger than 4 MiB, too large for a table of lab data";
inline constexpr int kMaxLabRows = 10000;
inline constexpr int kMinLabPoints = 3;
inline constexpr double kPressureAgreement = 0.005; // relative spread allowed in the p column

// The pressure column as the table wrote it: its mean in the column's own unit, rounded to 3
// decimals as a decimal (101.3 kPa stays "101.3 kPa", never 759.812 mmHg), and in mmHg for the
// calculation. Every front end titles and saves a table's pressure so. Empty without a column.
struct ColumnPressure {
    double shown;
    std::string unit;
    double mmHg;
};
std::optional<ColumnPressure> column_pressure(const LabData& data);

// The points in thermo's terms at pressure P (mmHg): component 1 is the MVC, so when the
// table's x and y are those of the LVC (`columns_name_the_mvc` false) they become 1 − x, 1 − y.
thermo::LabPoints to_lab_points(const LabData& data, double P_mmHg, bool columns_name_the_mvc);

// The text of a lab data file's bytes (UTF-8, without a byte-order mark) after the checks a
// file needs (size, UTF-16, binary, UTF-8), or the sentence that refuses it, starting with
// `file_name`. Reading the bytes from disk is inputs/files/input_files.hpp.
struct LabTextResult {
    std::optional<std::string> text;
    std::string error;
};
LabTextResult lab_text_of_bytes(std::string_view bytes, std::string_view file_name);

// The cells of a table's text as a spreadsheet would show them: the comment lines ("#" and the
// rest of the line) apart, every other line split at the separator its first line uses. A quote
// left open keeps the line as one cell, so that parsing it names the row.
struct LabGrid {
    std::vector<std::string> comments;
    std::vector<CellRow> rows;
};
LabGrid split_lab_text(std::string_view text);

// Rows of cells as tab-separated text that parse_lab_data reads back cell for cell (a cell
// holding a tab or a quotation mark is quoted); row i of `rows` is line i + 1 of the text.
std::string join_lab_grid(const std::vector<CellRow>& rows);

// Reads a CSV, TSV or semicolon-separated table (UTF-8 text, with or without a byte-order mark,
// LF or CRLF), such as a file's text or cells pasted from a spreadsheet; `source_name` starts
// every error sentence.
LabDataResult parse_lab_data(std::string_view text, std::string_view source_name);

// lab_text_of_bytes, then parse_lab_data: a whole file's bytes as the page or a test holds them.
LabDataResult parse_lab_file_bytes(std::string_view bytes, std::string_view file_name);

} // namespace inputs
