// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "tests/support/shown_text.hpp"
#include "tests/ui/focus_window.hpp"
#include "ui/dropdown.hpp"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The default items; the first one, "mmHg", is what a new selector shows.
const QStringList kUnits{"mmHg", "bar", "mbar", "kPa", "atm", "psi"};

// A unit selector shown in an active window; every call of its command is recorded.
struct DropdownWindow {
    // The dropdown is created with the window as its parent, a label "Unit" and a width of 12
    // characters; its command records each picked item, so the tests can check whether and with
    // what it was called.
    explicit DropdownWindow(const QStringList& items = kUnits)
        : dropdown(new ui::Dropdown(harness.window.get(), items, QStringLiteral("Unit"), 12,
                                    [this](const QString& item) { picked.push_back(item); })) {
        // shown records whether the window became active; tests that send keys or clicks ASSERT on
        // it first.
        shown = harness.show(dropdown);
    }
    QPushButton* button() const { return dropdown->option_menu(); }
    // Collects the item stored in each menu action's data whose action is checked; a consistent
    // selector has exactly one checked item, or none after set with a value not in the list.
    std::vector<QString> checked_items() const {
        std::vector<QString> checked;
        for (const QAction* action : dropdown->menu()->actions()) {
            if (action->isChecked()) {
                checked.push_back(action->data().toString());
            }
        }
        return checked;
    }

    // harness is declared before dropdown, so the window exists when dropdown's initializer uses
    // it; picked is likewise declared before the command that fills it is created.
    FocusWindow harness;
    std::vector<QString> picked;
    ui::Dropdown* dropdown;
    bool shown = false;
};

TEST(Dropdown, StartsOnTheFirstItemUnderItsLabel) {
    DropdownWindow w;
    ASSERT_TRUE(w.shown);
    EXPECT_EQ(w.dropdown->get(), "mmHg");
    EXPECT_EQ(w.button()->text(), "mmHg");
    EXPECT_EQ(w.dropdown->items(), kUnits);
    EXPECT_EQ(w.checked_items(), std::vector<QString>{"mmHg"});
    ASSERT_NE(w.dropdown->label(), nullptr);
    EXPECT_EQ(w.dropdown->label()->text(), "Unit");
    // Twelve characters of the size of "0" fit beside the arrow; the button is not much wider.
    const QFontMetrics metrics = w.button()->fontMetrics();
    // Worked example: if "0" is 7 pixels wide and a line is 16 pixels high, twelve is 84, and the
    // button must be between 100 and 132 pixels wide.
    const int twelve = metrics.horizontalAdvance(QString(12, QLatin1Char('0')));
    EXPECT_GE(w.button()->width(), twelve + metrics.height());
    EXPECT_LE(w.button()->width(), twelve + 3 * metrics.height());
    EXPECT_TRUE(w.picked.empty());
}

// With no label text the dropdown creates no QLabel at all, and change_label must then be a
// harmless no-op.
TEST(Dropdown, WithoutTextHasNoLabel) {
    FocusWindow harness;
    ui::Dropdown dropdown(harness.window.get(), kUnits, std::nullopt);
    EXPECT_EQ(dropdown.label(), nullptr);
    dropdown.change_label(QStringLiteral("ignored")); // must not fail
    EXPECT_EQ(dropdown.findChild<QLabel*>(), nullptr);
}

// Both keys must open the menu while the keyboard focus stays on the button; Escape must close it,
// leave the button released and call no command.
TEST(Dropdown, ReturnOrSpaceOpensTheMenuAndKeepsTheFocus) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        DropdownWindow w;
        ASSERT_TRUE(w.shown);
        w.button()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.button(), key);
        EXPECT_TRUE(w.dropdown->menu()->isVisible()) << "key " << key;
        EXPECT_EQ(QApplication::focusWidget(), w.button());
        QTest::keyClick(w.dropdown->menu(), Qt::Key_Escape);
        EXPECT_FALSE(w.dropdown->menu()->isVisible());
        EXPECT_TRUE(w.button()->hasFocus());
        EXPECT_FALSE(w.button()->isDown());
        EXPECT_TRUE(w.picked.empty());
    }
}

TEST(Dropdown, PickingAnItemSetsTheValueThenCallsTheCommand) {
    DropdownWindow w;
    ASSERT_TRUE(w.shown);
    // set moves the value to "kPa" without calling the command, so the recorded picks start empty.
    w.dropdown->set(QStringLiteral("kPa"));
    w.button()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.button(), Qt::Key_Return);
    QMenu* menu = w.dropdown->menu();
    ASSERT_TRUE(menu->isVisible());
    // The menu opens on the current item; one step down is the next one.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(w.picked, std::vector<QString>{"atm"});
    EXPECT_EQ(w.dropdown->get(), "atm");
    EXPECT_EQ(w.button()->text(), "atm");
    EXPECT_EQ(w.checked_items(), std::vector<QString>{"atm"});
}

