// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/theme.hpp"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

const QString kShippedTheme = QStringLiteral(BREVANT_SOURCE_DIR "/Assets/brevant-theme.qss");

// --- Variant sections -------------------------------------------------------------------

const QString kSheet = QStringLiteral("QWidget { shared: 1; }\n"
                                      "/* @variant light */\n"
                                      "QLineEdit { light: 1; }\n"
                                      "   /*  @variant   dark   */  \n"
                                      "QLineEdit { dark: 1; }\n"
                                      "/* @variant high-contrast */\n"
                                      "QLineEdit { contrast: 1; }\n");

struct VariantCase {
    const char* variant;
    const char* expected;
};

// Prints only the variant name, which is enough to tell the parameter rows apart in a failure.
std::ostream& operator<<(std::ostream& out, const VariantCase& c) {
    return out << "variant " << c.variant;
}

class ThemeVariantTest : public ::testing::TestWithParam<VariantCase> {};

TEST_P(ThemeVariantTest, SelectsTheSharedRulesAndTheVariantSection) {
    const VariantCase& c = GetParam();
    // As the expected strings show, marker lines never appear in the result. A section that ends
    // at the next marker loses its final line break, while the last section of the sheet keeps it.
    EXPECT_EQ(ui::theme_variant(kSheet, QString::fromLatin1(c.variant)).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ThemeVariantTest,
    ::testing::Values(VariantCase{"light", "QWidget { shared: 1; }\nQLineEdit { light: 1; }"},
                      // A marker with extra spaces still starts a section.
                      VariantCase{"dark", "QWidget { shared: 1; }\nQLineEdit { dark: 1; }"},
                      VariantCase{"high-contrast",
                                  "QWidget { shared: 1; }\nQLineEdit { contrast: 1; }\n"}));

TEST(ThemeVariant, RefusesAMissingOrRepeatedVariant) {
    // Four refusals: "Light" differs only in case, the name is empty, the sheet has no marker at
    // all, and the sheet has two light sections.
    const std::array<std::pair<QString, QString>, 4> cases{{
        {kSheet, QStringLiteral("Light")}, // names are case-sensitive
        {kSheet, QString()},
        {QStringLiteral("QLineEdit { }\n"), QStringLiteral("light")},
        {QStringLiteral("/* @variant light */\na\n/* @variant light */\nb\n"),
         QStringLiteral("light")},
    }};
    for (const auto& [sheet, variant] : cases) {
        EXPECT_THROW(ui::theme_variant(sheet, variant), std::runtime_error)
            << variant.toStdString();
    }
}

// A marker that follows code on the same line is ordinary text. Here "dark" is therefore not
// found, and the whole second line stays inside the light section.
TEST(ThemeVariant, AMarkerMustStandAloneOnItsLine) {
    const QString sheet = QStringLiteral("/* @variant light */\n"
                                         "QLineEdit { } /* @variant dark */\n");
    EXPECT_THROW(ui::theme_variant(sheet, QStringLiteral("dark")), std::runtime_error);
    EXPECT_EQ(ui::theme_variant(sheet, QStringLiteral("light")),
              QStringLiteral("QLineEdit { } /* @variant dark */\n"));
}

// --- Reading the file ---------------------------------------------------------------------

TEST(LoadTheme, ShippedFileHasTheLightAndTheDarkVariant) {
    const QString light = ui::load_theme(kShippedTheme);
    const QString dark = ui::load_theme(kShippedTheme, QStringLiteral("dark"));
    // Both variants must keep the invalid-entry rule, and they must differ from each other, so a
    // marker that was not recognised would make the two results equal and fail here.
    EXPECT_TRUE(light.contains(QStringLiteral("QLineEdit[invalid=\"true\"]")));
    EXPECT_TRUE(dark.contains(QStringLiteral("QLineEdit[invalid=\"true\"]")));
    EXPECT_NE(light, dark);
}

TEST(LoadTheme, NamesTheFileItCannotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("theme.qss"));
    // A directory named like the theme makes the read fail even though the path exists; the second
    // path does not exist at all. Each error must name its own path.
    ASSERT_TRUE(QDir().mkdir(folder)); // a directory where the file should be
    for (const QString& path : {folder, dir.filePath(QStringLiteral("absent.qss"))}) {
        try {
            ui::load_theme(path);
            // This is reached only when load_theme returns instead of throwing.
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos)
                << error.what();
        }
    }
}

// --- The looks as drawn -------------------------------------------------------------------

enum class Border { Plain, Focus, Invalid, Other };

