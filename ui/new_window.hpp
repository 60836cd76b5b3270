// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QWidget>

namespace ui {

// A secondary top-level window owned by the main window: it carries the program icon and a
// white background and closes with the main window. The caller fills and closes it.
class NewWindow : public QWidget {
    Q_OBJECT
public:
    NewWindow(QWidget* owner, const QString& title);
};

// The program icon's path, set once at start-up (empty until then).
extern QString icon_path;

} // namespace ui
