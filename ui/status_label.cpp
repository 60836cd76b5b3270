// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/status_label.hpp"

#include "ui/plain_text.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace ui {

namespace {

// However long a message, the layout may narrow the line to this many characters.
constexpr int kNarrowestCharacters = 20;

} // namespace

StatusLabel::StatusLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    plain(this)->setText(text);
}

QSize StatusLabel::sizeHint() const {
    return at_least_two_lines(QLabel::sizeHint());
}

QSize StatusLabel::minimumSizeHint() const {
    const QSize size = at_least_two_lines(QLabel::minimumSizeHint());
    const int narrowest = fontMetrics().horizontalAdvance(QLatin1Char('x')) * kNarrowestCharacters;
    return {std::min(size.width(), narrowest), size.height()};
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

QRect StatusLabel::text_room() const {
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QStringList StatusLabel::cut_lines() const {
    const QRect room = text_room();
    const QFontMetrics metrics = fontMetrics();
    if (room.width() <= 0 || text().isEmpty()) {
        return {};
    }
    // The lines as the label lays them out: wrapped at the room's width when it wraps.
    QStringList lines;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        if (!wordWrap() || paragraph.isEmpty()) {
            lines << paragraph;
            continue;
        }
        QTextLayout layout(paragraph, font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    const int room_lines = std::max(1, room.height() / std::max(1, metrics.lineSpacing()));
    bool cut = lines.size() > room_lines;
    if (cut) {
        // The last line that fits ends in "…": it stands for what follows.
        const QString rest = lines.mid(room_lines - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, room_lines - 1);
        lines << metrics.elidedText(rest + QChar(0x2026), Qt::ElideRight, room.width());
    }
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room.width()) {
            line = metrics.elidedText(line, Qt::ElideRight, room.width());
            cut = true;
        }
    }
    return cut ? lines : QStringList();
}

bool StatusLabel::cut() const {
    return !cut_lines().isEmpty();
}

bool StatusLabel::event(QEvent* event) {
    // A tool tip of the page's own comes first; otherwise a cut text shows itself whole.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && cut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plain_tooltip(text()),
                           this);
        return true;
    }
    return QLabel::event(event);
}

void StatusLabel::paintEvent(QPaintEvent* event) {
    const QStringList lines = cut_lines();
    if (lines.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // Whole lines from the top when cut: the first lines say what happened.
    const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
    style()->drawItemText(&painter, text_room(), static_cast<int>(across | Qt::AlignTop), palette(),
                          isEnabled(), lines.join(QLatin1Char('\n')), foregroundRole());
}

} // namespace ui
