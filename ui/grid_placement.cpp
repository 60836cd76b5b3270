// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/grid_placement.hpp"

#include "ui/scaling.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QPalette>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

QWidget* place(QGridLayout* grid, QWidget* widget, const Placement& where) {
    auto* holder = new QWidget(grid->parentWidget());
    auto* layout = new QVBoxLayout(holder);
    // The margins are device pixels; the toolkit multiplies by its device-pixel ratio.
    const QMargins& m = where.margins;
    layout->setContentsMargins(logical_pixels(m.left()), logical_pixels(m.top()),
                               logical_pixels(m.right()), logical_pixels(m.bottom()));
    layout->setSpacing(0);
    layout->addWidget(widget, 0, where.alignment);
    grid->addWidget(holder, where.row, where.column, where.row_span, where.column_span);
    return holder;
}

// Margins as the layout gives them: (left, right) across and (top, bottom) down.
QMargins margins(int left, int right, int top, int bottom) {
    return {left, top, right, bottom};
}

QGroupBox* labelled_frame(const QString& title, QWidget* parent) {
    auto* frame = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(frame);
    // The style's margins and spacing are logical pixels: device pixels at a ratio of 1, which
    // is what they must stay on a scaled desktop too.
    const QMargins style = grid->contentsMargins();
    grid->setContentsMargins(logical_pixels(style.left()), logical_pixels(style.top()),
                             logical_pixels(style.right()), logical_pixels(style.bottom()));
    if (grid->horizontalSpacing() >= 0) {
        grid->setHorizontalSpacing(logical_pixels(grid->horizontalSpacing()));
    }
    if (grid->verticalSpacing() >= 0) {
        grid->setVerticalSpacing(logical_pixels(grid->verticalSpacing()));
    }
    return frame;
}

void let_figures_grow(QWidget* area, QSize canvas) {
    area->setMinimumSize(canvas / 2);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QGridLayout* grid_of(QWidget* widget) {
    return static_cast<QGridLayout*>(widget->layout());
}

QGridLayout* white_page_grid(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    page->setPalette(white);
    return grid;
}

} // namespace ui
