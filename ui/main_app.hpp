// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

class QStackedWidget;

namespace ui {

class FileMenu;
class PageStack;

enum class PageKind {
    SimulationPage,
    LegalInformationPage,
    ExplorePage,
    LabDataPage,
    PracticePage
};

// Where the main window finds its asset files.
struct AssetPaths {
    QString icon;    // the window icon (ICO)
    QString picture; // the still picture of the simulator page
    QString theme;   // the theme style sheet
};

// The program's one main window: the menu bar ("File" first, then one cascade per page),
// F1/F2/F3, and the pages stacked in one cell. The window's size is that of the largest page as
// start-up scaling builds it, fixed when the window is first shown: no later view, table or
// message of a page changes it.
class MainApp : public QMainWindow {
    Q_OBJECT
public:
    // Throws AssetError when an asset file cannot be read.
    explicit MainApp(const AssetPaths& assets);

    // Raises the page of that kind; nothing is rebuilt and the other page keeps its state.
    // The keyboard focus goes back to where it was when that page was last shown.
    void show_frame(PageKind kind);

    std::map<PageKind, QWidget*> frames;

    // The "File" cascade, for commands on files that other parts of the program add.
    FileMenu* file_menu() const { return file_menu_; }

    void setVisible(bool visible) override;

private:
    void build_menus();
    void build_file_menu();
    void open_mixture();
    void new_mixture_from_compounds();
    // Runs `open` (which returns its refusal, or nothing) where the user is: the Explore and Lab
    // Data pages take the opened mixture as their system, any other page gives way to the
    // simulator's.
    void open_into_pages(const std::function<QString()>& open);

    PageStack* pages_ = nullptr;
    FileMenu* file_menu_ = nullptr;
    // The widget of each page that had the keyboard focus when another page was raised.
    std::map<QWidget*, QPointer<QWidget>> last_focus_;
};

} // namespace ui
