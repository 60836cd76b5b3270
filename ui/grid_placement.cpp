#include "ui/grid_placement.hpp"

#include "ui/scaling.hpp"

#include <QGridLayout>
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

} // namespace ui
