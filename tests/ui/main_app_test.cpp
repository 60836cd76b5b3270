// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "tests/ui/main_window_fixture.hpp"
#include "ui/assets.hpp"
#include "ui/dropdown.hpp"
#include "ui/external_open.hpp"
#include "ui/file_menu.hpp"
#include "ui/filename_input.hpp"
#include "ui/legal_information_page.hpp"
#include "ui/main_app.hpp"
#include "ui/new_window.hpp"
#include "ui/number_input.hpp"
#include "ui/simulation_page.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <functional>
#include <vector>

namespace {

using app_test::activate;
using app_test::enter;
using app_test::MainWindowTest;
using app_test::pick;
using app_test::ProcessStateTest;
using app_test::source_assets;

// Each test here starts from the fixture's freshly built main window, already shown and holding
// the keyboard focus, and reaches the pages through the window's frames.
class MainAppTest : public MainWindowTest {
protected:
    // Looks a page up by its kind in the window's frames; the start-up test checks that there are
    // five of them.
    QWidget* page(ui::PageKind kind) const { return window->frames.at(kind); }

    bool showing(ui::PageKind kind) const {
        // The check compares against one other page only: the legal page when asked about the
        // simulator, and the simulator for any other kind. For example, showing(PracticePage)
        // holds when Practice is visible and the simulator hidden, whatever the legal page does.
        const ui::PageKind other = kind == ui::PageKind::SimulationPage
                                       ? ui::PageKind::LegalInformationPage
                                       : ui::PageKind::SimulationPage;
        return page(kind)->isVisible() && !page(other)->isVisible();
    }

    // A key pressed wherever the keyboard focus is (the window itself when nothing has it).
    void press(Qt::Key key) const {
        // focusWidget is null when no widget has the focus, hence the fallback to the window.
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : window.get(), key);
        // Lets the events caused by the key run, such as a page switch, before the caller checks
        // what is shown.
        QApplication::processEvents();
    }

    // Returns false when the cascade or command is not found or its menu does not open, so callers
    // can assert on it.
    bool choose_menu(const QString& cascade, const QString& command) const {
        return app_test::choose_menu(window.get(), cascade, command);
    }
};

// What the user typed and chose on the simulator page before leaving it.
struct Typed {
    // Eight texts read back from the simulator page: entries, drop-downs, the labels that follow
    // the chosen system, and the status line.
    QString pressure, name, composition, system_type, first, second_label, composition_label,
        status;
    // The defaulted comparison checks the fields one by one in declaration order, so one changed
    // text fails the whole comparison.
    bool operator==(const Typed&) const = default;
};

Typed typed_values() {
    // The initialisers are positional, so their order must match the order in which Typed declares
    // its fields.
    return {ui::P_set->entry_value(),       ui::var_sim_name->filename(),
            ui::Cin_slide->entry_value(),   ui::sys_type_select->get(),
            ui::comp1_select->get(),        ui::comp2_select->label()->text(),
            ui::Cin_slide->label()->text(), ui::Info_Label->text()};
}

// googletest finds this by argument-dependent lookup and uses it to print a Typed in failure
// messages, with " | " after each of the eight texts.
void PrintTo(const Typed& t, std::ostream* out) {
    for (const QString& s : {t.pressure, t.name, t.composition, t.system_type, t.first,
                             t.second_label, t.composition_label, t.status}) {
        *out << s.toStdString() << " | ";
    }
}

// Fills the simulator page with values other than its defaults.
Typed type_values() {
    // enter leaves each entry with Tab, so each value has passed its focus-out handling before it
    // is read back.
    enter(ui::P_set->entry(), QStringLiteral("1.5"));
    enter(ui::var_sim_name->fileEntry(), QStringLiteral("Run_7"));
    // The labels in expected (first component "Acetone", second "Alcohol", composition label
    // naming Methanol) are the ones shown after this system is picked.
    EXPECT_TRUE(pick(ui::sys_type_select, QStringLiteral("Ketone-Alcohol")));
    enter(ui::Cin_slide->entry(), QStringLiteral("0.25"));
    // The status line is compared as well, and it must read the same after the pages are switched.
    const Typed expected{"1.5",
                         "Run_7",
                         "0.25",
                         "Ketone-Alcohol",
                         "Acetone",
                         "Alcohol",
                         "Initial Comp. (Methanol)",
                         "Run #1  Runtime: 0s"};
    // Checked here, so that a later mismatch points at the page switch and not at the typing.
    EXPECT_EQ(typed_values(), expected);
    // Callers compare later readings against this value once they have left the page and come
    // back.
    return expected;
}

