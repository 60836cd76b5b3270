// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/lab_data.hpp"

#include "inputs/lab_columns.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace inputs {

namespace {

// Turns a lab table's text into LabData. parse_lab_data feeds the lines in order to a TableReader,
// which takes the first line that is neither blank nor a comment as the header, fixing the
// separator and the layout, and reads every later line as a data row. Lines starting with '#' are
// kept as citation text wherever they appear. Each row is checked cell by cell and stored as °C, x
// and y, with NaN when y is missing; pressures are converted to mmHg and must agree within
// kPressureAgreement. The first problem stops reading; otherwise finish() checks the whole table
// and take() hands over the data.
constexpr double kAbsoluteZeroCelsius = -273.15;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Problem = std::optional<std::string>;

// The pressure column's extremes so far, in mmHg, with where they came from.
struct PressureSpread {
    // low and high are meaningful only once count > 0; sum over count gives the table's mean
    // pressure.
    double low = 0, high = 0, sum = 0;
    int count = 0;
    int low_row = 0, high_row = 0;
    std::string low_text, high_text;
};

std::string row_text(int row) {
    return "row " + std::to_string(row);
}

// The header sets separator_ and layout_ once. data_rows_ counts non-empty data rows against
// kMaxLabRows. problem_column_ is mutable so that const checks can record where their problem
// sits.
class TableReader {
public:
    // Each step returns a problem (row-level, without the source name) or nothing.
    Problem read_line(std::string_view line, int row);
    Problem finish() const;
    LabData take();
    // Where the last problem is: its column (-1: the whole row).
    int problem_column() const { return problem_column_; }

private:
    std::string where(int row, LabQuantity q) const;
    Problem read_header(std::string_view line, int row);
    Problem read_row(const CellRow& cells, int row);
    Problem read_extra_cells(const CellRow& cells, int row) const;
    Problem read_temperature(const std::string& text, int row, double& T_celsius) const;
    Problem read_pressure(const Cell& cell, int row);
    std::string cell_at(const CellRow& cells, LabQuantity q) const;

    char separator_ = ',';
    std::optional<ColumnLayout> layout_;
    PressureSpread spread_;
    int data_rows_ = 0;
    mutable int problem_column_ = -1;
    LabData data_;
};

// Besides building the prefix, this records the quantity's column, so every message made through
// where() also sets problem_column_. It needs layout_ to be set.
std::string TableReader::where(int row, LabQuantity q) const {
    problem_column_ = layout_->at(q);
    return row_text(row) + ", column " + utf8::quoted_part(layout_->column(q).label) + ": ";
}

// Lines are handled in this order: comments, blank lines, the header, then data. A row of
// separators only, such as ",,", is skipped before the counter moves, so it never counts toward
// kMaxLabRows.
Problem TableReader::read_line(std::string_view line, int row) {
    const std::string_view trimmed = utf8::trimmed(line);
    if (!trimmed.empty() && trimmed.front() == '#') {
        data_.citation.emplace_back(utf8::trimmed(trimmed.substr(1)));
        return std::nullopt;
    }
    if (trimmed.empty()) {
        return std::nullopt;
    }
    if (!layout_) {
        return read_header(line, row);
    }
    const std::optional<CellRow> cells = split_cells(line, separator_);
    if (!cells) {
        return row_text(row) + ": a quotation mark is not closed";
    }
    if (all_empty(*cells)) {
        return std::nullopt; // a spreadsheet's empty row, written as separators only
    }
    // The limit is checked before the row is read, so row kMaxLabRows + 1 is refused even if it is
    // faulty in some other way.
    if (++data_rows_ > kMaxLabRows) {
        return row_text(row) + ": more than " + std::to_string(kMaxLabRows) +
               " data rows, more than a lab table can hold";
    }
    return read_row(*cells, row);
}

// The separator is guessed from the header alone and then used for every data row.
Problem TableReader::read_header(std::string_view line, int row) {
    separator_ = guess_separator(line);
    const std::optional<CellRow> cells = split_cells(line, separator_);
    if (!cells) {
        return row_text(row) + ": a quotation mark is not closed";
    }
    LayoutReading reading = read_layout(*cells, row);
    if (!reading.layout) {
        problem_column_ = reading.column;
        return reading.problem;
    }
    layout_ = reading.layout;
    return std::nullopt;
}

// A row shorter than the header gives empty strings for its missing cells, so a short row is
// reported as "the cell is empty" for a required T or x.
std::string TableReader::cell_at(const CellRow& cells, LabQuantity q) const {
    const int i = layout_->at(q);
    return i >= 0 && i < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(i)]
                                                        : std::string();
}

