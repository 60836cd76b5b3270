// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QLabel>

namespace ui {

// The status label: never less than two lines high, so that a two-line message (the runs'
// warnings) takes the room a one-line message already had and the page below does not move.
// A longer message still gets all the room it needs.
class StatusLabel : public QLabel {
    Q_OBJECT
public:
    StatusLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize at_least_two_lines(QSize size) const;
};

} // namespace ui