TEST_F(MainAppTest, HasTitleIconAndShowsTheSimulatorAfterStartUp) {
    EXPECT_EQ(window->windowTitle(), "Brevant");
    EXPECT_FALSE(window->windowIcon().isNull());
    // Building the window sets the process-wide icon path to the icon of the assets it was given.
    EXPECT_EQ(ui::icon_path, source_assets().icon);

    // Two of the five frames are checked by type; the menu test reaches a third, the practice
    // page.
    ASSERT_EQ(window->frames.size(), 5U);
    EXPECT_NE(qobject_cast<ui::SimulationPage*>(page(ui::PageKind::SimulationPage)), nullptr);
    EXPECT_NE(qobject_cast<ui::LegalInformationPage*>(page(ui::PageKind::LegalInformationPage)),
              nullptr);
    // Both pages share one place in the window.
    EXPECT_EQ(page(ui::PageKind::SimulationPage)->parentWidget(),
              page(ui::PageKind::LegalInformationPage)->parentWidget());
    // The simulator is the start page, with the legal page hidden.
    EXPECT_TRUE(showing(ui::PageKind::SimulationPage));
}

TEST_F(MainAppTest, F2ThenF1SwitchPagesAndKeepWhatWasTyped) {
    const Typed expected = type_values();
    // The click puts the focus on a child of the page, so the F2 below is pressed from inside the
    // page rather than on the window.
    QTest::mouseClick(ui::P_set->entry(), Qt::LeftButton); // the focus inside the page

    press(Qt::Key_F2);
    EXPECT_TRUE(showing(ui::PageKind::LegalInformationPage));
    // From inside the legal page's text box as well.
    auto* legal_text = page(ui::PageKind::LegalInformationPage)->findChild<QTextEdit*>();
    ASSERT_NE(legal_text, nullptr);
    // The click goes to the viewport because a QTextEdit receives its mouse events there; it moves
    // the focus into the text box before F1.
    QTest::mouseClick(legal_text->viewport(), Qt::LeftButton);
    press(Qt::Key_F1);
    EXPECT_TRUE(showing(ui::PageKind::SimulationPage));
    // Hiding and showing the pages must leave their widgets' contents as they were.
    EXPECT_EQ(typed_values(), expected);
}

TEST_F(MainAppTest, MenuCommandsSwitchPagesAsTheKeysDo) {
    // Each menu bar entry is a QAction, and a cascade's commands live in the QMenu that the action
    // carries.
    const QList<QAction*> all = window->menuBar()->actions();
    // "File" comes first; the page cascades follow it.
    ASSERT_EQ(all.size(), 6);
    EXPECT_EQ(all.front()->text(), "File");
    const QList<QAction*> cascades = all.mid(1);
    const QStringList titles = {"Simulator", "Legal Information", "Explore", "Lab Data",
                                "Practice"};
    // The keys are index-aligned with the titles, so the i-th cascade must show F1 through F5 in
    // turn.
    const QList<QKeySequence> keys = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5};
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(cascades[i]->text(), titles[i]);
        QMenu* menu = cascades[i]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->isTearOffEnabled());
        // Each page cascade holds exactly one command, named like the cascade itself.
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().front()->text(), titles[i]);
        // The menu shows the page's key beside its command.
        EXPECT_EQ(menu->actions().front()->shortcut(), keys[i]);
    }

    const Typed expected = type_values();
    // The command is chosen with two mouse clicks, on the cascade and then on its entry, as a user
    // would do it.
    ASSERT_TRUE(choose_menu("Legal Information", "Legal Information"));
    EXPECT_TRUE(showing(ui::PageKind::LegalInformationPage));
    ASSERT_TRUE(choose_menu("Practice", "Practice"));
    // showing only checks that the simulator is hidden here, alongside Practice being visible.
    EXPECT_TRUE(showing(ui::PageKind::PracticePage));
    ASSERT_TRUE(choose_menu("Simulator", "Simulator"));
    EXPECT_TRUE(showing(ui::PageKind::SimulationPage));
    EXPECT_EQ(typed_values(), expected);
}

