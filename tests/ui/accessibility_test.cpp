// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What a screen reader gets: every entry, drop-down and button named by its label, and the
// texts drawn on the picture.
#include "tests/ui/main_window_fixture.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/dropdown.hpp"
#include "ui/filename_input.hpp"
#include "ui/number_input.hpp"
#include "ui/run_button.hpp"
#include "ui/simulation_page.hpp"

#include <QAccessible>
#include <QAccessibleInterface>
#include <vector>

namespace {

using app_test::MainWindowTest;

// Asks Qt's accessibility framework for the widget's interface and returns its Name text; without
// an interface it returns a marker text, so the comparison fails with a readable value instead of
// dereferencing a null pointer.
QString accessible_name(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// Same lookup as accessible_name but for the Description text, which the canvas uses for the texts
// drawn on it.
QString accessible_description(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Description)
                           : QStringLiteral("(no interface)");
}

// Each drop-down is checked through its option-menu button and each entry through its line edit,
// since those are the widgets that take the focus; the initial composition's name carries the
// second component, here "(Ethanol)".
TEST_F(MainWindowTest, EveryControlIsNamedByItsLabel) {
    const std::vector<std::pair<QWidget*, QString>> cases = {
        {ui::sys_type_select->option_menu(), "Type of Binary System"},
        {ui::comp1_select->option_menu(), "Alkane"},
        {ui::comp2_select->option_menu(), "Alcohol"},
        {ui::P_set->entry(), "System Pressure"},
        {ui::PUnit_set->option_menu(), "Unit"},
        {ui::var_sim_name->fileEntry(), "Enter Filename for Results"},
        {ui::Cin_slide->entry(), "Initial Comp. (Ethanol)"},
        {ui::CinUnit_set->option_menu(), "Composition Type"},
        {ui::PointEstButton, "Estimate VLE Point"},
        {ui::DataPoints_slide->entry(), "Number of Data Points (5-100)"},
        {ui::PlotButton, "Generate VLE Plots"},
    };
    for (const auto& [widget, name] : cases) {
        EXPECT_EQ(accessible_name(widget), name);
    }
}

// The ASSERT stops the test if the pick fails, since the checks below would otherwise compare
// against the old labels.
TEST_F(MainWindowTest, NamesFollowTheLabelsWhenTheSystemTypeChanges) {
    ASSERT_TRUE(app_test::pick(ui::sys_type_select, "Alcohol-Water"));
    EXPECT_EQ(accessible_name(ui::comp1_select->option_menu()), "Alcohol");
    EXPECT_EQ(accessible_name(ui::comp2_select->option_menu()), "Water");
    EXPECT_EQ(accessible_name(ui::Cin_slide->entry()), "Initial Comp. (Water)");
    // The value shown on a button is not its name.
    EXPECT_EQ(ui::comp1_select->option_menu()->text(), "Ethanol");
}

// The canvas has a fixed name and an empty description until texts are drawn on it.
TEST_F(MainWindowTest, CanvasDescribesTheTextsOnThePicture) {
    EXPECT_EQ(accessible_name(ui::D_canvas), "Equilibrium still");
    EXPECT_EQ(accessible_description(ui::D_canvas), "");
    const QFont font("Arial", 10);
    ui::D_canvas->create_text(50, 40, "Blue: Input", Qt::blue, font, "Inp");
    ui::D_canvas->create_text(200, 140, "Boil. Point: 78.3 °C", Qt::magenta, font, "Tb");
    ui::D_canvas->create_text(60, 55, "Purple: Output", Qt::magenta, font, "Outp");
    // The description joins the texts with newlines in the order they were created, not by
    // position: "Purple: Output" sits highest on the picture yet comes last.
    EXPECT_EQ(accessible_description(ui::D_canvas),
              "Blue: Input\nBoil. Point: 78.3 °C\nPurple: Output");
    // delete_tags removes the texts carrying the given tags; the ones left keep their order.
    ui::D_canvas->delete_tags({"Tb"});
    EXPECT_EQ(accessible_description(ui::D_canvas), "Blue: Input\nPurple: Output");
    // Several tags can be removed in one call; once every text is gone the description is empty
    // again.
    ui::D_canvas->delete_tags({"Inp", "Outp"});
    EXPECT_EQ(accessible_description(ui::D_canvas), "");
}

} // namespace
