// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/fitted_columns.hpp"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>
#include <numeric>
#include <vector>

namespace ui {

namespace {

class ColumnFitter : public QObject {
public:
    // Parented to the table, so the filter is deleted along with it.
    explicit ColumnFitter(QTableWidget* table) : QObject(table), table_(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Resizing sections and the table's height inside fit_columns can resize the viewport
        // again; fitting_ stops that nested Resize from starting another fit.
        if (event->type() == QEvent::Resize && !fitting_) {
            fitting_ = true;
            fit_columns(table_);
            fitting_ = false;
        }
        // The base filter returns false, so the viewport still gets every event.
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget* table_;
    bool fitting_ = false;
};

// The widest a column may be so that all of them share `room`: the widest ones give way first.
int widest_allowed(std::vector<int> widths, int room) {
    // Example: widths {300, 50, 100}, room 300 sort to 50, 100, 300. The shares are 100, then 125,
    // then 150, and 300 exceeds 150, so 150 is returned.
    std::sort(widths.begin(), widths.end());
    int left = room;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int share = left / static_cast<int>(widths.size() - i);
        if (widths[i] > share) {
            // A room of 0 gives a share of 0, so at least 1 pixel is kept.
            return std::max(1, share);
        }
        left -= widths[i];
    }
    // Reached only when every width fits its share; with no columns the whole room is allowed.
    return widths.empty() ? room : widths.back();
}

} // namespace

void keep_columns_fitted(QTableWidget* table) {
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport's width is the room fit_columns divides, so its resizes trigger the refit.
    table->viewport()->installEventFilter(new ColumnFitter(table));
}

void fit_columns(QTableWidget* table) {
    QHeaderView* header = table->horizontalHeader();
    const QAbstractItemView* view = table; // where the measure of a column is public
    std::vector<int> natural;
    for (int c = 0; c < table->columnCount(); ++c) {
        natural.push_back(std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c)));
    }
    const int room = table->viewport()->width();
    const bool fits = std::accumulate(natural.begin(), natural.end(), 0) <= room;
    // When everything fits, widest equals room, so each column keeps its natural width.
    const int widest = fits ? room : widest_allowed(natural, room);
    table->setWordWrap(!fits);
    for (int c = 0; c < table->columnCount(); ++c) {
        header->resizeSection(c, std::min(natural[static_cast<std::size_t>(c)], widest));
    }
    table->resizeRowsToContents();
    // The header plus all rows plus both frame edges, so nothing needs the disabled vertical
    // scroll bar.
    table->setFixedHeight(header->sizeHint().height() + table->verticalHeader()->length() +
                          2 * table->frameWidth());
}

} // namespace ui