// Gives readable strings, so that EXPECT_STREQ shows "focus" against "plain" rather than enum
// numbers.
const char* name(Border b) {
    switch (b) {
    case Border::Plain:
        return "plain";
    case Border::Focus:
        return "focus";
    case Border::Invalid:
        return "invalid";
    case Border::Other:
        break;
    }
    return "other";
}

// The order of the checks matters, because invalid is tried first. For example, (220, 40, 40) is
// invalid, (50, 120, 220) is focus because blue is at least red + 60 and at least 150, (180, 180,
// 180) is plain, and white is other because its red is 200 or more.
Border classify(const QColor& c) {
    if (c.red() >= 200 && c.green() <= 60 && c.blue() <= 60) {
        return Border::Invalid;
    }
    if (c.blue() >= c.red() + 60 && c.blue() >= 150) {
        return Border::Focus;
    }
    if (qAbs(c.red() - c.green()) <= 8 && qAbs(c.green() - c.blue()) <= 8 && c.red() < 200) {
        return Border::Plain;
    }
    return Border::Other;
}

// The colour of the frame, which must be the same at the middle of all four sides.
Border drawn_border(QLineEdit& edit) {
    const QImage image = edit.grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // The middle pixel of the left, right, top and bottom edges. For the 160×28 entry these are
    // (0,14), (159,14), (80,0) and (80,27).
    const std::array<QColor, 4> sides{image.pixelColor(0, h / 2), image.pixelColor(w - 1, h / 2),
                                      image.pixelColor(w / 2, 0), image.pixelColor(w / 2, h - 1)};
    const Border first = classify(sides[0]);
    for (const QColor& side : sides) {
        // Any side that disagrees with the left one gives Other, so a frame drawn in two colours
        // never passes as one look.
        if (classify(side) != first) {
            return Border::Other;
        }
    }
    return first;
}

// An entry inside a page that carries the light theme, as on the simulation page.
struct ThemedEntry {
    // The edit is a Qt child of the page, so destroying the page through the unique_ptr also
    // destroys the edit. The edit pointer is valid only while the page lives. The theme is set on
    // the page, so the edit gets its look from its parent.
    ThemedEntry() : page(std::make_unique<QWidget>()), edit(new QLineEdit(page.get())) {
        page->setStyleSheet(ui::load_theme(kShippedTheme));
        edit->setText(QStringLiteral("760"));
        edit->resize(160, 28);
    }
    std::unique_ptr<QWidget> page;
    QLineEdit* edit;
};

struct LookCase {
    bool invalid;
    bool focus;
    Border expected;
};

std::ostream& operator<<(std::ostream& out, const LookCase& c) {
    // Shows both switches and the expected border, so each parameter row can be told apart in
    // output.
    return out << "invalid=" << c.invalid << " focusLook=" << c.focus << " -> " << name(c.expected);
}

class EntryLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(EntryLookTest, LightThemeDrawsTheSwitchedLook) {
    const LookCase& c = GetParam();
    ThemedEntry entry;
    // Both switches are set before anything is drawn, then read back, before the border is
    // compared.
    ui::set_invalid_look(entry.edit, c.invalid);
    ui::set_focus_look(entry.edit, c.focus);
    EXPECT_EQ(ui::has_invalid_look(entry.edit), c.invalid);
    EXPECT_EQ(ui::has_focus_look(entry.edit), c.focus);
    EXPECT_STREQ(name(drawn_border(*entry.edit)), name(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Looks, EntryLookTest,
                         ::testing::Values(LookCase{false, false, Border::Plain},
                                           LookCase{true, false, Border::Invalid},
                                           LookCase{false, true, Border::Focus},
                                           // The invalid look wins over the focus look.
                                           LookCase{true, true, Border::Invalid}));

// Draws once before any switch, then checks that every later change is drawn again. Clearing the
// invalid look while the focus look is on must bring back the focus border, not the plain one.
TEST(EntryLook, FollowsEverySwitchAfterTheFirstDrawing) {
    ThemedEntry entry;
    EXPECT_STREQ(name(drawn_border(*entry.edit)), name(Border::Plain));
    ui::set_focus_look(entry.edit, true);
    EXPECT_STREQ(name(drawn_border(*entry.edit)), name(Border::Focus));
    ui::set_invalid_look(entry.edit, true);
    EXPECT_STREQ(name(drawn_border(*entry.edit)), name(Border::Invalid));
    ui::set_invalid_look(entry.edit, false);
    EXPECT_STREQ(name(drawn_border(*entry.edit)), name(Border::Focus));
    ui::set_focus_look(entry.edit, false);
    EXPECT_STREQ(name(drawn_border(*entry.edit)), name(Border::Plain));
}

} // namespace
