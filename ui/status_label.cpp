// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/status_label.hpp"

#include "ui/plain_text.hpp"

#include <QFontMetrics>
#include <algorithm>

namespace ui {

StatusLabel::StatusLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    // It reports what the user's files hold: their names and text are shown as written.
    plain(this)->setText(text);
}

QSize StatusLabel::sizeHint() const {
    return at_least_two_lines(QLabel::sizeHint());
}

QSize StatusLabel::minimumSizeHint() const {
    return at_least_two_lines(QLabel::minimumSizeHint());
}

QSize StatusLabel::at_least_two_lines(QSize size) const {
    // Measured as the label measures its own text, with the font in force now (the UI scale
    // arrives as a new font after the label is built).
    const QRect two_lines =
        fontMetrics().boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::AlignCenter, "X\nX");
    const QMargins margins = contentsMargins();
    const int height = two_lines.height() + margins.top() + margins.bottom() + 2 * margin();
    return {size.width(), std::max(size.height(), height)};
}

} // namespace ui