// "Open Results Folder" opens the folder the results name names in the file manager, says
// when it does not exist yet, and shows its address when nothing can open it.
TEST_F(MainAppTest, FileCascadeOpensTheResultsFolder) {
    // The File cascade is the first menu bar entry, and it must be the same menu that the window's
    // file-menu object owns.
    QMenu* file = window->menuBar()->actions().front()->menu();
    ASSERT_EQ(file, window->file_menu()->menu());
    QAction* open_folder = nullptr;
    for (QAction* action : file->actions()) {
        if (action->text() == "Open Results Folder") {
            open_folder = action;
        }
    }
    ASSERT_NE(open_folder, nullptr);

    // The temporary root is removed at scope end; the results folder below it is not created yet.
    QTemporaryDir root;
    QStringList opened;
    QStringList messages;
    // The opener lambda reads can_open by reference at each call, so setting it to false later
    // makes the next open fail.
    bool can_open = true;
    // Replaces the process-wide opener: it records the local path it was asked to open and reports
    // can_open as its success.
    ui::set_external_opener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return can_open;
    });
    ui::set_message_shower(
        [&](QWidget*, const QString&, const QString& text) { messages << text; });
    const QString folder = root.filePath("Results/VLE_Calculation_X");
    // The folder is supplied through a callable that is asked at each trigger, and it captures
    // folder by reference.
    window->file_menu()->set_results_folder([&folder] { return folder; });

    // While the folder is missing, the opener must not be called; exactly one message appears,
    // naming the path with native separators.
    open_folder->trigger();
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The results folder does not exist yet:"));
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(folder)));

    // From here on the folder exists, so a trigger goes to the opener.
    ASSERT_TRUE(QDir().mkpath(folder));
    open_folder->trigger();
    // A successful open calls the opener once with the folder and adds no message.
    EXPECT_EQ(opened, QStringList{folder});
    EXPECT_EQ(messages.size(), 1);

    // When the opener reports failure, a second message must carry the folder's path.
    can_open = false;
    open_folder->trigger();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(folder)) << messages[1].toStdString();

    // Others add their commands to the same cascade.
    bool added = false;
    window->file_menu()->add_command("Another Command", [&added] { added = true; });
    // add_command appends to the end of the cascade, so the new command is the last action.
    file->actions().back()->trigger();
    EXPECT_TRUE(added);
    // The hooks are replaced with empty functions, so no later code calls the lambdas that refer
    // to this test's locals, which end with the test.
    ui::set_external_opener({});
    ui::set_message_shower({});
}

TEST_F(MainAppTest, MenusHighlightTheActiveCommandOnBlue) {
    // Index 1 is the first page cascade, the one after File.
    QMenu* menu = window->menuBar()->actions()[1]->menu();
    ASSERT_NE(menu, nullptr);
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QAction* command = menu->actions().front();
    // Makes the first command the highlighted one, as hovering over it would.
    menu->setActiveAction(command);
    // actionGeometry is in the menu's own coordinates, the same ones the grabbed image uses.
    const QRect entry = menu->actionGeometry(command);
    const QImage shot = menu->grab().toImage();
    menu->close();
    // The offscreen platform leaves the closed popup active, so the main window is made active
    // again for the tests that follow.
    activate(window.get());
    // Near the entry's left end, before any text.
    EXPECT_EQ(shot.pixelColor(entry.left() + 2, entry.center().y()), QColor(Qt::blue));
}

TEST_F(MainAppTest, F1OnTheSimulatorChangesNothing) {
    enter(ui::P_set->entry(), QStringLiteral("42"));
    // The click gives the focus to the name entry, so F1 is pressed from a widget other than the
    // pressure entry.
    QTest::mouseClick(ui::var_sim_name->fileEntry(), Qt::LeftButton);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, ui::var_sim_name->fileEntry());
    const Typed before = typed_values();

    // F1 while the simulator is already shown must not move the focus or reset any value.
    press(Qt::Key_F1);
    EXPECT_TRUE(showing(ui::PageKind::SimulationPage));
    EXPECT_EQ(QApplication::focusWidget(), focused);
    EXPECT_EQ(typed_values(), before);
    EXPECT_EQ(ui::P_set->entry_value(), "42");
}