// The header's width is the number of slots that are set. With the header "T/K,x1", the row
// "350,0.2,," passes, but "350,0.2,5" is refused at column 3.
Problem TableReader::read_extra_cells(const CellRow& cells, int row) const {
    // Every header cell names a column, so the header's width is the number of columns.
    const auto columns = static_cast<std::size_t>(
        std::count_if(layout_->index.begin(), layout_->index.end(), [](int i) { return i >= 0; }));
    for (std::size_t i = columns; i < cells.size(); ++i) {
        if (!utf8::trimmed(cells[i]).empty()) {
            problem_column_ = static_cast<int>(i);
            return row_text(row) + ", column " + std::to_string(i + 1) + ": a value beyond the " +
                   std::to_string(columns) + " columns the header names";
        }
    }
    return std::nullopt; // a spreadsheet may end rows with empty cells
}

// A kelvin value is shifted by -273.15, so 351.45 K becomes 78.3 °C. The bound is checked in °C:
// exactly 0 K passes, and -1 K becomes -274.15 °C and is refused.
Problem TableReader::read_temperature(const std::string& text, int row, double& T_celsius) const {
    const LabColumn& column = layout_->column(LabQuantity::Temperature);
    const Cell T = read_cell(text);
    if (auto problem = number_problem(T, /*required=*/true)) {
        return where(row, LabQuantity::Temperature) + *problem;
    }
    T_celsius = column.kelvin ? T.value + kAbsoluteZeroCelsius : T.value;
    if (T_celsius < kAbsoluteZeroCelsius) {
        return where(row, LabQuantity::Temperature) + T.text +
               " is below absolute zero (0 K, -273.15 °C)";
    }
    return std::nullopt;
}

// Cells are checked in the order extra cells, T, x, y, pressure. Nothing is stored until all of
// them pass, so the stored vectors always keep the same length.
Problem TableReader::read_row(const CellRow& cells, int row) {
    if (auto problem = read_extra_cells(cells, row)) {
        return problem;
    }
    double T_celsius = 0;
    if (auto problem = read_temperature(cell_at(cells, LabQuantity::Temperature), row, T_celsius)) {
        return problem;
    }
    const Cell x = read_cell(cell_at(cells, LabQuantity::Liquid));
    if (auto problem = fraction_problem(x, /*required=*/true)) {
        return where(row, LabQuantity::Liquid) + *problem;
    }
    const Cell y = read_cell(cell_at(cells, LabQuantity::Vapour));
    if (auto problem = fraction_problem(y, /*required=*/false)) {
        return where(row, LabQuantity::Vapour) + *problem;
    }
    if (layout_->at(LabQuantity::Pressure) >= 0) {
        if (auto problem = read_pressure(read_cell(cell_at(cells, LabQuantity::Pressure)), row)) {
            return problem;
        }
    }
    data_.T_celsius.push_back(T_celsius);
    data_.x.push_back(x.value);
    data_.y.push_back(y.empty ? kNaN : y.value);
    data_.source_rows.push_back(row);
    return std::nullopt;
}

Problem TableReader::read_pressure(const Cell& cell, int row) {
    const LabColumn& column = layout_->column(LabQuantity::Pressure);
    // An empty pressure cell is neither checked nor counted in the spread or the mean.
    if (cell.empty) {
        return std::nullopt; // a pressure written once for the table leaves the other cells empty
    }
    if (auto problem = number_problem(cell, /*required=*/true)) {
        return where(row, LabQuantity::Pressure) + *problem;
    }
    if (!(cell.value > 0)) {
        return where(row, LabQuantity::Pressure) + cell.text + " is not a positive pressure";
    }
    // The value is converted to mmHg with the column's unit before it is compared, so the spread
    // is tracked in one unit.
    const double P = thermo::det_sys_pressure(cell.value, column.pressure_unit);
    PressureSpread& s = spread_;
    if (s.count == 0 || P < s.low) {
        s.low = P, s.low_row = row, s.low_text = cell.text;
    }
    if (s.count == 0 || P > s.high) {
        s.high = P, s.high_row = row, s.high_text = cell.text;
    }
    s.sum += P;
    ++s.count;
    // A row can only widen the spread by becoming a new low or a new high. The row refused is
    // therefore always one of the two extremes, and is_high picks the other one to quote. The
    // first row sets both, with high equal to low, so it never fails.
    if (s.high > s.low * (1 + kPressureAgreement)) {
        const bool is_high = s.high_row == row;
        return where(row, LabQuantity::Pressure) + cell.text + " differs by more than 0.5 % from " +
               (is_high ? s.low_text : s.high_text) + " in " +
               row_text(is_high ? s.low_row : s.high_row) + "; an isobaric table has one pressure";
    }
    return std::nullopt;
}

