// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A lab table's text as cells, for a table widget that shows and edits it.
#include "lab_cells.hpp"
#include "lab_data.hpp"

namespace inputs {

LabGrid split_lab_text(const QString& text) {
    LabGrid grid;
    QChar separator;
    QString all = text;
    if (all.startsWith(QChar(0xFEFF))) {
        all.remove(0, 1);
    }
    for (QString line : all.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('#'))) {
            grid.comments << trimmed.mid(1).trimmed();
            continue;
        }
        if (trimmed.isEmpty()) {
            continue;
        }
        if (separator.isNull()) {
            separator = guess_separator(line);
        }
        const std::optional<QStringList> cells = split_cells(line, separator);
        grid.rows << (cells ? *cells : QStringList{line});
    }
    return grid;
}

} // namespace inputs

namespace inputs {

QString join_lab_grid(const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows) {
        QStringList cells;
        for (const QString& cell : row) {
            const bool quoted = cell.contains(QLatin1Char('\t')) || cell.contains(QLatin1Char('"'));
            cells << (quoted
                          ? QLatin1Char('"') +
                                QString(cell).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                                QLatin1Char('"')
                          : cell);
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace inputs
