// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/file_menu.hpp"

#include "ui/external_open.hpp"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace ui {

// The window is the QObject parent, so this object goes with the window, while the QMenu belongs
// to the bar.
FileMenu::FileMenu(QMenuBar* bar, QWidget* window)
    : QObject(window), menu_(bar->addMenu("File")), window_(window) {
    menu_->setTearOffEnabled(false);
    menu_->setStyleSheet("QMenu::item:selected { background-color: blue; color: white; }");
    // Added here, so it is always the first entry; later commands follow it unless `before` says
    // otherwise.
    add_command(kOpenResultsFolder, [this] { open_results_folder(); });
}

QAction* FileMenu::add_command(const QString& text, std::function<void()> command,
                               const QKeySequence& shortcut, QAction* before) {
    auto* action = new QAction(text, menu_);
    connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
    // A null `before` appends the action at the end of the menu.
    menu_->insertAction(before, action);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The shortcut fires only while this window is the active one.
        action->setShortcutContext(Qt::WindowShortcut);
        // The shortcut works while the menu is closed only when the window holds the action.
        window_->addAction(action);
    }
    return action;
}

void FileMenu::set_results_folder(std::function<QString()> folder) {
    results_folder_ = std::move(folder);
}

void FileMenu::open_results_folder() {
    // Without a folder provider the name is empty, which leads to the message below.
    const QString folder = results_folder_ ? results_folder_() : QString();
    // A path that exists but is a plain file counts as missing too.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        show_copyable_message(window_, kOpenResultsFolder,
                              "The results folder does not exist yet:\n\n" +
                                  QDir::toNativeSeparators(folder) +
                                  "\n\nThe first run or save with this results name makes it.");
        return;
    }
    open_external(window_, QUrl::fromLocalFile(folder), "the results folder");
}

} // namespace ui
