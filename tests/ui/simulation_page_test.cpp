// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "tests/ui/main_window_fixture.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/dropdown.hpp"
#include "ui/filename_input.hpp"
#include "ui/number_input.hpp"
#include "ui/run_button.hpp"
#include "ui/scaling.hpp"
#include "ui/simulation_page.hpp"

#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <functional>
#include <vector>

namespace {

using app_test::enter;
using app_test::MainWindowTest;
using app_test::pick;
using app_test::type_into;

using SimulationPageTest = MainWindowTest;

// Widths are given in characters; the widget decides what a character measures. A widget of
// the same kind and width built beside the one on the page must come out as wide.
int dropdown_width(const ui::Dropdown* on_page, int characters) {
    // The probe has the same parent as the dropdown on the page, so it takes the same font and
    // style. Polishing applies that style before the width is read.
    const ui::Dropdown probe(on_page->parentWidget(), {"x"}, QStringLiteral("x"), characters);
    probe.option_menu()->ensurePolished();
    return probe.option_menu()->width();
}

int entry_width(const QLineEdit* on_page, int characters) {
    // The probe is parented two levels above the line edit on the page, so it takes its font and
    // style from there.
    const ui::NumberInput probe(on_page->parentWidget()->parentWidget(), 0, 1, 0, "x", characters);
    probe.entry()->ensurePolished();
    return probe.entry()->width();
}

int button_minimum_width(const QPushButton* on_page, int characters) {
    // The probe carries the same text and parent as the button on the page, so only the character
    // count decides its width.
    const ui::RunButton probe(on_page->text(), characters, on_page->parentWidget());
    probe.ensurePolished();
    return probe.minimumWidth();
}

// The colour the widget paints at a point, as it shows on screen.
QColor colour_at(QWidget* widget, QPoint point) {
    // grab renders the widget as it is painted, so backgrounds set by style sheets count as well.
    return widget->grab().toImage().pixelColor(point);
}

// Everything the settings show, for checking that nothing else changed.
struct Settings {
    QString pressure, unit, name, composition, composition_type, points;
    bool operator==(const Settings&) const = default;
};

// Fills the fields in declaration order: pressure, unit, name, composition, composition type,
// points.
Settings current_settings() {
    return {ui::P_set->entry_value(),     ui::PUnit_set->get(),
            ui::var_sim_name->filename(), ui::Cin_slide->entry_value(),
            ui::CinUnit_set->get(),       ui::DataPoints_slide->entry_value()};
}

void PrintTo(const Settings& s, std::ostream* out) {
    *out << '{' << s.pressure.toStdString() << ", " << s.unit.toStdString() << ", "
         << s.name.toStdString() << ", " << s.composition.toStdString() << ", "
         << s.composition_type.toStdString() << ", " << s.points.toStdString() << '}';
}

TEST_F(SimulationPageTest, StartsWithTheDefaultSettings) {
    EXPECT_EQ(ui::sys_type_select->get(), "Alkane-Alcohol");
    EXPECT_EQ(ui::comp1_select->get(), "Hexane");
    EXPECT_EQ(ui::comp2_select->get(), "Ethanol");
    EXPECT_EQ(ui::Cin_slide->label()->text(), "Initial Comp. (Ethanol)");
    // These defaults are what the other tests change and then compare against.
    EXPECT_EQ(current_settings(),
              (Settings{"760", "mmHg", "VLE-Results", "0.5", "volume fraction", "50"}));
    // What the option buttons show, not only what they hold.
    EXPECT_EQ(ui::sys_type_select->option_menu()->text(), "Alkane-Alcohol");
    // Checks that each option button's text matches the value the dropdown holds.
    EXPECT_EQ(ui::comp2_select->option_menu()->text(), "Ethanol");
    EXPECT_EQ(ui::P_set->entry()->text(), "760");
}

TEST_F(SimulationPageTest, StatusLabelStartsOnWhite) {
    EXPECT_EQ(ui::Info_Label->text(), "Run #1  Runtime: 0s");
    // Pixel (0, 0) lies inside the label, so it shows the label's own background.
    EXPECT_EQ(colour_at(ui::Info_Label, {0, 0}), QColor(Qt::white));
    // The same label turns yellow when told to, so the check above sees its own background.
    ui::set_status(QStringLiteral("Saving failed"), QStringLiteral("yellow"));
    EXPECT_EQ(colour_at(ui::Info_Label, {0, 0}), QColor(Qt::yellow));
    EXPECT_EQ(ui::Info_Label->text(), "Saving failed");
}

// The runs' warnings take two lines; the status row already has room for them, so nothing
// below it moves. Longer messages may grow it.
TEST_F(SimulationPageTest, TwoLineStatusDoesNotMoveThePage) {
    QWidget* page = window->frames.at(ui::PageKind::SimulationPage);
    // Each call waits 20 ms so the layouts can settle, then returns where the canvas and the VLE
    // frame sit on the page.
    const auto layout_now = [&] {
        QTest::qWait(20); // the layouts of the label's holder and of the page, in turn
        return std::pair{ui::D_canvas->mapTo(page, QPoint(0, 0)),
                         ui::VLE_Frame->mapTo(page, QPoint(0, 0))};
    };
    const auto one_line = layout_now();
    ui::set_status(QStringLiteral("Folder Already Exists!\n Please Re-enter Simulation File Name!"),
                   QStringLiteral("yellow"));
    // A two-line message must not move either widget.
    EXPECT_EQ(layout_now(), one_line);
    ui::set_status(QStringLiteral("one\ntwo\nthree"), QStringLiteral("yellow"));
    // Three lines must move them, which shows layout_now can see a move at all.
    EXPECT_NE(layout_now(), one_line) << "the check above would see a move";
}

TEST_F(SimulationPageTest, DropdownsHaveTheirLabelsOptionsAndWidths) {
    struct Case {
        ui::Dropdown* dropdown;
        QString label;
        QStringList items;
        int width;
    };
    // Widths are counted in characters: 20 for the system type, 12 for the components and the
    // unit, and 14 for the composition type.
    const std::vector<Case> cases = {
        {ui::sys_type_select,
         "Type of Binary System",
         {"Alkane-Alcohol", "Alcohol-Water", "Ketone-Alcohol", "Alcohol-Alcohol", "Alcohol-Ester"},
         20},
        {ui::comp1_select, "Alkane", {"Hexane", "Cyclohexane", "Heptane", "Isooctane"}, 12},
        {ui::comp2_select, "Alcohol", {"Ethanol", "1-Propanol", "2-Propanol"}, 12},
        {ui::PUnit_set, "Unit", {"mmHg", "bar", "mbar", "kPa", "atm", "psi"}, 12},
        {ui::CinUnit_set,
         "Composition Type",
         {"volume fraction", "mass fraction", "mole fraction"},
         14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        ASSERT_NE(c.dropdown->label(), nullptr);
        EXPECT_EQ(c.dropdown->label()->text(), c.label);
        EXPECT_EQ(c.dropdown->items(), c.items);
        // Each dropdown starts on its first item.
        EXPECT_EQ(c.dropdown->get(), c.items.front());
        EXPECT_EQ(c.dropdown->option_menu()->width(), dropdown_width(c.dropdown, c.width));
    }
}

TEST_F(SimulationPageTest, EntriesHaveTheirLabelsRangesAndWidths) {
    struct Case {
        ui::NumberInput* input;
        QString label;
        double minimum, maximum;
    };
    // Pressure runs from 0 to 10000000, composition from 0 to 1 and data points from 5 to 100.
    const std::vector<Case> cases = {
        {ui::P_set, "System Pressure", 0, 10000000},
        {ui::Cin_slide, "Initial Comp. (Ethanol)", 0, 1},
        {ui::DataPoints_slide, "Number of Data Points (5-100)", 5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(c.input->label()->text(), c.label);
        EXPECT_EQ(c.input->minimum(), c.minimum);
        EXPECT_EQ(c.input->maximum(), c.maximum);
        // All three number entries are 27 characters wide, the same as the filename entry below.
        EXPECT_EQ(c.input->entry()->width(), entry_width(c.input->entry(), 27));
    }
    EXPECT_EQ(ui::var_sim_name->label()->text(), "Enter Filename for Results");
    // The filename entry accepts at most 25 characters.
    EXPECT_EQ(ui::var_sim_name->character_limit(), 25);
    EXPECT_EQ(ui::var_sim_name->fileEntry()->width(),
              entry_width(ui::var_sim_name->fileEntry(), 27));
}

TEST_F(SimulationPageTest, GroupsAndButtonsCarryTheirTexts) {
    EXPECT_EQ(ui::System_Frame->title(), "VLE Settings");
    EXPECT_EQ(ui::Point_Estimation_Settings_Frame->title(), "VLE Point Estimation");
    EXPECT_EQ(ui::Plot_Settings_Frame->title(), "VLE Plots");
    EXPECT_EQ(ui::PointEstButton->text(), "Estimate VLE Point");
    EXPECT_EQ(ui::PlotButton->text(), "Generate VLE Plots");
    // The casts let both button handles share one initializer list.
    for (QPushButton* button : {static_cast<QPushButton*>(ui::PointEstButton),
                                static_cast<QPushButton*>(ui::PlotButton)}) {
        EXPECT_EQ(button->minimumWidth(), button_minimum_width(button, 22))
            << button->text().toStdString();
    }
    // The controls sit in the group their handle names.
    EXPECT_TRUE(ui::System_Frame->isAncestorOf(ui::P_set));
    EXPECT_TRUE(ui::Point_Estimation_Settings_Frame->isAncestorOf(ui::PointEstButton));
    EXPECT_TRUE(ui::Plot_Settings_Frame->isAncestorOf(ui::PlotButton));
    EXPECT_TRUE(ui::VLE_Frame->isAncestorOf(ui::System_Frame));
}

TEST_F(SimulationPageTest, SystemTypeSetsComponentChoicesAndLabels) {
    struct Case {
        QString type;
        QString first_label;
        QStringList firsts;
        QString second_label;
        QStringList seconds;
        QString composition_label;
    };
    // Each type sets both component lists, their labels and the composition label. The second
    // component's name decides that label, for example "Initial Comp. (Water)".
    const std::vector<Case> cases = {
        {"Alcohol-Water",
         "Alcohol",
         {"Ethanol", "1-Propanol", "2-Propanol"},
         "Water",
         {"Water"},
         "Initial Comp. (Water)"},
        {"Ketone-Alcohol",
         "Ketone",
         {"Acetone"},
         "Alcohol",
         {"Methanol"},
         "Initial Comp. (Methanol)"},
        {"Alcohol-Alcohol",
         "Alcohol",
         {"Methanol"},
         "Alcohol",
         {"2-Propanol"},
         "Initial Comp. (2-Propanol)"},
        {"Alcohol-Ester",
         "Alcohol",
         {"Methanol"},
         "Ester",
         {"Ethyl Acetate"},
         "Initial Comp. (Ethyl Acetate)"},
        // Last, after the others have replaced everything it shows.
        {"Alkane-Alcohol",
         "Alkane",
         {"Hexane", "Cyclohexane", "Heptane", "Isooctane"},
         "Alcohol",
         {"Ethanol", "1-Propanol", "2-Propanol"},
         "Initial Comp. (Ethanol)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        // Called directly on the page, without going through the menu.
        ui::SimulationPage::Change_System_Type(c.type);
        EXPECT_EQ(ui::comp1_select->label()->text(), c.first_label);
        EXPECT_EQ(ui::comp1_select->items(), c.firsts);
        EXPECT_EQ(ui::comp1_select->get(), c.firsts.front());
        // The first component's button must show its new first item.
        EXPECT_EQ(ui::comp1_select->option_menu()->text(), c.firsts.front());
        EXPECT_EQ(ui::comp2_select->label()->text(), c.second_label);
        EXPECT_EQ(ui::comp2_select->items(), c.seconds);
        EXPECT_EQ(ui::comp2_select->get(), c.seconds.front());
        EXPECT_EQ(ui::Cin_slide->label()->text(), c.composition_label);
    }
}

TEST_F(SimulationPageTest, ChangingTheSystemTypeKeepsTheOtherSettings) {
    enter(ui::P_set->entry(), QStringLiteral("2.5"));
    ASSERT_TRUE(pick(ui::PUnit_set, QStringLiteral("bar")));
    enter(ui::var_sim_name->fileEntry(), QStringLiteral("Run_A"));
    enter(ui::Cin_slide->entry(), QStringLiteral("0.3"));
    ASSERT_TRUE(pick(ui::CinUnit_set, QStringLiteral("mole fraction")));
    enter(ui::DataPoints_slide->entry(), QStringLiteral("20"));
    const Settings typed{"2.5", "bar", "Run_A", "0.3", "mole fraction", "20"};
    ASSERT_EQ(current_settings(), typed);

    // The loop includes the type already shown. Each pick must leave all six settings exactly as
    // they were entered.
    for (const QString& type : ui::sys_type_select->items()) {
        ASSERT_TRUE(pick(ui::sys_type_select, type));
        EXPECT_EQ(current_settings(), typed) << type.toStdString();
    }
}

TEST_F(SimulationPageTest, ChoosingTheShownTypeAgainResetsBothComponents) {
    ASSERT_TRUE(pick(ui::comp1_select, QStringLiteral("Heptane")));
    ASSERT_TRUE(pick(ui::comp2_select, QStringLiteral("2-Propanol")));
    ASSERT_EQ(ui::comp1_select->get(), "Heptane");

    // Picking the type that is already shown still refills both lists and goes back to their first
    // items.
    ASSERT_TRUE(pick(ui::sys_type_select, QStringLiteral("Alkane-Alcohol")));
    EXPECT_EQ(ui::comp1_select->get(), "Hexane");
    EXPECT_EQ(ui::comp2_select->get(), "Ethanol");
    EXPECT_EQ(ui::comp1_select->items().size(), 4);
    EXPECT_EQ(ui::comp2_select->items().size(), 3);
}

TEST_F(SimulationPageTest, ChoosingAnotherSecondComponentKeepsTheCompositionLabel) {
    ASSERT_TRUE(pick(ui::comp2_select, QStringLiteral("2-Propanol")));
    EXPECT_EQ(ui::comp2_select->get(), "2-Propanol");
    // The composition label follows the system type, not the second component that was chosen.
    EXPECT_EQ(ui::Cin_slide->label()->text(), "Initial Comp. (Ethanol)");
    EXPECT_EQ(ui::comp1_select->get(), "Hexane");
}

TEST_F(SimulationPageTest, SystemTypeMenuChangesTheComponentsByMouseAndByKeyboard) {
    ASSERT_TRUE(pick(ui::sys_type_select, QStringLiteral("Alcohol-Ester")));
    EXPECT_EQ(ui::sys_type_select->get(), "Alcohol-Ester");
    EXPECT_EQ(ui::comp1_select->get(), "Methanol");
    EXPECT_EQ(ui::comp2_select->get(), "Ethyl Acetate");
    EXPECT_EQ(ui::comp2_select->label()->text(), "Ester");
    EXPECT_EQ(ui::Cin_slide->label()->text(), "Initial Comp. (Ethyl Acetate)");

    // Return opens the menu on the current item; Up moves to "Alcohol-Alcohol".
    QPushButton* button = ui::sys_type_select->option_menu();
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    ASSERT_TRUE(ui::sys_type_select->menu()->isVisible());
    QTest::keyClick(ui::sys_type_select->menu(), Qt::Key_Up);
    // Choosing by keyboard must update the components and labels in the same way the mouse pick
    // did above.
    QTest::keyClick(ui::sys_type_select->menu(), Qt::Key_Return);
    EXPECT_EQ(ui::sys_type_select->get(), "Alcohol-Alcohol");
    EXPECT_EQ(ui::comp2_select->get(), "2-Propanol");
    EXPECT_EQ(ui::comp1_select->label()->text(), "Alcohol");
    EXPECT_EQ(ui::Cin_slide->label()->text(), "Initial Comp. (2-Propanol)");
}

// Restores the picture factor that a test changed.
struct PictureScale {
    // Saves the global factor and sets the new one; the destructor puts it back. Copying is
    // deleted, so the restore runs only once.
    explicit PictureScale(double f) : saved(ui::picture_scaling_factor) {
        ui::picture_scaling_factor = f;
    }
    ~PictureScale() { ui::picture_scaling_factor = saved; }
    PictureScale(const PictureScale&) = delete;
    PictureScale& operator=(const PictureScale&) = delete;
    double saved;
};

TEST_F(SimulationPageTest, CanvasAndPictureFollowThePictureScale) {
    struct Case {
        double f;
        QSize canvas;
        QSize picture;
    };
    // Sizes round to the nearest pixel. At 2560 / 1920 = 1.333…, the canvas 550 by 640 gives 733.3
    // and 853.3, so 733 by 853; the picture 492 by 650 gives 656 by 866.7, so 656 by 867.
    const std::vector<Case> cases = {
        {1.0, {550, 640}, {492, 650}},
        {1.5, {825, 960}, {738, 975}},
        {2560.0 / 1920.0, {733, 853}, {656, 867}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        // The window is removed before the factor is set, so the window that open() builds reads
        // the new factor.
        window.reset();
        const PictureScale scale(c.f);
        ASSERT_TRUE(open());
        EXPECT_EQ(ui::D_canvas->size(), c.canvas);
        EXPECT_EQ(ui::D_canvas->sceneRect(), QRectF(QPointF(0, 0), QSizeF(c.canvas)));
        // Exactly one item carries the "diagram" tag, and it must be a pixmap item.
        const QList<QGraphicsItem*> pictures = ui::D_canvas->items_with_tag("diagram");
        ASSERT_EQ(pictures.size(), 1);
        const auto* picture = qgraphicsitem_cast<QGraphicsPixmapItem*>(pictures.front());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixmap().size(), c.picture);
    }
}

TEST_F(SimulationPageTest, PictureIsTheCanvasOnlyItemTaggedDiagramAtTheOrigin) {
    const QList<QGraphicsItem*> items = ui::D_canvas->scene()->items();
    // The scene must hold the picture and nothing else.
    ASSERT_EQ(items.size(), 1);
    QGraphicsItem* picture = items.front();
    EXPECT_EQ(ui::DiagramCanvas::tag_of(picture), "diagram");
    EXPECT_EQ(picture->pos(), QPointF(0, 0));
    EXPECT_EQ(picture->sceneBoundingRect().topLeft(), QPointF(0, 0));
    // Scene point (0, 0) is the canvas's top-left pixel: nothing scrolls the picture.
    EXPECT_EQ(ui::D_canvas->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
    // The band right of the picture shows the canvas's white background.
    EXPECT_EQ(colour_at(ui::D_canvas, {520, 300}), QColor(Qt::white));
}

struct RunButtonCase {
    const char* name;
    std::function<QPushButton*()> button;
};

// The two run buttons, looked up when each case runs.
const std::vector<RunButtonCase> kRunButtons = {
    {"Estimate VLE Point", [] { return ui::PointEstButton; }},
    {"Generate VLE Plots", [] { return ui::PlotButton; }},
};

TEST_F(SimulationPageTest, ReturnOnARunButtonClicksItOnce) {
    for (const RunButtonCase& c : kRunButtons) {
        SCOPED_TRACE(c.name);
        QPushButton* button = c.button();
        // Counts the clicks, so a Return that clicked twice or not at all would fail.
        QSignalSpy clicked(button, &QPushButton::clicked);
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        QTest::keyClick(button, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST_F(SimulationPageTest, PressingARunButtonRepairsTheEntryBeingEditedBeforeTheClick) {
    struct Case {
        const char* name;
        QPushButton* button;
        QLineEdit* entry;
        QString typed;
        QString repaired;
    };
    // Each case leaves an entry holding a rejected value. "7" is repaired to the maximum "1", "3"
    // to the minimum "5", and the other two go back to their defaults.
    const std::vector<Case> cases = {
        {"pressure", ui::PlotButton, ui::P_set->entry(), "abc", "760"},
        {"composition", ui::PointEstButton, ui::Cin_slide->entry(), "7", "1"},
        {"points", ui::PlotButton, ui::DataPoints_slide->entry(), "3", "5"},
        {"name", ui::PointEstButton, ui::var_sim_name->fileEntry(), "bad name", "VLE-Results"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type_into(c.entry, c.typed);
        ASSERT_TRUE(c.entry->hasFocus());
        ASSERT_EQ(c.entry->text(), c.typed);

        std::vector<QString> seen_by_click;
        // Records the entry's text at the moment of each click. It is disconnected after each
        // case, so later cases do not add to it.
        const QMetaObject::Connection connection = QObject::connect(
            c.button, &QPushButton::clicked, [&] { seen_by_click.push_back(c.entry->text()); });

        // The press takes the focus from the entry, but only the release may click.
        QTest::mousePress(c.button, Qt::LeftButton);
        EXPECT_TRUE(c.button->hasFocus());
        EXPECT_TRUE(seen_by_click.empty()) << "a press alone must not run anything";
        QTest::mouseRelease(c.button, Qt::LeftButton);
        QApplication::processEvents();
        QObject::disconnect(connection);

        // Exactly one click happened, and it already saw the repaired text.
        EXPECT_EQ(seen_by_click, std::vector<QString>{c.repaired});
    }
}

// Tab goes through the settings in the order they are seen, top to bottom and left to right,
// and round again; the picture is no stop (it could show no focus).
TEST_F(SimulationPageTest, TabFollowsTheVisualOrder) {
    // With no focus, the canvas is skipped by Tab.
    EXPECT_EQ(ui::D_canvas->focusPolicy(), Qt::NoFocus);
    // The list ends with the first stop again, to check that Tab wraps around.
    const QList<QWidget*> order{ui::sys_type_select->option_menu(),
                                ui::comp1_select->option_menu(),
                                ui::comp2_select->option_menu(),
                                ui::P_set->entry(),
                                ui::PUnit_set->option_menu(),
                                ui::var_sim_name->fileEntry(),
                                ui::Cin_slide->entry(),
                                ui::CinUnit_set->option_menu(),
                                ui::PointEstButton,
                                ui::DataPoints_slide->entry(),
                                ui::PlotButton,
                                ui::sys_type_select->option_menu()};
    // The window must be active for key presses to move the focus.
    ASSERT_TRUE(app_test::activate(window.get()));
    order.front()->setFocus(Qt::TabFocusReason);
    // Starting from the first stop, each Tab must land on the next widget in the list.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Backtab from the wrapped first stop goes back to the last stop, PlotButton.
    EXPECT_EQ(QApplication::focusWidget(), ui::PlotButton);
}

} // namespace
