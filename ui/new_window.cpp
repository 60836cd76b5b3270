// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/new_window.hpp"

#include <QIcon>
#include <QPalette>

namespace ui {

// A window made before start-up sets this gets no icon.
QString icon_path;

NewWindow::NewWindow(QWidget* owner, const QString& title) : QWidget(owner, Qt::Window) {
    setWindowTitle(title);
    if (!icon_path.isEmpty()) {
        setWindowIcon(QIcon(icon_path));
    }
    // Closing the window deletes it, so a caller must not use its pointer after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

} // namespace ui
