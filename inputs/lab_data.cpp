// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_data.hpp"

#include "lab_cells.hpp"
#include "lab_columns.hpp"
#include "thermo/conversions.hpp"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

namespace inputs {

namespace {

constexpr double kAbsoluteZeroCelsius = -273.15;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The pressure column's extremes so far, in mmHg, with where they came from.
struct PressureSpread {
    double low = 0, high = 0, sum = 0;
    int count = 0;
    int low_row = 0, high_row = 0;
    QString low_text, high_text;
};

class TableReader {
public:
    // Each step returns a problem (row-level, without the source name) or nothing.
    std::optional<QString> read_line(const QString& line, int row);
    std::optional<QString> finish() const;
    LabData take();
    // Where the last problem is: its row and column (-1: the whole row).
    int problem_column() const { return problem_column_; }

private:
    QString where(int row, LabQuantity q) const;
    std::optional<QString> read_header(const QString& line, int row);
    std::optional<QString> read_row(const QStringList& cells, int row);
    std::optional<QString> read_extra_cells(const QStringList& cells, int row) const;
    std::optional<QString> read_temperature(const QString& text, int row, double& T_celsius) const;
    std::optional<QString> read_pressure(const Cell& cell, int row);
    QString cell_at(const QStringList& cells, LabQuantity q) const;

    QChar separator_;
    std::optional<ColumnLayout> layout_;
    PressureSpread spread_;
    int data_rows_ = 0;
    mutable int problem_column_ = -1;
    LabData data_;
};

QString TableReader::where(int row, LabQuantity q) const {
    problem_column_ = layout_->at(q);
    return QStringLiteral("row %1, column %2: ").arg(row).arg(layout_->column(q).label);
}

std::optional<QString> TableReader::read_line(const QString& line, int row) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('#'))) {
        data_.citation.push_back(trimmed.mid(1).trimmed().toStdString());
        return std::nullopt;
    }
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    if (!layout_) {
        return read_header(line, row);
    }
    const std::optional<QStringList> cells = split_cells(line, separator_);
    if (!cells) {
        return QStringLiteral("row %1: a quotation mark is not closed").arg(row);
    }
    if (all_empty(*cells)) {
        return std::nullopt; // a spreadsheet's empty row, written as separators only
    }
    if (++data_rows_ > kMaxLabRows) {
        return QStringLiteral("row %1: more than %2 data rows, more than a lab table can hold")
            .arg(row)
            .arg(kMaxLabRows);
    }
    return read_row(*cells, row);
}

std::optional<QString> TableReader::read_header(const QString& line, int row) {
    separator_ = guess_separator(line);
    const std::optional<QStringList> cells = split_cells(line, separator_);
    if (!cells) {
        return QStringLiteral("row %1: a quotation mark is not closed").arg(row);
    }
    LayoutReading reading = read_layout(*cells, row);
    if (!reading.layout) {
        problem_column_ = reading.column;
        return reading.problem;
    }
    layout_ = reading.layout;
    return std::nullopt;
}

QString TableReader::cell_at(const QStringList& cells, LabQuantity q) const {
    const int i = layout_->at(q);
    return i >= 0 && i < cells.size() ? cells[i] : QString();
}

std::optional<QString> TableReader::read_extra_cells(const QStringList& cells, int row) const {
    // Every header cell names a column, so the header's width is the number of columns.
    const int columns = static_cast<int>(
        std::count_if(layout_->index.begin(), layout_->index.end(), [](int i) { return i >= 0; }));
    for (int i = columns; i < cells.size(); ++i) {
        if (!cells[i].trimmed().isEmpty()) {
            problem_column_ = i;
            return QStringLiteral(
                       "row %1, column %2: a value beyond the %3 columns the header names")
                .arg(row)
                .arg(i + 1)
                .arg(columns);
        }
    }
    return std::nullopt; // a spreadsheet may end rows with empty cells
}