TEST_F(MainAppTest, FunctionKeysInASecondaryWindowDoNothing) {
    // The secondary window is a child of the main window, which deletes it at the latest when the
    // main window goes; the QPointer becomes null once it is deleted.
    QPointer<ui::NewWindow> plots = new ui::NewWindow(window.get(), QStringLiteral("VLE Plots"));
    // A line edit inside the secondary window gives the keyboard focus somewhere to be, away from
    // the main window.
    auto* inside = new QLineEdit(plots);
    plots->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plots));
    ASSERT_TRUE(activate(plots));
    inside->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(inside->hasFocus());

    // press sends F2 to the widget with the focus, which is inside the secondary window, so no
    // page may change.
    press(Qt::Key_F2);
    EXPECT_TRUE(showing(ui::PageKind::SimulationPage));

    // The page is switched directly, without a key, so that F1 can be tried as well.
    window->show_frame(ui::PageKind::LegalInformationPage);
    press(Qt::Key_F1);
    EXPECT_TRUE(showing(ui::PageKind::LegalInformationPage));

    // The same keys still work once the main window has the focus again.
    ASSERT_TRUE(activate(window.get()));
    // Once the main window is active again, the same key switches the page.
    press(Qt::Key_F1);
    EXPECT_TRUE(showing(ui::PageKind::SimulationPage));
    plots->close();
}

TEST_F(MainAppTest, NewWindowHasTheIconAWhiteBackgroundAndTheCallersTitle) {
    QPointer<ui::NewWindow> plots = new ui::NewWindow(window.get(), QStringLiteral("VLE Plots"));
    // At 200 by 100, the pixel (100, 50) sampled below is the middle of the window.
    plots->resize(200, 100);
    plots->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plots));

    EXPECT_EQ(plots->windowTitle(), "VLE Plots");
    EXPECT_TRUE(plots->isWindow());
    EXPECT_EQ(plots->parentWidget(), window.get());
    ASSERT_FALSE(plots->windowIcon().isNull());
    // QIcon has no equality operator, so both icons are rendered at 32 pixels and the images are
    // compared.
    EXPECT_EQ(plots->windowIcon().pixmap(32).toImage(), window->windowIcon().pixmap(32).toImage());
    EXPECT_EQ(plots->grab().toImage().pixelColor(100, 50), QColor(Qt::white));
    // A transient of the main window: the window manager keeps it above and groups the two.
    ASSERT_NE(plots->windowHandle(), nullptr);
    // The transient parent is the main window's native window, not just the widget parent checked
    // above.
    EXPECT_EQ(plots->windowHandle()->transientParent(), window->windowHandle());
    plots->close();
}

// The asset folder in its three places, below a temporary tree whose "bin" folder stands for
// the program's own folder.
TEST(AssetLookup, FindsTheAssetFolderInEachPlace) {
    // The three places differ in case or sit in a sibling share tree; for share/brevant/Assets the
    // lookup starts from bin and has to reach bin's sibling folder.
    for (const QString& place : {QStringLiteral("bin/Assets"), QStringLiteral("bin/assets"),
                                 QStringLiteral("share/brevant/Assets")}) {
        SCOPED_TRACE(place.toStdString());
        // A fresh root on each pass means that only one of the three places exists at a time.
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QDir dir(root.path());
        // bin is created even when the assets live under share, so the program folder exists in
        // every case.
        ASSERT_TRUE(dir.mkpath("bin"));
        ASSERT_TRUE(dir.mkpath(place));
        // An empty file is enough for the lookup to find it; nothing is read from it.
        QFile icon(dir.filePath(place + "/hvicon.ico"));
        ASSERT_TRUE(icon.open(QIODevice::WriteOnly));
        icon.close();

        const QString program_dir = dir.filePath("bin");
        // canonicalFilePath gives an empty string for a path that does not exist, so it is taken
        // after mkpath; the lookup must return this resolved form verbatim.
        const QString folder = QFileInfo(dir.filePath(place)).canonicalFilePath();
        EXPECT_EQ(ui::asset_folder(program_dir), folder);
        EXPECT_EQ(ui::asset_file(program_dir, "hvicon.ico"), folder + "/hvicon.ico");
        EXPECT_TRUE(QFileInfo(ui::asset_file(program_dir, "hvicon.ico")).isAbsolute());
    }
}

