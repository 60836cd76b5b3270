// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/main_app.hpp"

#include "ui/assets.hpp"
#include "ui/explore_page.hpp"
#include "ui/file_menu.hpp"
#include "ui/lab_data_page.hpp"
#include "ui/legal_information_page.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/new_window.hpp"
#include "ui/page_switch.hpp"
#include "ui/practice_page.hpp"
#include "ui/scaling.hpp"
#include "ui/simulation_page.hpp"
#include "ui/theme.hpp"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QMenuBar>
#include <QStackedWidget>
#include <stdexcept>

namespace ui {

namespace {

// QIcon reads its file lazily and is not null even when the file is missing; a file that
// yields no image at all is no icon.
QIcon read_icon(const QString& path) {
    const QIcon icon(path);
    if (icon.availableSizes().isEmpty()) {
        throw AssetError(path);
    }
    return icon;
}

// Every unreadable asset ends start-up the same way, naming the file.
QString read_theme(const QString& path) {
    try {
        return load_theme(path, "light");
    } catch (const std::runtime_error&) {
        throw AssetError(path);
    }
}

} // namespace

// The cell of the pages. Once frozen its size is what its pages asked for then, whatever a
// page asks for later: a view, a table or a long message never grows the window.
class PageStack : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;

    void freeze() {
        if (frozen_.isValid()) {
            return;
        }
        QSize size = QStackedWidget::sizeHint().expandedTo(QStackedWidget::minimumSizeHint());
        for (int i = 0; i < count(); ++i) {
            size = size.expandedTo(widget(i)->minimumSizeHint());
        }
        frozen_ = size;
        setMinimumSize(size); // the layout no longer raises it from the pages' minimum
    }
    QSize sizeHint() const override {
        return frozen_.isValid() ? frozen_ : QStackedWidget::sizeHint();
    }
    QSize minimumSizeHint() const override {
        return frozen_.isValid() ? frozen_ : QStackedWidget::minimumSizeHint();
    }

private:
    QSize frozen_;
};

MainApp::MainApp(const AssetPaths& assets) {
    auto* container = new QWidget(this);
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    setCentralWidget(container);

    build_menus();

    // One cell holds both pages; its size is that of the larger page, whichever is raised.
    pages_ = new PageStack(container);
    grid->addWidget(pages_, 0, 0);
    frames[PageKind::SimulationPage] = new SimulationPage(pages_, this, assets.picture);
    frames[PageKind::LegalInformationPage] = new LegalInformationPage(pages_, this);
    frames[PageKind::ExplorePage] = new ExplorePage(pages_);
    frames[PageKind::LabDataPage] = new LabDataPage(pages_);
    frames[PageKind::PracticePage] = new PracticePage(pages_);
    for (const auto& [kind, page] : frames) {
        pages_->addWidget(page);
    }

    setWindowTitle("Brevant");
    setWindowIcon(read_icon(assets.icon));
    icon_path = assets.icon;
    apply_ui_scale();
    menuBar()->setFont(QApplication::font());
    setStyleSheet("QMainWindow { background-color: white; }");
    qApp->setStyleSheet(read_theme(assets.theme));
    show_frame(PageKind::SimulationPage);
}

void MainApp::setVisible(bool visible) {
    if (visible) {
        // The sizes as the theme draws them, before the window takes its size from them.
        ensurePolished();
        pages_->freeze();
    }
    QMainWindow::setVisible(visible);
}

void MainApp::build_file_menu() {
    file_menu_ = new FileMenu(menuBar(), this);
    // Before "Open Results Folder": mixtures are what a launch starts with.
    file_menu_->add_command(
        "Open Mixture\u2026", [this] { open_mixture(); }, QKeySequence(Qt::CTRL | Qt::Key_O),
        file_menu_->menu()->actions().value(0));
    file_menu_->add_command(
        "New Mixture from Compounds\u2026", [this] { new_mixture_from_compounds(); },
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), file_menu_->menu()->actions().value(1));
}

void MainApp::open_mixture() {
    open_into_pages([this] { return Open_Mixture(this); });
}

void MainApp::new_mixture_from_compounds() {
    open_into_pages([this] { return New_Mixture_From_Compounds(this); });
}

void MainApp::open_into_pages(const std::function<QString()>& open) {
    // The Explore and Lab Data pages work on the simulator's system: the opened mixture becomes
    // their system where the user is. From any other page the simulator page shows it.
    QWidget* page = pages_->currentWidget();
    auto* explore = qobject_cast<ExplorePage*>(page);
    auto* lab = qobject_cast<LabDataPage*>(page);
    if (explore == nullptr && lab == nullptr) {
        show_frame(PageKind::SimulationPage);
    }
    const QString refusal = open();
    if (explore != nullptr) {
        explore->refresh_context();
        if (!refusal.isEmpty()) {
            explore->set_status(refusal, "yellow");
        }
    } else if (lab != nullptr) {
        lab->refresh_context();
        if (!refusal.isEmpty()) {
            lab->set_status(refusal, "yellow");
        }
    }
}

void MainApp::build_menus() {
    build_file_menu();
    const auto add_cascade = [this](const QString& title, PageKind kind, Qt::Key key) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setTearOffEnabled(false);
        menu->setStyleSheet("QMenu::item:selected { background-color: blue; color: white; }");
        QAction* command = menu->addAction(title, this, [this, kind] { show_frame(kind); });
        // The menu shows its key beside it; the window holds the action too, so that the key
        // works while the menu is closed, in this window only.
        command->setShortcut(QKeySequence(key));
        command->setShortcutContext(Qt::WindowShortcut);
        addAction(command);
    };
    add_cascade("Simulator", PageKind::SimulationPage, Qt::Key_F1);
    add_cascade("Legal Information", PageKind::LegalInformationPage, Qt::Key_F2);
    add_cascade("Explore", PageKind::ExplorePage, Qt::Key_F3);
    add_cascade("Lab Data", PageKind::LabDataPage, Qt::Key_F4);
    add_cascade("Practice", PageKind::PracticePage, Qt::Key_F5);
}

void MainApp::show_frame(PageKind kind) {
    QWidget* next = frames.at(kind);
    QWidget* current = pages_->currentWidget();
    if (next == current) {
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && current != nullptr && current->isAncestorOf(focused)) {
        last_focus_[current] = focused;
    }
    const PageSwitch switching;
    pages_->setCurrentWidget(next);
    if (const QPointer<QWidget> back = last_focus_[next]; back && back->isVisible()) {
        back->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace ui