std::optional<QString> TableReader::read_temperature(const QString& text, int row,
                                                     double& T_celsius) const {
    const LabColumn& column = layout_->column(LabQuantity::Temperature);
    const Cell T = read_cell(text);
    if (auto problem = number_problem(T, /*required=*/true)) {
        return where(row, LabQuantity::Temperature) + *problem;
    }
    T_celsius = column.kelvin ? T.value + kAbsoluteZeroCelsius : T.value;
    if (T_celsius < kAbsoluteZeroCelsius) {
        return where(row, LabQuantity::Temperature) +
               QStringLiteral("%1 is below absolute zero (0 K, -273.15 °C)").arg(T.text);
    }
    return std::nullopt;
}

std::optional<QString> TableReader::read_row(const QStringList& cells, int row) {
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

std::optional<QString> TableReader::read_pressure(const Cell& cell, int row) {
    const LabColumn& column = layout_->column(LabQuantity::Pressure);
    if (cell.empty) {
        return std::nullopt; // a pressure written once for the table leaves the other cells empty
    }
    if (auto problem = number_problem(cell, /*required=*/true)) {
        return where(row, LabQuantity::Pressure) + *problem;
    }
    if (!(cell.value > 0)) {
        return where(row, LabQuantity::Pressure) +
               QStringLiteral("%1 is not a positive pressure").arg(cell.text);
    }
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
    if (s.high > s.low * (1 + kPressureAgreement)) {
        const bool is_high = s.high_row == row;
        return where(row, LabQuantity::Pressure) +
               QStringLiteral("%1 differs by more than 0.5 % from %2 in row %3; an isobaric table "
                              "has one pressure")
                   .arg(cell.text, is_high ? s.low_text : s.high_text)
                   .arg(is_high ? s.low_row : s.high_row);
    }
    return std::nullopt;
}

std::optional<QString> TableReader::finish() const {
    if (!layout_) {
        return QStringLiteral("no header row naming the columns (T/K or T/°C, x1, y1)");
    }
    if (static_cast<int>(data_.size()) < kMinLabPoints) {
        const QString count = data_.size() == 1
                                  ? QStringLiteral("1 data point")
                                  : QStringLiteral("%1 data points").arg(data_.size());
        return QStringLiteral("%1; at least %2 are needed").arg(count).arg(kMinLabPoints);
    }
    return std::nullopt;
}

LabData TableReader::take() {
    if (spread_.count > 0) {
        data_.P_mmHg = spread_.sum / spread_.count;
        data_.P_unit = layout_->column(LabQuantity::Pressure).pressure_unit;
    }
    return std::move(data_);
}

LabDataResult failure(const QString& source, const QString& problem) {
    return {std::nullopt, QStringLiteral("%1: %2.").arg(source, problem)};
}

} // namespace

bool LabData::has_y(std::size_t i) const {
    return !std::isnan(y[i]);
}

thermo::LabPoints to_lab_points(const LabData& data, double P_mmHg, bool columns_name_the_mvc) {
    thermo::LabPoints points{data.T_celsius, data.x, data.y, P_mmHg};
    if (!columns_name_the_mvc) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            points.x[i] = 1 - points.x[i];
            points.y[i] = 1 - points.y[i]; // NaN stays NaN
        }
    }
    return points;
}

LabDataResult parse_lab_data(const QString& text, const QString& source_name) {
    TableReader reader;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (i == 0 && line.startsWith(QChar(0xFEFF))) {
            line.remove(0, 1); // a byte-order mark that came through as text
        }
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (auto problem = reader.read_line(line, i + 1)) {
            LabDataResult refused = failure(source_name, *problem);
            refused.error_row = i + 1;
            refused.error_column = reader.problem_column();
            return refused;
        }
    }
    if (auto problem = reader.finish()) {
        return failure(source_name, *problem);
    }
    LabData data = reader.take();
    return {std::move(data), {}};
}

} // namespace inputs
