// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

class QTableWidget;

namespace ui {

// A read-only table of results: its columns as wide as their contents where the table has the
// room; where it has not, the widest columns share what is left and their cells wrap, so that no
// column hides behind a sideways scroll. The table is as tall as its rows. Kept so whenever the
// table's width changes; call fit_columns after filling it.
void keep_columns_fitted(QTableWidget* table);
void fit_columns(QTableWidget* table);

} // namespace ui