TEST(AssetLookup, ReportsTheMissingPath) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    // Runs one lookup and returns the path its AssetError carries, checking that what() contains
    // that path; returns a marker text when nothing is thrown, and lets other exception types
    // propagate.
    const auto error_path = [](const std::function<void()>& lookup) -> QString {
        try {
            lookup();
        } catch (const ui::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(error.path.toStdString()), std::string::npos);
            return error.path;
        }
        return QStringLiteral("(no error)");
    };

    // No asset folder at all.
    EXPECT_EQ(error_path([&] { ui::asset_folder(root.path()); }), dir.filePath("Assets"));
    // With no folder at all, the reported file path is built on the uncanonicalised root plus
    // Assets.
    EXPECT_EQ(error_path([&] { ui::asset_file(root.path(), "hvicon.ico"); }),
              dir.filePath("Assets/hvicon.ico"));

    // A folder without the file, and a folder where the file should be.
    ASSERT_TRUE(dir.mkpath("Assets/hvicon.ico"));
    // The folder now exists, so the paths reported from here on are in canonical form.
    const QString folder = QFileInfo(dir.filePath("Assets")).canonicalFilePath();
    EXPECT_EQ(error_path([&] { ui::asset_file(root.path(), ui::kPictureFile); }),
              folder + "/" + ui::kPictureFile);
    // A directory that has the file's name is reported like a missing file, with the full path.
    EXPECT_EQ(error_path([&] { ui::asset_file(root.path(), "hvicon.ico"); }),
              folder + "/hvicon.ico");
}

using MainAppAssetTest = ProcessStateTest;

// A copy of the shipped assets with one of them missing or not what it should be: the window
// must not be built, and the error names the file.
TEST_F(MainAppAssetTest, UnreadableAssetStopsConstructionNamingTheFile) {
    enum class Asset { Icon, Picture, Theme };
    struct Case {
        const char* name;
        Asset asset;
        bool present; // false: missing; true: present with content that is not what it should be
    };
    // Two cases for each of the three assets: one where the file is removed, one where it is
    // rewritten.
    const std::vector<Case> cases = {
        {"missing icon", Asset::Icon, false},
        {"garbled icon", Asset::Icon, true},
        {"missing picture", Asset::Picture, false},
        {"garbled picture", Asset::Picture, true},
        {"missing theme", Asset::Theme, false},
        {"theme without light variant", Asset::Theme, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy of all three files for each case, so only one asset is wrong at a time.
        QTemporaryDir copy;
        ASSERT_TRUE(copy.isValid());
        const ui::AssetPaths shipped = source_assets();
        // The aggregate order is icon, picture, theme, and the copies keep the shipped file names.
        ui::AssetPaths assets{copy.filePath("hvicon.ico"), copy.filePath("VLE Diagram V2.png"),
                              copy.filePath("brevant-theme.qss")};
        ASSERT_TRUE(QFile::copy(shipped.icon, assets.icon));
        ASSERT_TRUE(QFile::copy(shipped.picture, assets.picture));
        ASSERT_TRUE(QFile::copy(shipped.theme, assets.theme));

        const QString broken = c.asset == Asset::Icon      ? assets.icon
                               : c.asset == Asset::Picture ? assets.picture
                                                           : assets.theme;
        // Removed in every case; for present cases it is recreated holding a single style rule,
        // which is neither an icon nor a PNG, and for the theme is the file the case name calls
        // one without a light variant.
        ASSERT_TRUE(QFile::remove(broken));
        if (c.present) {
            // The QFile closes at the end of this block, so the write is on disk before the
            // constructor reads it.
            QFile file(broken);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("QWidget { color: black; }\n");
        }

        QString reported = QStringLiteral("(no error)");
        try {
            // Built into the fixture's window member, so TearDown restores fonts, style sheet and
            // icon path even after a construction that got partway or all the way through.
            window = std::make_unique<ui::MainApp>(assets);
        } catch (const ui::AssetError& error) {
            reported = error.path;
        } catch (const std::exception& error) {
            // Any other exception becomes text, so the comparison below fails with that text shown
            // instead of the test stopping.
            reported = QStringLiteral("not an AssetError: ") + error.what();
        }
        // The error must name exactly the file that was broken.
        EXPECT_EQ(reported, broken);
        // Drops a window in case construction succeeded, before the next case builds again.
        window.reset();
    }
}

} // namespace
