// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore page as a new user meets it: settings that work on the first click, a page that
// follows the simulator page, saves that never remove anything, a layout and a window that
// stay still, and the keyboard.
#include "figures/hover_readout.hpp"
#include "tests/runs/explore_fixture.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QFileInfo>
#include <QTableWidget>

namespace {

using explore_test::ExploreRun;
using explore_test::plain;

// Where a widget is in the window: what the mouse is aimed at.
QPoint where(const QWidget* widget) {
    return widget->mapTo(widget->window(), QPoint(0, 0));
}

// A fresh start: Hexane-Ethanol at 760 mmHg, whose azeotrope lies below the first xD.
using FirstUse = run_test::RunFixture;

TEST_F(FirstUse, TheFirstClickStepsOffStagesAndThePageSaysWhatItProposed) {
    ui::ExplorePage* page = ui::Explore_Page;
    window->show_frame(ui::PageKind::ExplorePage);
    EXPECT_EQ(page->distillate->entry()->text(), "0.63");
    EXPECT_EQ(page->feed->entry()->text(), "0.3");
    EXPECT_EQ(plain(page->status->text()),
              "Hexane-Ethanol Has a Minimum-Boiling Azeotrope at x = 0.666 (58.2602 °C) at 760 "
              "mmHg\nProposed xD 0.63 Below It; Step Off Stages When Ready.");
    // No line breaks inside a quantity and its number.
    EXPECT_TRUE(page->status->text().contains(QString("x") + QChar(0x00A0) + "=" + QChar(0x00A0) +
                                              "0.666"));
    EXPECT_TRUE(page->status->text().contains(QString("760") + QChar(0x00A0) + "mmHg"));

    // Said once: coming back to the page does not propose again.
    window->show_frame(ui::PageKind::SimulationPage);
    window->show_frame(ui::PageKind::ExplorePage);
    EXPECT_TRUE(plain(page->status->text()).startsWith("Hexane-Ethanol Has a"));

    run_test::RunFixture::click(page->step_button);
    EXPECT_TRUE(plain(page->status->text()).startsWith("Rmin = 0.054, R = 0.081\n"))
        << page->status->text().toStdString();
    EXPECT_NE(page->figure(ui::ExplorePage::kViews[0]), nullptr);
}

// Early in a launch, with a results folder of an earlier launch: Save adds its block and
// asks nothing; every earlier block stays.
TEST_F(FirstUse, SaveAddsToTheResultsFolderAndNeverRemovesAnything) {
    choose_system("Alcohol-Water", "Ethanol", "Water");
    click(ui::PlotButton); // the earlier launch's run
    ASSERT_TRUE(QFileInfo::exists(folder() + "VLE_Calculation_VLE-Results_Plot_Run1.png"));
    if (run_state.PlotWindow) {
        run_state.PlotWindow->close();
    }
    run_state.reset(); // a new launch
    questions.clear();

    window->show_frame(ui::PageKind::ExplorePage);
    ui::ExplorePage* page = ui::Explore_Page;
    click(page->step_button);
    const QString summary = plain(page->status->text());
    click(page->save_button);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(";").toStdString();
    EXPECT_EQ(plain(page->status->text()),
              summary + "\nSaved to …/VLE_Calculation_VLE-Results_McCabe-Thiele_Run1.png and "
                        "sheet McCabe-Thiele");
    EXPECT_TRUE(QFileInfo::exists(folder() + "VLE_Calculation_VLE-Results_Plot_Run1.png"));
    const xlsx::Workbook book =
        xlsx::read_workbook(results::excel_file_name(folder(), "VLE-Results"));
    ASSERT_NE(book.find("VLE_PLot"), nullptr);
    EXPECT_NE(book.find("VLE_PLot")->find(1, 1), nullptr); // the earlier run's block
    ASSERT_NE(book.find("McCabe-Thiele"), nullptr);

    // A results folder that does not exist yet is made.
    ui::var_sim_name->set("Fresh");
    click(page->save_button);
    EXPECT_TRUE(
        QFileInfo::exists(folder("Fresh") + "VLE_Calculation_Fresh_McCabe-Thiele_Run1.png"));
}

// After the system, the pressure or the unit change on the simulator page, nothing drawn for the
// old ones stays, and an entry that is no number is named, not echoed.
TEST_F(ExploreRun, FollowsTheSimulatorAndClearsWhatNoLongerMatches) {
    click(page->step_button);
    ASSERT_NE(figure(0), nullptr);
    ASSERT_TRUE(page->stage_table->isVisible());

    window->show_frame(ui::PageKind::SimulationPage);
    choose_system("Alcohol-Alcohol", "Methanol", "2-Propanol");
    window->show_frame(ui::PageKind::ExplorePage);
    EXPECT_EQ(page->heading->text(),
              "Methanol-2-Propanol at 760 mmHg; change them on the Simulator page (F1)");
    EXPECT_EQ(figure(0), nullptr);
    EXPECT_FALSE(page->stage_table->isVisible());
    EXPECT_EQ(page->status->text(), ui::ExplorePage::kIdleStatus);
    click(page->save_button);
    EXPECT_EQ(plain(page->status->text()),
              "Nothing to Save Yet!\nPlease Draw the McCabe-Thiele First.");

    // Typed but not yet repaired (the focus went to another page).
    window->show_frame(ui::PageKind::SimulationPage);
    ui::P_set->entry()->setFocus();
    ui::P_set->entry()->selectAll();
    QTest::keyClicks(ui::P_set->entry(), "76x");
    window->show_frame(ui::PageKind::ExplorePage);
    EXPECT_EQ(page->heading->text(), "Methanol-2-Propanol: the pressure on the Simulator page is "
                                     "not a valid number; change them on the Simulator page (F1)");
    page->step_button->click();
    EXPECT_EQ(plain(page->status->text()),
              "The Pressure on the Simulator Page Is Not a Valid Number!\nPlease Correct It There "
              "(F1).");
}

// A refusal and a success leave every button where it was, and the window keeps its size.
TEST_F(ExploreRun, RefusalsKeepTheLayoutAndTheWindowStill) {
    const QSize window_size = window->size();
    click(page->step_button);
    const QPoint step = where(page->step_button);
    const QPoint save = where(page->save_button);
    type_into(page->bottoms->entry(), "0.5");
    click(page->step_button);
    ASSERT_TRUE(page->status->styleSheet().contains("yellow"));
    EXPECT_EQ(where(page->step_button), step);
    EXPECT_EQ(where(page->save_button), save);
    page->set_status(QString("A Long Message ").repeated(40), "yellow");
    QApplication::processEvents();
    EXPECT_EQ(where(page->step_button), step);
    for (int view = 2; view >= 0; --view) {
        pick_view(view);
        QApplication::processEvents();
        EXPECT_EQ(window->size(), window_size) << view;
    }
}

TEST_F(ExploreRun, TabFollowsTheVisualOrderAndEnterRunsTheView) {
    page->view_select->option_menu()->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> expected{page->save_button,      page->feed->entry(),
                                   page->quality->entry(), page->distillate->entry(),
                                   page->bottoms->entry(), page->reflux_spec->option_menu(),
                                   page->reflux->entry(),  page->step_button};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next)
            << QApplication::focusWidget()->metaObject()->className();
    }

    page->distillate->entry()->setFocus();
    QTest::keyClick(page->distillate->entry(), Qt::Key_Return);
    EXPECT_NE(figure(0), nullptr);
    EXPECT_TRUE(plain(page->status->text()).startsWith("Rmin = "));
    pick_view(1);
    page->temperature->entry()->setFocus();
    QTest::keyClick(page->temperature->entry(), Qt::Key_Enter);
    EXPECT_NE(figure(1), nullptr);
}

