// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_columns.hpp"

#include "thermo/conversions.hpp"

#include <QRegularExpression>

namespace inputs {

namespace {

const QString kExpected =
    QStringLiteral("T/K or T/°C, x1, and optionally y1 and a pressure such as p/kPa");

struct NameAndUnit {
    QString name;
    QString unit; // empty when the cell gives none
};

// "T/K", "T (K)", "T [K]" and "T" alike; spaces around the parts do not matter.
std::optional<NameAndUnit> split_name_and_unit(const QString& cell) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([A-Za-z][A-Za-z0-9_]*)\s*(?:/\s*([^/]*?)|\(\s*([^()]*?)\s*\)|)"
                       R"(\[\s*([^\[\]]*?)\s*\])?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(cell);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QString unit = match.captured(2) + match.captured(3) + match.captured(4);
    unit.remove(QLatin1Char(' '));
    return NameAndUnit{match.captured(1), unit};
}

std::optional<bool> temperature_is_kelvin(const QString& unit) {
    const QString u = unit.toLower();
    if (u == QLatin1String("k")) {
        return true;
    }
    static const QStringList celsius = {QStringLiteral("°c"),   QStringLiteral("ºc"),
                                        QStringLiteral("degc"), QStringLiteral("c"),
                                        QStringLiteral("℃"),    QStringLiteral("deg.c")};
    if (celsius.contains(u)) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::string> pressure_unit(const QString& unit) {
    for (const std::string& known : thermo::kPressureUnits) {
        if (unit.compare(QString::fromStdString(known), Qt::CaseInsensitive) == 0) {
            return known;
        }
    }
    return std::nullopt;
}

bool is_fraction_unit(const QString& unit) {
    return unit.isEmpty() || unit == QLatin1String("-") ||
           unit.compare(QLatin1String("mol/mol"), Qt::CaseInsensitive) == 0;
}

ColumnReading problem(const QString& text) {
    return {std::nullopt, text};
}

ColumnReading temperature_column(const QString& cell, const QString& unit) {
    if (unit.isEmpty()) {
        return problem(QStringLiteral("the temperature has no unit; write T/K or T/°C"));
    }
    const std::optional<bool> kelvin = temperature_is_kelvin(unit);
    if (!kelvin) {
        return problem(QStringLiteral("\"%1\" is not a temperature unit; use K or °C").arg(unit));
    }
    return {LabColumn{LabQuantity::Temperature, *kelvin, {}, cell}, {}};
}

ColumnReading pressure_column(const QString& cell, const QString& unit) {
    const std::optional<std::string> known = pressure_unit(unit);
    if (!known) {
        return problem(
            QStringLiteral("\"%1\" is not a pressure unit; use mmHg, bar, mbar, kPa, atm or psi")
                .arg(unit.isEmpty() ? cell : unit));
    }
    return {LabColumn{LabQuantity::Pressure, false, *known, cell}, {}};
}

ColumnReading fraction_column(const QString& cell, const QString& unit, LabQuantity quantity) {
    if (!is_fraction_unit(unit)) {
        return problem(QStringLiteral("a mole fraction has no unit \"%1\"").arg(unit));
    }
    return {LabColumn{quantity, false, {}, cell}, {}};
}

} // namespace

ColumnReading read_column_header(const QString& cell) {
    const QString text = cell.trimmed();
    const std::optional<NameAndUnit> parts = split_name_and_unit(text);
    const QString unknown = QStringLiteral("\"%1\" is not a column name (expected %2)");
    if (!parts) {
        return problem(unknown.arg(text, kExpected));
    }
    const QString name = parts->name.toLower();
    if (name == QLatin1String("t")) {
        return temperature_column(text, parts->unit);
    }
    if (name == QLatin1String("p")) {
        return pressure_column(text, parts->unit);
    }
    if (name == QLatin1String("x") || name == QLatin1String("x1") || name == QLatin1String("x_1")) {
        return fraction_column(text, parts->unit, LabQuantity::Liquid);
    }
    if (name == QLatin1String("y") || name == QLatin1String("y1") || name == QLatin1String("y_1")) {
        return fraction_column(text, parts->unit, LabQuantity::Vapour);
    }
    return problem(unknown.arg(text, kExpected));
}

LayoutReading read_layout(const QStringList& cells, int row) {
    ColumnLayout layout;
    for (int i = 0; i < cells.size(); ++i) {
        const QString where = QStringLiteral("row %1, column %2: ").arg(row).arg(i + 1);
        const ColumnReading reading = read_column_header(cells[i]);
        if (!reading.column) {
            return {std::nullopt, where + reading.problem, i};
        }
        const int slot = static_cast<int>(reading.column->quantity);
        if (layout.index[slot] >= 0) {
            return {std::nullopt,
                    where + QStringLiteral("\"%1\" repeats column %2 (\"%3\")")
                                .arg(cells[i].trimmed())
                                .arg(layout.index[slot] + 1)
                                .arg(layout.columns[slot].label),
                    i};
        }
        layout.index[slot] = i;
        layout.columns[slot] = *reading.column;
    }
    const QString missing = QStringLiteral("row %1 (the header) has no %2 column (expected %3)");
    if (layout.at(LabQuantity::Temperature) < 0) {
        return {std::nullopt, missing.arg(row).arg(QStringLiteral("temperature"), kExpected)};
    }
    if (layout.at(LabQuantity::Liquid) < 0) {
        return {std::nullopt, missing.arg(row).arg(QStringLiteral("x1"), kExpected)};
    }
    return {layout, {}};
}

} // namespace inputs
