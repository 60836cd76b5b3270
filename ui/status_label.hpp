// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QLabel>
#include <QStringList>

namespace ui {

// A status line. It reports what the user's files hold, so its text is always plain. It is
// never less than two lines high, so that a two-line message (the runs' warnings) takes the
// room a one-line message already had and the page below does not move; a longer message still
// asks for the room it needs. Where the page gives it less (a line wider than the window, more
// lines than a fixed height holds) it shows what fits, cut with "…", and its tool tip shows the
// whole text; text() is always the whole text.
class StatusLabel : public QLabel {
    Q_OBJECT
public:
    StatusLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Whether the text as shown now is cut.
    bool cut() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize at_least_two_lines(QSize size) const;
    QRect text_room() const;
    // The lines as they fit in the room, the last ones cut; empty when the whole text fits.
    QStringList cut_lines() const;
};

} // namespace ui