// Triggering the item that is already shown must still call the command once, even though the
// value does not change.
TEST(Dropdown, PickingTheShownItemStillCallsTheCommand) {
    DropdownWindow w;
    ASSERT_TRUE(w.shown);
    QTest::mouseClick(w.button(), Qt::LeftButton);
    ASSERT_TRUE(w.dropdown->menu()->isVisible());
    w.dropdown->menu()->actions().front()->trigger();
    EXPECT_EQ(w.picked, std::vector<QString>{"mmHg"});
}

// update_options replaces the whole list, selects and checks its first item, and does not call the
// command.
TEST(Dropdown, UpdateOptionsSelectsTheFirstWithoutCallingTheCommand) {
    DropdownWindow w;
    ASSERT_TRUE(w.shown);
    w.dropdown->update_options({QStringLiteral("Water")});
    EXPECT_EQ(w.dropdown->items(), QStringList{"Water"});
    EXPECT_EQ(w.dropdown->get(), "Water");
    EXPECT_EQ(w.button()->text(), "Water");
    EXPECT_EQ(w.checked_items(), std::vector<QString>{"Water"});
    EXPECT_TRUE(w.picked.empty());

    // The command stays attached to the new items.
    w.dropdown->menu()->actions().front()->trigger();
    EXPECT_EQ(w.picked, std::vector<QString>{"Water"});
}

// set accepts a value that is not among the items and shows it as given; since nothing matches, no
// item is checked.
TEST(Dropdown, SetNeitherCallsTheCommandNorChecksTheItems) {
    DropdownWindow w;
    w.dropdown->set(QStringLiteral("not an item"));
    EXPECT_EQ(w.dropdown->get(), "not an item");
    EXPECT_EQ(w.button()->text(), "not an item");
    EXPECT_TRUE(w.checked_items().empty());
    EXPECT_TRUE(w.picked.empty());
}

// The stored value and items keep the single "&"; only the button text doubles it, so Qt does not
// treat the letter after it as a shortcut.
TEST(Dropdown, ShowsAnAmpersandLiterally) {
    DropdownWindow w({QStringLiteral("R&D"), QStringLiteral("Other")});
    EXPECT_EQ(w.dropdown->get(), "R&D");
    EXPECT_EQ(w.dropdown->items().front(), "R&D");
    EXPECT_EQ(w.button()->text(), "R&&D"); // "&&" is how a button shows one "&"
}

// While disabled, neither a mouse click nor calling the Return handler directly may open the menu;
// after enable a click opens it again.
TEST(Dropdown, DisabledCannotBeOpened) {
    DropdownWindow w;
    ASSERT_TRUE(w.shown);
    w.dropdown->disable();
    QTest::mouseClick(w.button(), Qt::LeftButton);
    w.dropdown->option_menu_return_handler();
    EXPECT_FALSE(w.dropdown->menu()->isVisible());
    w.dropdown->enable();
    QTest::mouseClick(w.button(), Qt::LeftButton);
    EXPECT_TRUE(w.dropdown->menu()->isVisible());
    // The menu is closed so it does not stay open after the test.
    w.dropdown->menu()->close();
}

TEST(Dropdown, ChangeLabelReplacesTheLabelText) {
    DropdownWindow w;
    w.dropdown->change_label(QStringLiteral("Water"));
    EXPECT_EQ(w.dropdown->label()->text(), "Water");
}

// Width and tooltip are checked as the value changes from one that fits to one that is too long
// and back again.
TEST(Dropdown, ALongValueIsCutAndShownWholeInTheToolTip) {
    // A mixture file's name may have 40 characters; the button keeps its width.
    const QString name = QStringLiteral("Ethanol-Water (NRTL Fit of Lab Group 3A)");
    DropdownWindow w({"Ethanol-Water", name});
    ASSERT_TRUE(w.shown);
    const int width = w.button()->width();
    EXPECT_TRUE(w.button()->toolTip().isEmpty()); // a value that fits needs none
    w.dropdown->set(name);
    // A value that is too wide is shown cut short with a trailing ellipsis (U+2026), while the
    // whole text goes into the tooltip.
    EXPECT_TRUE(w.button()->text().endsWith(QChar(0x2026))) << w.button()->text().toStdString();
    EXPECT_EQ(test_support::shown_tooltip(w.button()->toolTip()), name);
    // The button keeps the width it had with the short value, and the tooltip is cleared again
    // once the value fits.
    EXPECT_EQ(w.button()->width(), width);
    w.dropdown->set("Ethanol-Water");
    EXPECT_TRUE(w.button()->toolTip().isEmpty());
}

} // namespace
