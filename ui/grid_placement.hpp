#pragma once

#include <QMargins>

class QGridLayout;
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

} // namespace ui
