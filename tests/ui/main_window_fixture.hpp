// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// The real main window, built from the source tree's assets on the offscreen platform, for
// tests of the window and of the simulator page. Building it changes process-wide state (the
// application font and style sheet, the icon path, the page's handles); the fixture puts the
// first three back so that other tests see the toolkit as it was.

#include "tests/ui/focus_window.hpp"
#include "ui/dropdown.hpp"
#include "ui/main_app.hpp"
#include "ui/new_window.hpp"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace app_test {

inline QString source_asset_folder() {
    return QStringLiteral(BREVANT_SOURCE_DIR "/Assets/");
}

inline ui::AssetPaths source_assets() {
    const QString folder = source_asset_folder();
    return {folder + "hvicon.ico", folder + "VLE Diagram V2.png", folder + "brevant-theme.qss"};
}

// Gives the keyboard focus to the widget's window, as a click on its title bar would, and waits
// until the application sees it as the active window. (QWindow::isActive also holds for a
// window whose owner is active, so qWaitForWindowActive does not do for a secondary window.)
inline bool activate(QWidget* widget) {
    QApplication::processEvents(); // window-system events still queued, such as a popup's
    QWidget* top = widget->window();
    top->activateWindow();
    return QTest::qWaitFor([top] { return QApplication::activeWindow() == top; });
}

// Saves and restores what building a MainApp changes for the whole process.
class ProcessStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_font_ = QApplication::font();
        saved_sheet_ = qApp->styleSheet();
        saved_icon_path_ = ui::icon_path;
    }

    void TearDown() override {
        window.reset();
        qApp->setStyleSheet(saved_sheet_);
        QApplication::setFont(saved_font_);
        ui::icon_path = saved_icon_path_;
    }

    // Builds the main window, shows it and waits until it has the keyboard focus.
    bool open(const ui::AssetPaths& assets = source_assets()) {
        window.reset();
        window = std::make_unique<ui::MainApp>(assets);
        window->show();
        return QTest::qWaitForWindowExposed(window.get()) && activate(window.get());
    }

    std::unique_ptr<ui::MainApp> window;

private:
    QFont saved_font_;
    QString saved_sheet_;
    QString saved_icon_path_;
};

// A main window that is open and active when the test starts.
class MainWindowTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        ASSERT_TRUE(open());
    }
};

// Replaces an entry's text as a user does: click into it, select all, type, and wait for the
// deferred checks. The entry keeps the focus.
inline void type_into(QLineEdit* entry, const QString& text) {
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    type_text(entry, text);
    let_checks_run();
}

// Types into an entry and leaves it with Tab, so that its focus-out handling has run.
inline void enter(QLineEdit* entry, const QString& text) {
    type_into(entry, text);
    QTest::keyClick(entry, Qt::Key_Tab);
    let_checks_run();
}

// Chooses an item of a drop-down with the mouse: a click opens the menu, a click on the item
// picks it. Returns false when the menu did not open or lacks the item. The offscreen platform
// activates every popup it shows and leaves it active once hidden; a desktop hands the focus
// back to the window, so this does too.
inline bool pick(ui::Dropdown* dropdown, const QString& item) {
    QTest::mouseClick(dropdown->option_menu(), Qt::LeftButton);
    QMenu* menu = dropdown->menu();
    if (!menu->isVisible()) {
        return false;
    }
    for (QAction* action : menu->actions()) {
        if (action->data().toString() == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return !menu->isVisible() && activate(dropdown);
        }
    }
    menu->close();
    activate(dropdown);
    return false;
}

// Picks a menu bar command with the mouse: click the cascade, then its command.
inline bool choose_menu(QMainWindow* window, const QString& cascade, const QString& command) {
    for (QAction* title : window->menuBar()->actions()) {
        if (title->text() != cascade) {
            continue;
        }
        QTest::mouseClick(window->menuBar(), Qt::LeftButton, {},
                          window->menuBar()->actionGeometry(title).center());
        QMenu* menu = title->menu();
        if (menu == nullptr || !menu->isVisible()) {
            return false;
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == command) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return !menu->isVisible() && activate(window);
            }
        }
        menu->close();
        activate(window);
    }
    return false;
}

} // namespace app_test
