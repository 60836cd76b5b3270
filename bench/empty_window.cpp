// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The floor for the start-up benchmark: an empty Qt Widgets window of Brevant's size, shown and
// painted once, with nothing of Brevant's own.
#include "ui/first_paint_exit.hpp"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Empty");
    window.resize(1136, 706);
    ui::exit_after_first_paint_if_asked(window);
    window.show();
    return app.exec();
}
