// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "tests/ui/focus_window.hpp"
#include "ui/number_input.hpp"
#include "ui/theme.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

// The default and the bounds passed to NumberInput, whose constructor takes them in the order
// default, maximum, minimum.
struct Field {
    const char* name;
    double default_value;
    double maximum;
    double minimum;
};

// The three number fields of the simulator.
constexpr Field kPressure{"pressure", 760, 10000000, 0};
// Composition has the bounds 0 to 1 and the default 0.5.
constexpr Field kComposition{"composition", 0.5, 1, 0};
// Data points have the bounds 5 to 100 and the default 50; the cases below show that 50.5 is
// accepted, so no whole number is required.
constexpr Field kDataPoints{"data points", 50, 100, 5};

// A number field shown in an active window, the keyboard focus in its entry.
struct NumberWindow {
    // input is built in the initialiser list using harness.window, which works only because
    // harness is declared before input.
    explicit NumberWindow(const Field& f, const QString& label = QStringLiteral("System Pressure"))
        : input(new ui::NumberInput(harness.window.get(), f.default_value, f.maximum, f.minimum,
                                    label)) {
        shown = harness.show(input);
        // The focus is set as a mouse click would set it, with no text selected, so typed keys are
        // added to the default text.
        entry()->setFocus(Qt::MouseFocusReason);
    }
    QLineEdit* entry() const { return input->entry(); }
    std::string text() const { return input->entry_value().toStdString(); }
    std::string message() const { return input->error_text_var().toStdString(); }

    // Must stay declared before input; see the constructor.
    FocusWindow harness;
    // The number input is parented to the harness window, which owns it.
    ui::NumberInput* input;
    // Set from the harness's show result; each test asserts it before typing.
    bool shown = false;
};

TEST(NumberInput, StartsOnTheShortestTextOfItsDefaultWithoutMessageOrLooks) {
    // Shortest text means, for example, 760 is shown as "760" and 0.5 as "0.5".
    const struct {
        Field field;
        const char* text;
    } cases[] = {{kPressure, "760"}, {kComposition, "0.5"}, {kDataPoints, "50"}};
    for (const auto& c : cases) {
        FocusWindow harness;
        auto* input =
            new ui::NumberInput(harness.window.get(), c.field.default_value, c.field.maximum,
                                c.field.minimum, QStringLiteral("Number of Data Points (5-100)"));
        EXPECT_EQ(input->entry_value().toStdString(), c.text);
        EXPECT_EQ(input->label()->text().toStdString(), "Number of Data Points (5-100)");
        EXPECT_TRUE(input->error_text_var().isEmpty());
        // The window is never shown in this test, so the entry cannot have the focus.
        EXPECT_FALSE(input->focus());
        EXPECT_FALSE(ui::has_invalid_look(input->entry()));
        EXPECT_FALSE(ui::has_focus_look(input->entry()));
        // Polishing applies the style first, so the palette read next is the one the error label
        // would be drawn with.
        input->error_label()->ensurePolished();
        EXPECT_EQ(input->error_label()->palette().color(QPalette::WindowText), QColor("red"));
    }
}

// value is what get returns after the focus has left and the text has been repaired.
struct TypingCase {
    Field field;
    const char* typed;
    const char* message;  // 2 ms after the last key
    const char* repaired; // the text once the focus has left
    std::optional<double> value;
};

// googletest prints a parameter through this when a case fails, as the field name and the typed
// text.
std::ostream& operator<<(std::ostream& out, const TypingCase& c) {
    return out << c.field.name << " \"" << c.typed << "\"";
}

class NumberTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(NumberTyping, ShowsTheCheckThenRepairsOnFocusOut) {
    const TypingCase& c = GetParam();
    NumberWindow w(c.field);
    ASSERT_TRUE(w.shown);
    ASSERT_TRUE(w.input->focus());
    // The default text is cleared first, so the entry holds exactly the typed text.
    erase_text(w.entry());
    type_text(w.entry(), QString::fromUtf8(c.typed));
    let_checks_run();
    EXPECT_EQ(w.message(), c.message);
    // The invalid look is on exactly when a message is shown.
    EXPECT_EQ(ui::has_invalid_look(w.entry()), *c.message != '\0');
    EXPECT_TRUE(ui::has_focus_look(w.entry()));

    // Leaving the entry triggers the repair; the message and both looks must then clear.
    w.harness.leave();
    EXPECT_FALSE(w.input->focus());
    EXPECT_EQ(w.text(), c.repaired);
    EXPECT_EQ(w.message(), "");
    EXPECT_FALSE(ui::has_invalid_look(w.entry()));
    EXPECT_FALSE(ui::has_focus_look(w.entry()));
    EXPECT_EQ(w.input->get(), c.value);
}

const std::string kPressureRange = "Range: 0-10000000";

