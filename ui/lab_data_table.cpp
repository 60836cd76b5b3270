// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data page's data table as a user edits it: cells in and out, pasting, rows added and
// removed, the offending cell marked, the citation under it.
#include "inputs/lab_data.hpp"
#include "ui/lab_data_page.hpp"
#include "ui/number_input.hpp"
#include "ui/plain_text.hpp"
#include "ui/run_button.hpp"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

namespace ui {

namespace {

// A table made by set_cells has at least this many rows and columns; it grows past them to fit the
// loaded rows, with five spare rows below the data.
constexpr int kNewTableRows = 20;
constexpr int kNewTableColumns = 4;
const QColor kProblemColour(255, 255, 0);

} // namespace

// Converts row by row and cell by cell to UTF-8 strings, keeping empty rows and cells in place so
// indices match the input.
std::vector<std::vector<std::string>> std_rows(const QList<QStringList>& rows) {
    std::vector<std::vector<std::string>> converted;
    for (const QStringList& row : rows) {
        std::vector<std::string>& cells = converted.emplace_back();
        for (const QString& cell : row) {
            cells.push_back(cell.toStdString());
        }
    }
    return converted;
}

QList<QStringList> qt_rows(const std::vector<std::vector<std::string>>& rows) {
    QList<QStringList> converted;
    for (const std::vector<std::string>& row : rows) {
        converted << qt_lines(row);
    }
    return converted;
}

QStringList qt_lines(const std::vector<std::string>& lines) {
    QStringList converted;
    for (const std::string& line : lines) {
        converted << QString::fromStdString(line);
    }
    return converted;
}

// Reads every cell, taking a missing item as empty text. Each row loses its trailing cells that
// are empty or whitespace only, and rows after the last one with any content are dropped, while
// empty rows before it stay as empty lists. Example: rows [a, '', ''], ['', ''], [b, ' '], ['',
// ''] give [[a], [], [b]]; cell text itself is not trimmed.
QList<QStringList> LabDataPage::cells() const {
    QList<QStringList> rows;
    int last = -1;
    for (int r = 0; r < data_table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < data_table->columnCount(); ++c) {
            const QTableWidgetItem* item = data_table->item(r, c);
            row << (item ? item->text() : QString());
        }
        while (!row.isEmpty() && row.last().trimmed().isEmpty()) {
            row.removeLast();
        }
        if (!row.isEmpty()) {
            last = r;
        }
        rows << row;
    }
    // last stays -1 for a table with no content, so mid(0, 0) returns no rows.
    return rows.mid(0, last + 1);
}

void LabDataPage::ensure_size(int rows, int columns) {
    data_table->setRowCount(std::max(data_table->rowCount(), rows));
    data_table->setColumnCount(std::max(data_table->columnCount(), columns));
}

void LabDataPage::set_cells(const QList<QStringList>& rows) {
    set_cells(inputs::typed_table(), rows);
}

void LabDataPage::set_cells(const inputs::LabSource& source, const QList<QStringList>& rows) {
    sources_ = {source};
    if (source.kind == inputs::LabSourceKind::File) {
        undo_.clear(); // Ctrl+Z undoes pastes into this file's table, not what came before it
    }
    // clear() drops the items but keeps the row and column counts, so both are zeroed before the
    // new size is set.
    data_table->clear();
    data_table->setRowCount(0);
    data_table->setColumnCount(0);
    int columns = kNewTableColumns;
    for (const QStringList& row : rows) {
        columns = std::max(columns, static_cast<int>(row.size()));
    }
    // Example: 30 rows of up to 6 cells give max(20, 35) = 35 rows and max(4, 6) = 6 columns; 3
    // rows give 20 rows and 4 columns.
    ensure_size(std::max(kNewTableRows, static_cast<int>(rows.size()) + 5), columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            data_table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        }
    }
    data_table->setCurrentCell(0, 0);
    show_citation();
}

// Inserts an empty row below the current row, or appends one when no cell is current, and makes it
// current, keeping the column or using column 0.
void LabDataPage::add_row() {
    const int at =
        data_table->currentRow() >= 0 ? data_table->currentRow() + 1 : data_table->rowCount();
    data_table->insertRow(at);
    data_table->setCurrentCell(at, std::max(0, data_table->currentColumn()));
}

// Rows come both from the selected items and from the selection model's indices, which also cover
// selected cells holding no item; with nothing selected the current row is used.
void LabDataPage::delete_rows() {
    QList<int> rows;
    for (const QTableWidgetItem* item : data_table->selectedItems()) {
        rows << item->row();
    }
    for (const QModelIndex& index : data_table->selectionModel()->selectedIndexes()) {
        rows << index.row();
    }
    if (rows.isEmpty() && data_table->currentRow() >= 0) {
        rows << data_table->currentRow();
    }
    // Sorting and removing duplicates leave each row once, and removing from the highest index
    // down keeps the lower indices valid as rows go.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        data_table->removeRow(*it);
    }
    // Keeps at least one row and one column after everything was deleted.
    ensure_size(1, 1);
}

// Clears any older mark first. A negative row marks nothing; a negative column marks every column
// of the row. The table grows to reach the cell, missing items are created, and the first marked
// cell becomes current and is scrolled into view.
void LabDataPage::mark_problem(int row, int column, const QString& message) {
    clear_marks();
    if (row < 0) {
        return;
    }
    // The items made here to carry the mark change no cell's text.
    marking_ = true;
    ensure_size(row + 1, column + 1);
    const int first = column >= 0 ? column : 0;
    const int last = column >= 0 ? column : data_table->columnCount() - 1;
    for (int c = first; c <= last; ++c) {
        QTableWidgetItem* item = data_table->item(row, c);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            data_table->setItem(row, c, item);
        }
        item->setBackground(kProblemColour);
        item->setToolTip(plain_tooltip(message));
    }
    marking_ = false;
    marked_ = true;
    data_table->setCurrentCell(row, first);
    data_table->scrollToItem(data_table->item(row, first));
}

// Resets background and tooltip of every item in the table, not only the marked ones.
void LabDataPage::clear_marks() {
    if (!marked_) {
        return;
    }
    marked_ = false;
    for (int r = 0; r < data_table->rowCount(); ++r) {
        for (int c = 0; c < data_table->columnCount(); ++c) {
            if (QTableWidgetItem* item = data_table->item(r, c)) {
                item->setBackground(QBrush());
                item->setToolTip({});
            }
        }
    }
}

bool LabDataPage::eventFilter(QObject* watched, QEvent* event) {
    // The table's filter is installed before the α field exists.
    if (alpha != nullptr && watched == alpha->entry() && event->type() == QEvent::KeyPress) {
        // Enter or Return in the α field starts a fit through fit_button and is consumed.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            fit_button->click();
            return true;
        }
    }
    if (watched == data_table && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Paste goes to paste_text with the clipboard's text instead of the table's own handling.
        if (key->matches(QKeySequence::Paste)) {
            paste_text(QApplication::clipboard()->text());
            return true;
        }
        // Undo is consumed only when undo_paste reports it undid something; otherwise the key goes
        // on to the table.
        if (key->matches(QKeySequence::Undo) && undo_paste()) {
            return true;
        }
        // While a cell is edited its editor gets the keys: here Delete empties the selection.
        if (key->key() == Qt::Key_Delete) {
            for (QTableWidgetItem* item : data_table->selectedItems()) {
                item->setText({});
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