// No layout means every line was blank or a comment. Only stored data rows count toward
// kMinLabPoints, and the message says "1 data point" in the singular.
Problem TableReader::finish() const {
    if (!layout_) {
        return "no header row naming the columns (T/K or T/°C, x1, y1)";
    }
    if (static_cast<int>(data_.size()) < kMinLabPoints) {
        const std::string count = data_.size() == 1 ? std::string("1 data point")
                                                    : std::to_string(data_.size()) + " data points";
        return count + "; at least " + std::to_string(kMinLabPoints) + " are needed";
    }
    return std::nullopt;
}

// P_mmHg is the mean of the pressure cells given and is set only when at least one was. data_ is
// moved out, so take() serves once.
LabData TableReader::take() {
    data_.T_kelvin = layout_ && layout_->column(LabQuantity::Temperature).kelvin;
    if (spread_.count > 0) {
        data_.P_mmHg = spread_.sum / spread_.count;
        data_.P_unit = layout_->column(LabQuantity::Pressure).pressure_unit;
    }
    return std::move(data_);
}

// Wraps a problem as "source: problem." with a closing period.
LabDataResult failure(std::string_view source, const std::string& problem) {
    return {std::nullopt, std::string(source) + ": " + problem + "."};
}

} // namespace

// NaN is the mark read_row stores for an empty y cell.
bool LabData::has_y(std::size_t i) const {
    return !std::isnan(y[i]);
}

// det_sys_pressure(1, unit) gives mmHg per unit, so the mean mmHg is converted back into the
// column's unit and rounded with round_decimal(..., 3); the unrounded mmHg is kept beside it.
std::optional<ColumnPressure> column_pressure(const LabData& data) {
    if (!data.P_mmHg) {
        return std::nullopt;
    }
    const double per_unit = thermo::det_sys_pressure(1, data.P_unit);
    return ColumnPressure{thermo::round_decimal(*data.P_mmHg / per_unit, 3), data.P_unit,
                          *data.P_mmHg};
}

thermo::LabPoints to_lab_points(const LabData& data, double P_mmHg, bool columns_name_the_mvc) {
    thermo::LabPoints points{data.T_celsius, data.x, data.y, P_mmHg, data.T_kelvin};
    // When the columns do not name the mvc, each fraction is flipped to its complement, so x = 0.2
    // becomes 0.8.
    if (!columns_name_the_mvc) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            points.x[i] = 1 - points.x[i];
            points.y[i] = 1 - points.y[i]; // NaN stays NaN
        }
    }
    return points;
}

// Rows are 1-based and count every line, comments and blank lines included. error_row and
// error_column are set only for a line's problem; a problem from finish() keeps the defaults.
LabDataResult parse_lab_data(std::string_view text, std::string_view source_name) {
    TableReader reader;
    int row = 0;
    for (const std::string_view line : table_lines(text)) {
        ++row;
        if (auto problem = reader.read_line(line, row)) {
            LabDataResult refused = failure(source_name, *problem);
            refused.error_row = row;
            refused.error_column = reader.problem_column();
            return refused;
        }
    }
    if (auto problem = reader.finish()) {
        return failure(source_name, *problem);
    }
    return {reader.take(), {}};
}

// When the bytes cannot be read as text, lab_text_of_bytes's error is returned unchanged.
LabDataResult parse_lab_file_bytes(std::string_view bytes, std::string_view file_name) {
    const LabTextResult text = lab_text_of_bytes(bytes, file_name);
    if (!text.text) {
        return {std::nullopt, text.error};
    }
    return parse_lab_data(*text.text, file_name);
}

} // namespace inputs
