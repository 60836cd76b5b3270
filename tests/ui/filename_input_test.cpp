// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "tests/support/shown_text.hpp"
#include "tests/ui/focus_window.hpp"
#include "ui/filename_input.hpp"
#include "ui/theme.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using test_support::shown_tooltip;

// The results-name field of the simulator, shown in an active window with the focus in it.
struct NameWindow {
    // The field starts on "VLE-Results" with a limit of 25 characters unless another is given; the
    // focus is put into the entry so that the leave later causes a focus-out, which repairs the
    // text.
    explicit NameWindow(int limit = 25)
        : input(new ui::FilenameInput(harness.window.get(),
                                      QStringLiteral("Enter Filename for Results"),
                                      QStringLiteral("VLE-Results"), limit)) {
        shown = harness.show(input);
        entry()->setFocus(Qt::MouseFocusReason);
    }
    QLineEdit* entry() const { return input->fileEntry(); }
    std::string text() const { return input->filename().toStdString(); }
    std::string message() const { return input->error_text_var().toStdString(); }

    // harness must be declared before input, because input's initializer uses the harness window
    // as parent.
    FocusWindow harness;
    ui::FilenameInput* input;
    bool shown = false;
};

// Built without an explicit limit to check that 25 is the default; the error label is expected to
// be red before any message is shown.
TEST(FilenameInput, StartsOnItsDefaultWithoutMessageOrLooks) {
    FocusWindow harness;
    auto* input = new ui::FilenameInput(harness.window.get(), QStringLiteral("Name"),
                                        QStringLiteral("VLE-Results"));
    EXPECT_EQ(input->filename().toStdString(), "VLE-Results");
    EXPECT_EQ(input->default_value().toStdString(), "VLE-Results");
    EXPECT_EQ(input->character_limit(), 25);
    EXPECT_EQ(input->label()->text().toStdString(), "Name");
    EXPECT_TRUE(input->error_text_var().isEmpty());
    EXPECT_FALSE(input->focus());
    EXPECT_FALSE(ui::has_invalid_look(input->fileEntry()));
    EXPECT_FALSE(ui::has_focus_look(input->fileEntry()));
    input->error_label()->ensurePolished();
    EXPECT_EQ(input->error_label()->palette().color(QPalette::WindowText), QColor("red"));
}

// One typed text with the message expected after the check has run, and the text left once the
// focus moves away.
struct NameCase {
    const char* label;
    QString typed;
    const char* message;  // 2 ms after the last key
    const char* repaired; // the text once the focus has left
};

// Lets gtest print a failing case by its label instead of by its raw bytes.
std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.label;
}

// Exactly 25 letters, the default limit; adding one more character goes over it.
const QString k25 = QStringLiteral("abcdefghijklmnopqrstuvwxy");
const char* const kUseOnly = "Use only (A-Z), (0-9), (-), (_)";

class NameTyping : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameTyping, ShowsTheCheckThenRepairsOnFocusOut) {
    const NameCase& c = GetParam();
    NameWindow w;
    ASSERT_TRUE(w.shown);
    // The entry is cleared first so the typed text replaces the default rather than being added to
    // it.
    erase_text(w.entry());
    type_text(w.entry(), c.typed);
    let_checks_run();
    EXPECT_EQ(w.message(), c.message);
    // The invalid look is on exactly when a message is shown; an empty message means the text is
    // accepted.
    EXPECT_EQ(ui::has_invalid_look(w.entry()), *c.message != '\0');
    // get keeps the text as typed, whether it is acceptable or not.
    EXPECT_EQ(w.input->get(), c.typed);

