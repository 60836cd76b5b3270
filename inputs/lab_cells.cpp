// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_cells.hpp"

#include "thermo/numbers.hpp"

#include <cmath>

namespace inputs {

namespace {

// Long cells are cut in messages so that the sentence stays readable.
QString shown(const QString& text) {
    constexpr int kShownLength = 40;
    return text.size() <= kShownLength ? text : text.left(kShownLength) + QStringLiteral("…");
}

} // namespace

QChar guess_separator(const QString& header) {
    if (header.contains(QLatin1Char('\t'))) {
        return QLatin1Char('\t');
    }
    if (header.contains(QLatin1Char(';'))) {
        return QLatin1Char(';');
    }
    return QLatin1Char(',');
}

std::optional<QStringList> split_cells(const QString& line, QChar separator) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != QLatin1Char('"')) {
                cell += c;
            } else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    cells.push_back(cell);
    return cells;
}

bool all_empty(const QStringList& cells) {
    for (const QString& cell : cells) {
        if (!cell.trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

Cell read_cell(const QString& raw) {
    Cell cell;
    cell.text = raw.trimmed();
    cell.empty = cell.text.isEmpty();
    if (cell.empty) {
        return cell;
    }
    QString decimal = cell.text;
    if (decimal.count(QLatin1Char(',')) == 1 && !decimal.contains(QLatin1Char('.'))) {
        decimal.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    const std::optional<double> value = thermo::parse_decimal(decimal.toStdString());
    cell.number = value.has_value();
    cell.value = value.value_or(0);
    return cell;
}

std::optional<QString> number_problem(const Cell& cell, bool required) {
    if (cell.empty) {
        return required ? std::optional<QString>(QStringLiteral("the cell is empty"))
                        : std::nullopt;
    }
    if (!cell.number) {
        return QStringLiteral("\"%1\" is not a number").arg(shown(cell.text));
    }
    if (!std::isfinite(cell.value)) {
        return QStringLiteral("%1 is too large").arg(shown(cell.text));
    }
    return std::nullopt;
}

std::optional<QString> fraction_problem(const Cell& cell, bool required) {
    if (cell.empty && !required) {
        return std::nullopt;
    }
    if (auto problem = number_problem(cell, required)) {
        return problem;
    }
    if (cell.value < 0 || cell.value > 1) {
        return QStringLiteral("%1 is not a mole fraction between 0 and 1").arg(shown(cell.text));
    }
    return std::nullopt;
}

} // namespace inputs
