// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Entry point of the widget tests: one QApplication for the whole test program.
#include "ui/program_font.hpp"

#include <QApplication>
#include <QStandardPaths>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Widget tests never need a screen; test discovery at build time has none either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Widgets are measured in the font the program draws with, not the machine's default.
    QApplication::setFont(ui::in_program_family(QApplication::font()));
    std::setlocale(LC_NUMERIC, "C");
    // Caches and settings of the tests stay out of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