// Text that is not a number, including empty, "inf", "nan", "1,000", "0x10" and "1e", reverts to
// the default. A number out of range is clamped, for example "-5" to 0 and "1e999" to 10000000.
// Valid text is kept verbatim, including spaces and exponents.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, NumberTyping,
    ::testing::Values(TypingCase{kPressure, "abc", "Invalid Number", "760", 760},
                      TypingCase{kPressure, "-5", "Range: 0-10000000", "0", 0},
                      TypingCase{kPressure, "10000001", "Range: 0-10000000", "10000000", 10000000},
                      TypingCase{kPressure, "1e999", "Range: 0-10000000", "10000000", 10000000},
                      TypingCase{kPressure, "10000000", "", "10000000", 10000000},
                      TypingCase{kPressure, "0", "", "0", 0},
                      TypingCase{kPressure, "1e3", "", "1e3", 1000},
                      TypingCase{kPressure, "2E-4", "", "2E-4", 2e-4},
                      TypingCase{kPressure, ".5", "", ".5", 0.5},
                      TypingCase{kPressure, " 760 ", "", " 760 ", 760},
                      TypingCase{kPressure, "", "Invalid Number", "760", 760},
                      TypingCase{kPressure, "inf", "Invalid Number", "760", 760},
                      TypingCase{kPressure, "nan", "Invalid Number", "760", 760},
                      TypingCase{kPressure, "1,000", "Invalid Number", "760", 760},
                      TypingCase{kPressure, "0x10", "Invalid Number", "760", 760},
                      TypingCase{kPressure, "1e", "Invalid Number", "760", 760},
                      TypingCase{kComposition, "1.5", "Range: 0-1", "1", 1},
                      TypingCase{kComposition, "-0.1", "Range: 0-1", "0", 0},
                      TypingCase{kComposition, "x", "Invalid Number", "0.5", 0.5},
                      TypingCase{kDataPoints, "4", "Range: 5-100", "5", 5},
                      TypingCase{kDataPoints, "101", "Range: 5-100", "100", 100},
                      TypingCase{kDataPoints, "50.5", "", "50.5", 50.5}));

TEST(NumberInput, ChecksOnlyAfterTheKeyHasBeenApplied) {
    NumberWindow w(kPressure);
    ASSERT_TRUE(w.shown);
    // With no selection the key is added after the default, so the text reads "760x".
    QTest::keyClicks(w.entry(), QStringLiteral("x"));
    EXPECT_EQ(w.message(), "") << "the check runs 2 ms later, not inside the key press";
    let_checks_run();
    EXPECT_EQ(w.message(), "Invalid Number");
    EXPECT_EQ(w.text(), "760x");
}

TEST(NumberInput, EveryKeyEvenWithoutTextSchedulesACheck) {
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Shift, Qt::Key_Control}) {
        NumberWindow w(kPressure);
        ASSERT_TRUE(w.shown);
        // setText is not a key press, so it schedules no check, and the message stays empty until
        // a key arrives.
        w.input->entry()->setText(QStringLiteral("abc")); // no key: nothing checked yet
        let_checks_run();
        ASSERT_EQ(w.message(), "");
        // Keys that change no text, such as Shift alone, still schedule a check of the whole text.
        QTest::keyClick(w.entry(), key);
        let_checks_run();
        EXPECT_EQ(w.message(), "Invalid Number") << "key " << key;
    }
}

TEST(NumberInput, ACheckDueAfterTheFocusLeftSeesTheRepairedText) {
    NumberWindow w(kPressure);
    ASSERT_TRUE(w.shown);
    // Three keys schedule three checks, and the focus leaves before any of them is due.
    QTest::keyClicks(w.entry(), QStringLiteral("abc"));
    w.harness.leave(); // before the three checks are due
    // The focus-out repair has already put back the default, so the late checks see "760" and find
    // nothing wrong.
    EXPECT_EQ(w.text(), "760");
    let_checks_run();
    EXPECT_EQ(w.message(), "");
    EXPECT_FALSE(ui::has_invalid_look(w.entry()));
    EXPECT_FALSE(ui::has_focus_look(w.entry()));
}

TEST(NumberInput, AValidCheckKeepsTheFocusLookOnlyWhileFocused) {
    NumberWindow w(kPressure);
    ASSERT_TRUE(w.shown);
    EXPECT_TRUE(ui::has_focus_look(w.entry()));
    // number_validation returns true for the default 760 and keeps the focus look while the entry
    // has the focus.
    EXPECT_TRUE(w.input->number_validation());
    EXPECT_TRUE(ui::has_focus_look(w.entry()));

    w.harness.leave();
    ui::set_focus_look(w.entry(), true); // as if a look were left over from elsewhere
    // A valid check without the focus removes a focus look left on the entry.
    EXPECT_TRUE(w.input->number_validation());
    EXPECT_FALSE(ui::has_focus_look(w.entry()));
}

TEST(NumberInput, GetWhileFocusedGivesTheNumberTypedAndShowsItsCheckAtOnce) {
    // get itself shows the message, before any deferred check; a number outside the bounds is
    // still returned while the entry has the focus (the focus-out repairs it).
    const struct {
        const char* typed;
        std::optional<double> value;
        std::string message;
    } cases[] = {
        {"abc", std::nullopt, "Invalid Number"},
        {"-5", -5.0, kPressureRange},
    };
    for (const auto& c : cases) {
        NumberWindow w(kPressure);
        ASSERT_TRUE(w.shown);
        erase_text(w.entry());
        // keyClicks is used without let_checks_run, so no deferred check has run before get is
        // called.
        QTest::keyClicks(w.entry(), QString::fromUtf8(c.typed));
        EXPECT_EQ(w.input->get(), c.value) << c.typed;
        EXPECT_EQ(w.message(), c.message) << c.typed;
        EXPECT_TRUE(ui::has_invalid_look(w.entry())) << c.typed;
    }
}

TEST(NumberInput, ChangeLabelReplacesTheLabelText) {
    NumberWindow w(kComposition, QStringLiteral("Initial Comp. (Ethanol)"));
    // Only the label text changes here; the field and its bounds stay the same.
    w.input->change_label(QStringLiteral("Initial Comp. (Water)"));
    EXPECT_EQ(w.input->label()->text().toStdString(), "Initial Comp. (Water)");
}

} // namespace
