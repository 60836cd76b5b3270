// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace ui {

// Opens a web address in the browser or a folder in the file manager. When the desktop has
// nothing to open it with, a message names `what` and shows the address so that the user can
// select and copy it: a click that does nothing visible leaves the user guessing.
void open_external(QWidget* parent, const QUrl& url, const QString& what);

// A message with a title and a text the user can select and copy.
void show_copyable_message(QWidget* parent, const QString& title, const QString& text);

// Seams for tests: what opens an address (true when it could), and what shows a message.
// Empty: the desktop's services and a modal message box.
using ExternalOpener = std::function<bool(const QUrl&)>;
using MessageShower = std::function<void(QWidget*, const QString& title, const QString& text)>;
void set_external_opener(ExternalOpener opener);
void set_message_shower(MessageShower shower);

} // namespace ui
