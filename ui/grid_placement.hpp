// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QMargins>
#include <QSize>

class QGridLayout;
class QGroupBox;
class QString;
class QWidget;

namespace ui {

// Where a widget sits in its grid cells: outer margins in pixels (left, top, right, bottom)
// and an alignment; no horizontal (or vertical) flag means stretched across the cells.
struct Placement {
    int row;
    int column;
    int row_span = 1;
    int column_span = 1;
    QMargins margins = {};
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Puts the widget into the grid wrapped in a transparent holder that carries the margins.
// Returns the holder.
QWidget* place(QGridLayout* grid, QWidget* widget, const Placement& where);

// Margins as the layout gives them: (left, right) across and (top, bottom) down.
QMargins margins(int left, int right, int top, int bottom);

// A labelled frame with a grid inside, its style margins and spacing kept at their device size
// on a scaled desktop.
QGroupBox* labelled_frame(const QString& title, QWidget* parent);

// The figures of a page grow with the window: `area` takes the room its cells have, at least
// half of `canvas` (logical pixels), so that a heading of two lines or a small screen never
// pushes a figure's bottom off the window.
void let_figures_grow(QWidget* area, QSize canvas);

// Gives a page its grid (no margins, no spacing) on a white background.
QGridLayout* white_page_grid(QWidget* page);

// The grid layout a page or frame was built with.
QGridLayout* grid_of(QWidget* widget);

} // namespace ui
