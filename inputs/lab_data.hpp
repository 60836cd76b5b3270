// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/lab_points.hpp"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <string>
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
    std::vector<std::string> citation; // the comment lines, without their "#", in order

    std::size_t size() const { return x.size(); }
    bool has_y(std::size_t i) const;
};

// Either the whole data set or one sentence saying what is wrong: the source's name, the row
// and column, and the fault. Never both, never a partial data set.
struct LabDataResult {
    std::optional<LabData> data;
    QString error;
    // Where the fault is, for a table that shows it on the cell: the 1-based row of the text
    // and the 0-based column of its cells (-1: the whole row); row 0 when the fault is no row's.
    int error_row = 0;
    int error_column = -1;

    bool ok() const { return data.has_value(); }
};

inline constexpr qint64 kMaxLabFileBytes = 4 * 1024 * 1024;
inline constexpr int kMaxLabRows = 10000;
inline constexpr int kMinLabPoints = 3;
inline constexpr double kPressureAgreement = 0.005; // relative spread allowed in the p column

// The points in thermo's terms at pressure P (mmHg): component 1 is the MVC, so when the
// table's x and y are those of the LVC (`columns_name_the_mvc` false) they become 1 − x, 1 − y.
thermo::LabPoints to_lab_points(const LabData& data, double P_mmHg, bool columns_name_the_mvc);

// The text of a lab data file with the checks below (size, UTF-16, binary, UTF-8), or the
// sentence that refuses it.
struct LabTextResult {
    std::optional<QString> text;
    QString error;
};
LabTextResult read_lab_text_file(const QString& path);

// The cells of a table's text as a spreadsheet would show them: the comment lines ("#" and the
// rest of the line) apart, every other line split at the separator its first line uses. A quote
// left open keeps the line as one cell, so that parsing it names the row.
struct LabGrid {
    QStringList comments;
    QList<QStringList> rows;
};
LabGrid split_lab_text(const QString& text);

// Rows of cells as tab-separated text that parse_lab_data reads back cell for cell (a cell
// holding a tab or a quotation mark is quoted); row i of `rows` is line i + 1 of the text.
QString join_lab_grid(const QList<QStringList>& rows);

// Reads a CSV, TSV or semicolon-separated file (UTF-8, with or without a byte-order mark,
// LF or CRLF). Refuses files larger than kMaxLabFileBytes before reading them. Errors name the
// file by its file name, not its whole path.
LabDataResult read_lab_data_file(const QString& path);

// The same rules for text already in memory, such as cells pasted from a spreadsheet;
// `source_name` starts every error sentence.
LabDataResult parse_lab_data(const QString& text, const QString& source_name);

} // namespace inputs