    // Leaving the field keeps an acceptable text and puts the default back otherwise, then clears
    // both the message and the looks.
    w.harness.leave();
    EXPECT_FALSE(w.input->focus());
    EXPECT_EQ(w.text(), c.repaired);
    EXPECT_EQ(w.message(), "");
    EXPECT_FALSE(ui::has_invalid_look(w.entry()));
    EXPECT_FALSE(ui::has_focus_look(w.entry()));
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NameTyping,
    ::testing::Values(
        NameCase{"mixed case kept", QStringLiteral("Run_2-B"), "", "Run_2-B"},
        NameCase{"space", QStringLiteral("my results"), kUseOnly, "VLE-Results"},
        NameCase{"dot", QStringLiteral("run.1"), kUseOnly, "VLE-Results"},
        NameCase{"slash", QStringLiteral("a/b"), kUseOnly, "VLE-Results"},
        NameCase{"accented letter", QStringLiteral("caf\u00e9"), kUseOnly, "VLE-Results"},
        // Lower-cases to "k" under full Unicode rules; only A-Z are folded.
        NameCase{"Kelvin sign", QStringLiteral("\u212aelvin"), kUseOnly, "VLE-Results"},
        NameCase{"25 characters", k25, "", "abcdefghijklmnopqrstuvwxy"},
        NameCase{"26 characters", k25 + "z", "Exceeds 25 Character Limit", "VLE-Results"},
        NameCase{"too long with a space", k25 + " z", kUseOnly, "VLE-Results"},
        NameCase{"empty", QString(), "Empty Filename", "VLE-Results"}),
    [](const ::testing::TestParamInfo<NameCase>& info) {
        // gtest allows only letters, digits and underscores in test names, so every other
        // character of the label becomes "_", e.g. "mixed case kept" becomes "mixed_case_kept";
        // the cast keeps isalnum defined for bytes above 127.
        std::string name = info.param.label;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

// With a limit of 5, typing six letters shows the message with that limit in its text.
TEST(FilenameInput, LimitAppearsInTheMessage) {
    NameWindow w(5);
    ASSERT_TRUE(w.shown);
    erase_text(w.entry());
    QTest::keyClicks(w.entry(), QStringLiteral("abcdef"));
    let_checks_run();
    EXPECT_EQ(w.message(), "Exceeds 5 Character Limit");
}

// set writes the text without running the check: after "1" the old "Empty Filename" message and
// the invalid look remain, even though "1" would pass.
TEST(FilenameInput, SetReplacesTheTextWithoutACheck) {
    NameWindow w;
    ASSERT_TRUE(w.shown);
    erase_text(w.entry());
    let_checks_run();
    ASSERT_EQ(w.message(), "Empty Filename");
    w.input->set(QStringLiteral("1"));
    let_checks_run();
    EXPECT_EQ(w.text(), "1");
    EXPECT_EQ(w.message(), "Empty Filename"); // look and message stay as they were
    EXPECT_TRUE(ui::has_invalid_look(w.entry()));
}

// The tooltip names the folder of the name the next run will use: the text while it is
// acceptable, else the default that leaving the field puts back.
TEST(FilenameInput, TooltipShowsTheFolderTheNextRunWritesTo) {
    NameWindow w;
    ASSERT_TRUE(w.shown);
    // The tooltip stays empty until set_folder_preview supplies the rule that turns a name into a
    // folder path.
    EXPECT_TRUE(w.input->toolTip().isEmpty()); // nothing to show until a folder rule is given
    w.input->set_folder_preview([](const QString& name) { return "/docs/Brevant/" + name; });
    const QString prefix = QStringLiteral("Results of the next run go to\n/docs/Brevant/");
    EXPECT_EQ(shown_tooltip(w.input->toolTip()), prefix + "VLE-Results");

    // Acceptable texts, including k25 at exactly the limit, are shown as typed; a space, an empty
    // text or 26 characters show the default instead, because leaving the field would put it back.
    const struct {
        QString typed;
        QString shown;
    } cases[] = {{QStringLiteral("Run_2"), QStringLiteral("Run_2")},
                 {QStringLiteral("bad name"), QStringLiteral("VLE-Results")},
                 {QString(), QStringLiteral("VLE-Results")},
                 {k25 + "z", QStringLiteral("VLE-Results")},
                 {k25, k25}};
    for (const auto& c : cases) {
        erase_text(w.entry());
        type_text(w.entry(), c.typed);
        // The tooltip follows each keystroke, without waiting for the focus to leave.
        EXPECT_EQ(shown_tooltip(w.input->toolTip()), prefix + c.shown) << c.typed.toStdString();
    }
    // A text put in with set updates the tooltip too.
    w.input->set(QStringLiteral("Other"));
    EXPECT_EQ(shown_tooltip(w.input->toolTip()), prefix + "Other");
}

} // namespace
