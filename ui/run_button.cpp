// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/run_button.hpp"

#include "ui/scaling.hpp"

#include <QFontMetrics>
#include <QKeyEvent>

namespace ui {

RunButton::RunButton(const QString& text, int width_chars, QWidget* parent)
    : QPushButton(text, parent) {
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    // Characters of the size of "0", plus the padding: two thirds of a line, so it grows with
    // the text.
    const QFontMetrics metrics = device_metrics(font());
    setMinimumWidth(logical_pixels(metrics.horizontalAdvance(QLatin1Char('0')) * width_chars +
                                   metrics.height() * 2 / 3));
}

void RunButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace ui
