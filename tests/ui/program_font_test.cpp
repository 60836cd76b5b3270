// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/program_font.hpp"
#include "ui/scaling.hpp"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFont, TheControlsAndMenusAreDrawnInTheProgramsOwnFamily) {
    const QFont before = QApplication::font();
    const QFont menu_before = QApplication::font("QMenu");
    ui::apply_ui_scale();
    // Another family here means the font is not installed and the system substituted its own.
    const QString controls = QFontInfo(QApplication::font()).family();
    const QString menus = QFontInfo(QApplication::font("QMenu")).family();
    QApplication::setFont(before);
    QApplication::setFont(menu_before, "QMenu");
    EXPECT_EQ(controls, ui::kProgramFontFamily);
    EXPECT_EQ(menus, ui::kProgramFontFamily);
}

} // namespace
