// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/fitted_columns.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The parameters of the fitted models, as the Lab Data page shows them.
void fill(QTableWidget* table) {
    // The first two columns hold long "name = value ± error" texts and the third holds short ones,
    // so only a narrow table needs to wrap cells to keep all three columns in view.
    const QStringList headers{"Parameter 1", "Parameter 2", "α"};
    const QList<QStringList> rows{{"τ12 = -0.1471 ± 0.0072", "τ21 = 1.9279 ± 0.0136", "0.3"},
                                  {"A12 = 1.7867 ± 0.0064", "A21 = 0.9424 ± 0.0033", "-"}};
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
        }
    }
    ui::fit_columns(table);
}

// The cases go wide, narrow, then wide again, so the last one checks that wrapping is switched off
// and row 0 returns to one line.
TEST(FittedColumns, EveryColumnStaysInViewAndCellsWrapOnlyWhenNarrow) {
    QWidget window;
    auto* table = new QTableWidget(&window);
    ui::keep_columns_fitted(table);
    // Rows size to their contents, so a wrapped cell makes row 0 taller than one_line.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fill(table);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // This is measured once, at the size first shown, and the wide cases expect row 0 to be no
    // taller than it.
    const int one_line = table->verticalHeader()->sectionSize(0);

    const struct {
        int width;
        bool wraps;
    } cases[] = {{900, false}, {200, true}, {900, false}};
    for (const auto& c : cases) {
        table->resize(c.width, table->height());
        // This lets the resize reach the table so that widths and row heights are settled before
        // they are read.
        QApplication::processEvents();
        const QHeaderView* header = table->horizontalHeader();
        // This is the right edge of the last column in viewport coordinates; when it is within the
        // viewport's width, no column is cut off.
        const int right = header->sectionViewportPosition(2) + header->sectionSize(2);
        EXPECT_LE(right, table->viewport()->width()) << c.width;
        EXPECT_EQ(table->wordWrap(), c.wraps) << c.width;
        EXPECT_EQ(table->verticalHeader()->sectionSize(0) > one_line, c.wraps) << c.width;
        // As tall as its rows: nothing scrolls.
        EXPECT_GE(table->viewport()->height(), table->verticalHeader()->length()) << c.width;
    }
}

} // namespace
