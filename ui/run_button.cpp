// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/run_button.hpp"

#include "ui/scaling.hpp"

#include <QKeyEvent>

namespace ui {

RunButton::RunButton(const QString& text, int width_chars, QWidget* parent)
    : QPushButton(text, parent) {
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setMinimumWidth(logical_pixels(
        device_metrics(font()).horizontalAdvance(QLatin1Char('0')) * width_chars + 12));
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
