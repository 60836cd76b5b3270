// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

// The "File" cascade, first on the menu bar: commands on the user's files. It starts with
// "Open Results Folder"; other commands are added in order with add_command.
class FileMenu : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kOpenResultsFolder = "Open Results Folder";

    // Adds the cascade to `bar`; messages open over `window`.
    FileMenu(QMenuBar* bar, QWidget* window);

    QMenu* menu() const { return menu_; }

    // A command at the end of the cascade (or before `before`, an action of it).
    QAction* add_command(const QString& text, std::function<void()> command,
                         const QKeySequence& shortcut = {}, QAction* before = nullptr);

    // Where the current results name's folder is. The page that names it and the results root
    // are decided where the program is put together; without one the command says so.
    void set_results_folder(std::function<QString()> folder);

    // Opens the current results folder in the file manager, or says that it does not exist yet.
    void open_results_folder();

private:
    QMenu* menu_;
    QWidget* window_;
    std::function<QString()> results_folder_;
};

} // namespace ui
