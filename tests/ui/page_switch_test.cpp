// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Raising the other page and coming back leaves every entry as the user left it: text, red
// message, looks and the keyboard focus. Only really leaving an entry repairs it.
#include "tests/ui/main_window_fixture.hpp"
#include "ui/filename_input.hpp"
#include "ui/number_input.hpp"
#include "ui/simulation_page.hpp"
#include "ui/theme.hpp"

#include <QLineEdit>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using app_test::MainWindowTest;

// One row of the table: accessors for the labelled field and its line edit, the text to type, the
// message expected while the field still has the focus, and the text expected once the user has
// left it. The accessors are functions, so the ui pointers are read when a test runs and not when
// the static table is initialised.
struct EntryCase {
    const char* name;
    std::function<ui::LabelledEntry*()> field;
    std::function<QLineEdit*()> entry;
    QString typed;
    QString message;  // shown while the user is in the field
    QString repaired; // the text once the user has left the field
};

// gtest prints a parameter through this when a test fails; only the case name is written.
std::ostream& operator<<(std::ostream& out, const EntryCase& c) {
    return out << c.name;
}

const auto pressure = [] { return ui::P_set; };
const auto pressure_entry = [] { return ui::P_set->entry(); };
const auto name = [] { return ui::var_sim_name; };
const auto name_entry = [] { return ui::var_sim_name->fileEntry(); };
const auto composition = [] { return ui::Cin_slide; };
const auto composition_entry = [] { return ui::Cin_slide->entry(); };
const auto points = [] { return ui::DataPoints_slide; };
const auto points_entry = [] { return ui::DataPoints_slide->entry(); };

// Each of the four fields gets a rejected text, an empty one and a valid one. For example,
// pressure "abc" shows "Invalid Number" while focused and becomes "760" after leaving. A valid
// text such as "1e3" has no message and is kept as typed.
const EntryCase kCases[] = {
    {"pressure_invalid", pressure, pressure_entry, "abc", "Invalid Number", "760"},
    {"pressure_empty", pressure, pressure_entry, "", "Invalid Number", "760"},
    {"pressure_valid", pressure, pressure_entry, "1e3", "", "1e3"},
    {"name_invalid", name, name_entry, "my results", "Use only (A-Z), (0-9), (-), (_)",
     "VLE-Results"},
    {"name_empty", name, name_entry, "", "Empty Filename", "VLE-Results"},
    {"name_valid", name, name_entry, "Run_7", "", "Run_7"},
    {"composition_out_of_range", composition, composition_entry, "1.5", "Range: 0-1", "1"},
    {"composition_empty", composition, composition_entry, "", "Invalid Number", "0.5"},
    {"composition_valid", composition, composition_entry, "0.25", "", "0.25"},
    {"points_out_of_range", points, points_entry, "4", "Range: 5-100", "5"},
    {"points_empty", points, points_entry, "", "Invalid Number", "50"},
    {"points_valid", points, points_entry, "75", "", "75"},
};

// The two ways raise() can change the page; every case runs once with each.
enum class Switch { Keys, Menus };

// What the user sees of an entry.
struct EntryState {
    QString text;
    QString message;
    bool invalid_look;
    bool focus_look;
    // The defaulted comparison checks all four parts, and PrintTo below makes a mismatch readable
    // in the failure output.
    bool operator==(const EntryState&) const = default;
};

void PrintTo(const EntryState& s, std::ostream* out) {
    *out << '{' << s.text.toStdString() << " | " << s.message.toStdString() << " | invalid "
         << s.invalid_look << " | focus " << s.focus_look << '}';
}

// Reads the state from the widgets themselves: the entry's text, the field's message and the two
// looks as the theme helpers judge them.
EntryState state_of(const EntryCase& c) {
    return {c.entry()->text(), c.field()->error_text_var(), ui::has_invalid_look(c.entry()),
            ui::has_focus_look(c.entry())};
}

