// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/plain_text.hpp"

#include <QLabel>

namespace ui {

QLabel* plain(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* plain_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    plain(label)->setText(text);
    return label;
}

QString plain_tooltip(const QString& text) {
    if (text.isEmpty()) {
        return {};
    }
    // Escaped inside a paragraph that keeps white space as it is: the tool tip is rich text
    // that shows exactly these characters.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace ui
