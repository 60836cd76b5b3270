#include "ui/main_app.hpp"

#include "ui/assets.hpp"
#include "ui/legal_information_page.hpp"
#include "ui/new_window.hpp"
#include "ui/scaling.hpp"
#include "ui/simulation_page.hpp"
#include "ui/theme.hpp"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QMenuBar>
#include <QShortcut>
#include <QStackedWidget>

namespace ui {

MainApp::MainApp(const AssetPaths& assets) {
    auto* container = new QWidget(this);
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    setCentralWidget(container);

    build_menus();

    // One cell holds both pages; its size is that of the larger page, whichever is raised.
    pages_ = new QStackedWidget(container);
    grid->addWidget(pages_, 0, 0);
    frames[PageKind::SimulationPage] = new SimulationPage(pages_, this, assets.picture);
    frames[PageKind::LegalInformationPage] = new LegalInformationPage(pages_, this);
    for (const auto& [kind, page] : frames) {
        pages_->addWidget(page);
    }

    setWindowTitle("Brevant");
    const QIcon icon(assets.icon);
    if (icon.isNull()) {
        throw AssetError(assets.icon);
    }
    icon_path = assets.icon;
    setWindowIcon(icon);
    apply_ui_scale();
    setStyleSheet("QMainWindow { background-color: white; }");
    qApp->setStyleSheet(load_theme(assets.theme, "light"));
    show_frame(PageKind::SimulationPage);
}

void MainApp::build_menus() {
    const auto add_cascade = [this](const QString& title, PageKind kind, Qt::Key key) {
        QMenu* menu = menuBar()->addMenu(title);
        menu->setTearOffEnabled(false);
        menu->setStyleSheet("QMenu::item:selected { background-color: blue; color: white; }");
        menu->addAction(title, this, [this, kind] { show_frame(kind); });
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, kind] { show_frame(kind); });
    };
    add_cascade("Simulator", PageKind::SimulationPage, Qt::Key_F1);
    add_cascade("Legal Information", PageKind::LegalInformationPage, Qt::Key_F2);
}

void MainApp::show_frame(PageKind kind) {
    pages_->setCurrentWidget(frames.at(kind));
}

} // namespace ui