class PageSwitchTest : public MainWindowTest,
                       public ::testing::WithParamInterface<std::tuple<EntryCase, Switch>> {
protected:
    QWidget* page(ui::PageKind kind) const { return window->frames.at(kind); }

    // Raises a page as the user does, by its key or by its menu command.
    bool raise(ui::PageKind kind, Switch how) const {
        // Only two pages are raised here. F2 or the "Legal Information" command raises the legal
        // page; F1 or "Simulator" raises the simulator.
        const bool legal = kind == ui::PageKind::LegalInformationPage;
        if (how == Switch::Keys) {
            // The key is sent to whichever widget has the focus, as a real key press would be.
            QTest::keyClick(QApplication::focusWidget(), legal ? Qt::Key_F2 : Qt::Key_F1);
            QApplication::processEvents();
        } else {
            const QString title = legal ? "Legal Information" : "Simulator";
            // A menu command that cannot be chosen makes raise() fail, which the callers check
            // with ASSERT_TRUE.
            if (!app_test::choose_menu(window.get(), title, title)) {
                return false;
            }
        }
        let_checks_run();
        // Success means the requested page is visible once the pending checks have run.
        return page(kind)->isVisible();
    }
};

TEST_P(PageSwitchTest, KeepsTextMessageLooksAndFocus) {
    const auto& [c, how] = GetParam();
    // Clicking first gives the entry the focus, as a user would, before its text is replaced.
    QTest::mouseClick(c.entry(), Qt::LeftButton);
    erase_text(c.entry());
    type_text(c.entry(), c.typed);
    let_checks_run();
    const EntryState typed = state_of(c);
    // The invalid look is expected exactly when the case expects a message; the focus look is
    // always expected, since the entry still holds the focus.
    ASSERT_EQ(typed, (EntryState{c.typed, c.message, !c.message.isEmpty(), true}));

    ASSERT_TRUE(raise(ui::PageKind::LegalInformationPage, how));
    // The entry is hidden here, yet its text, message and looks must not have changed.
    EXPECT_EQ(state_of(c), typed) << "while the legal page is shown";
    ASSERT_TRUE(raise(ui::PageKind::SimulationPage, how));
    EXPECT_EQ(state_of(c), typed) << "back on the simulator";
    // The focus must come back to the same entry, and the field must report that it has it.
    EXPECT_EQ(QApplication::focusWidget(), c.entry());
    EXPECT_TRUE(c.field()->focus());

    // Leaving the field for real still repairs it.
    QTest::keyClick(c.entry(), Qt::Key_Tab);
    // After Tab has moved the focus away, the field shows the repaired text with no message and
    // neither look.
    let_checks_run();
    EXPECT_NE(QApplication::focusWidget(), c.entry());
    EXPECT_EQ(state_of(c), (EntryState{c.repaired, "", false, false}));
    EXPECT_FALSE(c.field()->focus());
}

// Combine crosses the 12 cases with both ways of switching, giving 24 tests.
INSTANTIATE_TEST_SUITE_P(EachEntry, PageSwitchTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Switch::Keys, Switch::Menus)),
                         [](const ::testing::TestParamInfo<std::tuple<EntryCase, Switch>>& info) {
                             // Builds names such as "pressure_invalid_keys" from the case name and
                             // the way of switching.
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Switch::Keys ? "_keys" : "_menus");
                         });

// A field the user left before the switch is not given the focus back.
TEST_F(MainWindowTest, FocusReturnsOnlyToWhereItWas) {
    // A valid value followed by Tab really leaves the entry, so it keeps "0.3" and must not take
    // the focus back later.
    app_test::type_into(ui::Cin_slide->entry(), "0.3");
    QTest::keyClick(ui::Cin_slide->entry(), Qt::Key_Tab);
    // Whichever widget Tab reached is recorded, so the return can be checked against it.
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, ui::Cin_slide->entry());
    ASSERT_NE(next, nullptr);

    QTest::keyClick(next, Qt::Key_F2);
    // If no widget has the focus on the legal page, F1 is sent to the window itself so it still
    // reaches a widget.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                    Qt::Key_F1);
    QApplication::processEvents();
    // The focus returns to the widget that had it before the switch, not to the entry that was
    // left.
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(ui::Cin_slide->entry_value(), "0.3");
    EXPECT_FALSE(ui::has_focus_look(ui::Cin_slide->entry()));
}

// Typing right after start-up lands in the first entry of the simulator.
TEST_F(MainWindowTest, StartsWithTheFocusInTheFirstEntry) {
    ASSERT_EQ(QApplication::focusWidget(), ui::P_set->entry());
    EXPECT_TRUE(ui::P_set->focus());
    // End puts the cursor after "760", so typing "5" appends and gives "7605".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(ui::P_set->entry_value(), "7605");
}

} // namespace
