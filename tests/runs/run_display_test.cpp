// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What the runs show, as the desktop and a screen reader see it: the point overlay's texts in
// the canvas's description, and the diagram window tied to the main window.
#include "run_fixture.hpp"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QGraphicsSimpleTextItem>
#include <QWindow>
#include <algorithm>

using run_test::RunFixture;

namespace {

QString canvas_description() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ui::D_canvas);
    return face != nullptr ? face->text(QAccessible::Description) : QString();
}

QStringList overlay_texts() {
    QStringList texts;
    for (const QString& tag : runs::kOverlayTags) {
        for (QGraphicsItem* item : ui::D_canvas->items_with_tag(tag)) {
            texts.append(static_cast<QGraphicsSimpleTextItem*>(item)->text());
        }
    }
    return texts;
}

} // namespace

TEST_F(RunFixture, PointRunTextsAreReadableBySoftware) {
    click(ui::PointEstButton);
    const QStringList described = canvas_description().split('\n');
    ASSERT_EQ(described.size(), 12) << canvas_description().toStdString();
    // In the order they were drawn: the legend first, then inputs and results.
    EXPECT_EQ(described[0], "Blue: Input");
    EXPECT_EQ(described[1], "Purple: Output");
    EXPECT_TRUE(described[2].startsWith("Boil. Point: ")) << described[2].toStdString();
    QStringList shown = overlay_texts();
    QStringList sorted = described;
    shown.sort();
    sorted.sort();
    EXPECT_EQ(sorted, shown);

    // A diagram run removes the overlay, and with it the description.
    click(ui::PlotButton);
    EXPECT_EQ(canvas_description(), "");
}

TEST_F(RunFixture, DiagramWindowIsATransientOfTheMainWindow) {
    click(ui::PlotButton);
    ASSERT_TRUE(run_state.PlotWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(run_state.PlotWindow));
    ASSERT_NE(run_state.PlotWindow->windowHandle(), nullptr);
    EXPECT_EQ(run_state.PlotWindow->windowHandle()->transientParent(), window->windowHandle());
}
