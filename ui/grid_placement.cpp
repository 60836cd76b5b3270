#include "ui/grid_placement.hpp"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace ui {

QWidget* place(QGridLayout* grid, QWidget* widget, const Placement& where) {
    auto* holder = new QWidget(grid->parentWidget());
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(where.margins);
    layout->setSpacing(0);
    layout->addWidget(widget, 0, where.alignment);
    grid->addWidget(holder, where.row, where.column, where.row_span, where.column_span);
    return holder;
}

} // namespace ui