// Where Rmin is 0 the page says so and asks for a reflux ratio; any ratio above 0 then works.
TEST_F(ExploreRun, ZeroMinimumRefluxAsksForARatio) {
    window->show_frame(ui::PageKind::SimulationPage);
    choose_system("Alkane-Alcohol", "Hexane", "Ethanol");
    window->show_frame(ui::PageKind::ExplorePage);
    type_into(page->feed->entry(), "0.3");
    type_into(page->distillate->entry(), "0.6");
    type_into(page->bottoms->entry(), "0.02");
    page->reflux_spec->set(ui::ExplorePage::kRefluxSpecs[0]);
    click(page->step_button);
    EXPECT_TRUE(plain(page->status->text()).startsWith("Rmin Is 0 Here"))
        << page->status->text().toStdString();
    page->reflux_spec->set(ui::ExplorePage::kRefluxSpecs[1]);
    type_into(page->reflux->entry(), "0.5");
    click(page->step_button);
    EXPECT_TRUE(plain(page->status->text()).startsWith("Rmin = 0.000, R = 0.500\n"))
        << page->status->text().toStdString();
}

// The figures on the page read out the point under the mouse: a stage names itself.
TEST_F(ExploreRun, StagesReadOutTheirNumbersUnderTheMouse) {
    click(page->step_button);
    QCustomPlot* plot = figure(0);
    ASSERT_NE(plot, nullptr);
    plot->replot();
    const auto steps = curve(plot, "Theoretical Stages");
    ASSERT_GT(steps.size(), 3u);
    QCPAxisRect* rect = plot->axisRect();
    const QPointF corner(rect->axis(QCPAxis::atBottom)->coordToPixel(steps[1].first),
                         rect->axis(QCPAxis::atLeft)->coordToPixel(steps[1].second));
    const QString text = figures::readout_at(plot, corner);
    EXPECT_TRUE(text.startsWith("Stage 1\nx = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nT = ")) << text.toStdString();
}

} // namespace
