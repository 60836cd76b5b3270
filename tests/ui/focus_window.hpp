// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "ui/labelled_entry.hpp"

// A shown, active top-level window for widget tests that need real keyboard focus: the widget
// under test plus a button that takes the focus away from it.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable QStrings in failure messages. Internal linkage: other test files may have their own.
[[maybe_unused]] static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

struct FocusWindow {
    FocusWindow() : window(std::make_unique<QWidget>()) {
        layout = new QVBoxLayout(window.get());
        other = new QPushButton(QStringLiteral("elsewhere"), window.get());
        layout->addWidget(other);
    }

    // Puts `widget` (a child of `window`) into the window, then shows and activates it.
    bool show(QWidget* widget) {
        layout->insertWidget(0, widget);
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    // Moves the keyboard focus to the other button, as a click on it would.
    void leave() const { other->setFocus(Qt::MouseFocusReason); }

    std::unique_ptr<QWidget> window;
    QVBoxLayout* layout;
    QPushButton* other;
};

// Types `text` into `edit` key by key. Unlike QTest::keyClicks it also types characters
// outside Latin-1; their key code is unknown, as for a character composed by an input method.
inline void type_text(QLineEdit* edit, const QString& text) {
    for (const QChar c : text) {
        const char16_t upper = c.toUpper().unicode();
        const auto key = upper <= 0xff ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, edit, key, QString(c), Qt::NoModifier);
    }
}

// Empties `edit` the way a user does: select all, then delete.
inline void erase_text(QLineEdit* edit) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Lets the 2 ms deferred checks run: waits until every scheduled one has, however busy the
// machine, then lets what they posted be handled.
inline void let_checks_run() {
    if (!QTest::qWaitFor([] { return ui::LabelledEntry::pending_checks() == 0; }, 5000)) {
        ADD_FAILURE() << "deferred checks still pending after 5 s";
    }
    QTest::qWait(5);
}
