// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// What a person reads in a label or a tool tip: a text Qt takes as rich text is laid out as
// HTML (a tag vanishes, a picture becomes one object character), a plain text is shown as is.

#include <QLabel>
#include <QString>
#include <QTextDocument>

namespace test_support {

inline QString shown_text(const QString& text, Qt::TextFormat format) {
    const bool rich =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich) {
        return text;
    }
    QTextDocument document;
    document.setHtml(text); // parsed only: pictures are fetched when it is laid out
    return document.toPlainText();
}

inline QString shown_text(const QLabel* label) {
    return shown_text(label->text(), label->textFormat());
}

// Tool tips guess, as a label left at Qt::AutoText does.
inline QString shown_tooltip(const QString& tooltip) {
    return shown_text(tooltip, Qt::AutoText);
}

} // namespace test_support
