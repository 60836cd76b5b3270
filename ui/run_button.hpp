// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QPushButton>

namespace ui {

// A push button that takes the keyboard focus when pressed (so an entry being edited gets its
// focus-out repair before the run reads it), fires on release over it, and on Return.
class RunButton : public QPushButton {
    Q_OBJECT
public:
    RunButton(const QString& text, int width_chars, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
