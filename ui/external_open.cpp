// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/external_open.hpp"

#include <QDesktopServices>
#include <QMessageBox>

namespace ui {

namespace {

// Function-local static, built on first use and kept to program end; while it holds an empty
// function, open_external falls back to the desktop's services.
ExternalOpener& opener() {
    static ExternalOpener instance;
    return instance;
}

MessageShower& shower() {
    static MessageShower instance;
    return instance;
}

} // namespace

// Passing an empty function brings back the default behaviour for later calls.
void set_external_opener(ExternalOpener replacement) {
    opener() = std::move(replacement);
}

void set_message_shower(MessageShower replacement) {
    shower() = std::move(replacement);
}

void show_copyable_message(QWidget* parent, const QString& title, const QString& text) {
    // A set shower replaces the message box entirely, so tests see the title and text without a
    // modal dialog.
    if (shower()) {
        shower()(parent, title, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, {}, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // before the text: an address is shown as written
    box.setText(text);
    // Selectable text is what lets the user copy the address out of the message.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void open_external(QWidget* parent, const QUrl& url, const QString& what) {
    // False means no program took the address; only then does the user get a message.
    const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
    if (opened) {
        return;
    }
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
    show_copyable_message(parent, "Brevant",
                          "Brevant could not open " + what +
                              ": no program for it was found.\nYou can copy the address:\n\n" +
                              address);
}

} // namespace ui
