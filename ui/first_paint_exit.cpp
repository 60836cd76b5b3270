// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "first_paint_exit.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <unistd.h>

namespace ui {

namespace {

// Watches the whole application: a window whose children cover it may get no paint event of
// its own.
class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && is_in_window(watched)) {
            seen_ = true;
            // Qt paints a window and all its children in one pass before it returns to the
            // event loop, so a zero timer runs after the whole window is on screen.
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool is_in_window(QObject* watched) const {
        const auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && widget->window() == &window_;
    }

    QWidget& window_;
    bool seen_ = false;
};

} // namespace

void exit_after_first_paint_if_asked(QWidget& window) {
    if (std::getenv(kExitAfterFirstPaintVariable) == nullptr) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new FirstPaintExit(window));
}

} // namespace ui
