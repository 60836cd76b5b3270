// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/results_workbook.hpp"
#include "tests/runs/explore_fixture.hpp"
#include "thermo/azeotrope_sweep.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/numbers.hpp"
#include "ui/explore_page.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QImageReader>
#include <QMenuBar>
#include <QTableWidget>
#include <algorithm>
#include <qcustomplot.h>

namespace {

using explore_test::ExploreRun;
using explore_test::plain;

TEST_F(ExploreRun, F3AndTheMenuRaiseThePageWhichKeepsItsEntries) {
    const QList<QAction*> cascades = window->menuBar()->actions();
    ASSERT_EQ(cascades.size(), 6); // "File", then the five pages
    EXPECT_EQ(cascades[0]->text(), "File");
    EXPECT_EQ(cascades[3]->text(), "Explore");
    ASSERT_EQ(cascades[3]->menu()->actions().size(), 1);
    EXPECT_EQ(cascades[3]->menu()->actions().front()->text(), "Explore");

    window->show_frame(ui::PageKind::SimulationPage);
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_F3);
    EXPECT_EQ(window->centralWidget()->findChild<QStackedWidget*>()->currentWidget(), page);
    EXPECT_EQ(page->heading->text(),
              "Ethanol-Water at 760 mmHg; change them on the Simulator page (F1)");
    EXPECT_EQ(page->feed->label()->text(), "Feed zF (Ethanol)");

    type_into(page->feed->entry(), "0.15");
    QTest::keyClick(window.get(), Qt::Key_F1);
    window->show_frame(ui::PageKind::SimulationPage);
    cascades[3]->menu()->actions().front()->trigger();
    EXPECT_EQ(window->centralWidget()->findChild<QStackedWidget*>()->currentWidget(), page);
    EXPECT_EQ(page->feed->entry()->text(), "0.15");

    // Half-typed text and its message survive a trip to the other pages, and the focus comes
    // back to the entry: no repair runs because of the switch.
    page->bottoms->entry()->setFocus();
    QTest::keyClicks(page->bottoms->entry(), "abc");
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::LabelledEntry::pending_checks() == 0; }));
    const QString message = page->bottoms->error_text_var();
    ASSERT_EQ(message, "Invalid Number");
    for (const Qt::Key away : {Qt::Key_F1, Qt::Key_F2}) {
        QTest::keyClick(QApplication::focusWidget(), away);
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        ASSERT_TRUE(QTest::qWaitFor([] { return ui::LabelledEntry::pending_checks() == 0; }));
        EXPECT_TRUE(page->bottoms->entry()->text().endsWith("abc"));
        EXPECT_EQ(page->bottoms->error_text_var(), message);
        EXPECT_EQ(QApplication::focusWidget(), page->bottoms->entry());
    }
}

// The student's column: the figure's steps and the table hold the computed stages, the status
// line the numbers; Save writes the image and a block in its own sheet, the runs untouched.
TEST_F(ExploreRun, StepsOffStagesAndSavesThemBesideTheRuns) {
    type_into(page->feed->entry(), "0.1");
    type_into(page->bottoms->entry(), "0.01");
    click(page->step_button);
    const thermo::ColumnResult expected = thermo::step_off_stages(
        "Ethanol-Water", 760, {0.1, 1, 0.8, 0.01, thermo::RefluxSetting::MultipleOfMinimum, 1.5});
    ASSERT_EQ(expected.refusal, thermo::ColumnRefusal::None);
    const QString summary = "Rmin = 1.029, R = 1.543\n15 theoretical stages (14.19 fractional), "
                            "feed stage 12; the reboiler is stage 15";
    EXPECT_EQ(plain(page->status->text()), summary);
    QCustomPlot* plot = figure(0);
    ASSERT_NE(plot, nullptr);
    const auto steps = curve(plot, "Theoretical Stages");
    ASSERT_EQ(steps.size(), 1 + 2 * expected.stages.size());
    for (std::size_t i = 0; i < expected.stages.size(); ++i) {
        EXPECT_DOUBLE_EQ(steps[1 + 2 * i].first, expected.stages[i].x);
        EXPECT_DOUBLE_EQ(steps[1 + 2 * i].second, expected.stages[i].y);
    }
    // Fixed decimals (x and y 4, T 2), the feed stage and the reboiler named and in bold.
    EXPECT_EQ(page->stage_table->rowCount(), 15);
    EXPECT_EQ(page->stage_table->item(14, 1)->text(), "0.0011");
    EXPECT_EQ(page->stage_table->item(0, 2)->text(), "0.8000");
    EXPECT_EQ(page->stage_table->item(0, 3)->text(), "78.43");
    EXPECT_EQ(page->stage_table->item(11, 0)->text(), "12 (Feed)");
    EXPECT_EQ(page->stage_table->item(14, 0)->text(), "15 (Reboiler)");
    EXPECT_TRUE(page->stage_table->item(11, 1)->font().bold());
    EXPECT_FALSE(page->stage_table->item(10, 1)->font().bold());
    EXPECT_EQ(curve(plot, "Feed Stage").size(), 1u);
    EXPECT_DOUBLE_EQ(curve(plot, "Feed Stage")[0].first, expected.stages[11].x);
    EXPECT_DOUBLE_EQ(curve(plot, "Reboiler")[0].first, expected.stages[14].x);

    click(page->save_button);
    EXPECT_EQ(plain(page->status->text()),
              summary + "\nSaved to …/VLE_Calculation_VLE-Results_McCabe-Thiele_Run1.png and "
                        "sheet McCabe-Thiele");
    const QString saved = folder() + "VLE_Calculation_VLE-Results_McCabe-Thiele_Run1.png";
    QImageReader image(saved);
    EXPECT_EQ(image.size(), QSize(2100, 1950));
    const xlsx::Workbook book =
        xlsx::read_workbook(results::excel_file_name(folder(), "VLE-Results"));
    ASSERT_EQ(book.sheets.size(), 3u);
    EXPECT_EQ(book.sheets[2].name, "McCabe-Thiele");
    EXPECT_EQ(book.sheets[2].find(1, 1)->number, 1);
    EXPECT_EQ(book.sheets[2].find(13, 1)->number, 1.5433);
    EXPECT_EQ(run_state.runcounter, 0);
    // A second save goes into the next block; a diagram run afterwards asks nothing and keeps it.
    click(page->save_button);
    EXPECT_TRUE(
        plain(page->status->text()).endsWith("_McCabe-Thiele_Run2.png and sheet McCabe-Thiele"));
    click(ui::PlotButton);
    EXPECT_TRUE(questions.isEmpty());
    const xlsx::Workbook after =
        xlsx::read_workbook(results::excel_file_name(folder(), "VLE-Results"));
    EXPECT_NE(after.find("McCabe-Thiele")->find(1, 9), nullptr);
    EXPECT_NE(after.find("VLE_PLot")->find(0, 1), nullptr);
}

// An Explore save adds to an earlier launch's folder without asking; the first run of the
// simulator afterwards must still ask, or its block 1 would land on that launch's block 1.
TEST_F(ExploreRun, AFirstRunStillAsksAboutAFolderOfAnEarlierLaunchAfterAnExploreSave) {
    click(ui::PlotButton);
    ASSERT_EQ(run_state.runcounter, 1);
    run_state.PlotWindow->close();
    run_state.reset(); // a new launch of the program
    type_into(page->feed->entry(), "0.1");
    type_into(page->bottoms->entry(), "0.01");
    click(page->step_button);
    click(page->save_button);
    ASSERT_TRUE(plain(page->status->text()).contains("Saved to"));
    EXPECT_TRUE(questions.isEmpty());
    answer_yes = false;
    click(ui::PlotButton);
    EXPECT_EQ(questions, QStringList{"Warning|Folder Already Exists, Overwrite?"});
    EXPECT_EQ(run_state.runcounter, 0);
}

TEST_F(ExploreRun, RefusalsClearTheFigureAndSayWhy) {
    click(page->step_button);
    ASSERT_NE(figure(0), nullptr);
    type_into(page->bottoms->entry(), "0.5");
    click(page->step_button);
    EXPECT_EQ(figure(0), nullptr);
    EXPECT_EQ(plain(page->status->text()),
              "Bottoms 0.500, Feed 0.300 and Distillate 0.800 Are Out of Order!\nPlease Enter xB < "
              "zF < xD.");
    EXPECT_TRUE(page->status->styleSheet().contains("yellow"));
    click(page->save_button);
    EXPECT_EQ(plain(page->status->text()),
              "Nothing to Save Yet!\nPlease Draw the McCabe-Thiele First.");

    // A feed quality the field takes but no feed has is refused with the core's sentence.
    type_into(page->bottoms->entry(), "0.02");
    type_into(page->quality->entry(), "500");
    click(page->step_button);
    EXPECT_EQ(figure(0), nullptr);
    EXPECT_EQ(plain(page->status->text()),
              "Feed Quality q = 500 Is Outside -100 to 100!\nPlease Enter a Feed Quality q From "
              "-100 to 100 (1: Saturated Liquid, 0: Saturated Vapour).");
    type_into(page->quality->entry(), "1");

    type_into(ui::P_set->entry(), "10000000");
    click(page->step_button);
    EXPECT_TRUE(plain(page->status->text())
                    .startsWith("Bubble Point of Ethanol-Water at 10000000 mmHg Lies Above the "
                                "Critical Temperature"))
        << page->status->text().toStdString();
}

// The status line speaks of the view shown: each view keeps its own and shows it again.
TEST_F(ExploreRun, EachViewKeepsItsOwnStatus) {
    click(page->step_button);
    const QString stepped = page->status->text();
    ASSERT_FALSE(stepped.isEmpty());

    pick_view(1);
    EXPECT_EQ(page->status->text(), "Choose a View and Its Settings");
    EXPECT_TRUE(page->status->styleSheet().contains("white"));
    type_into(page->temperature->entry(), "400");
    click(page->pxy_button);
    const QString refused = page->status->text();
    EXPECT_TRUE(refused.contains("Lies Above the Critical Temperature"));

    pick_view(0);
    EXPECT_EQ(page->status->text(), stepped);
    EXPECT_FALSE(page->status->styleSheet().contains("yellow"));
    pick_view(1);
    EXPECT_EQ(page->status->text(), refused);
    EXPECT_TRUE(page->status->styleSheet().contains("yellow"));

    // A long message wraps inside the panel instead of widening the window.
    page->set_status(QString("A Long Message ").repeated(20), "yellow");
    EXPECT_LE(page->status->minimumSizeHint().width(), page->status->parentWidget()->width());
}

TEST_F(ExploreRun, PxyAndAzeotropeViewsDrawTheComputedPoints) {
    ui::PUnit_set->set("kPa");
    pick_view(1);
    type_into(page->temperature->entry(), "70");
    type_into(page->points->entry(), "11");
    click(page->pxy_button);
    const thermo::IsothermalResult pxy = thermo::compute_isothermal("Ethanol-Water", 70, 11);
    const auto bubble = curve(figure(1), "Bubble Point Curve");
    ASSERT_EQ(bubble.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_DOUBLE_EQ(bubble[i].first, pxy.points[i].x);
        EXPECT_DOUBLE_EQ(bubble[i].second, pxy.points[i].P / (760 / 101.325));
    }
    // The pressure maximum the status states is marked where the core found it.
    ASSERT_EQ(pxy.azeotropes.size(), 1u);
    const auto marked = curve(figure(1), "Azeotrope");
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_DOUBLE_EQ(marked[0].first, pxy.azeotropes[0].x);
    EXPECT_DOUBLE_EQ(marked[0].second, pxy.azeotropes[0].P / (760 / 101.325));
    type_into(page->temperature->entry(), "400");
    click(page->pxy_button);
    EXPECT_EQ(figure(1), nullptr);
    EXPECT_TRUE(page->status->text().contains("Lies Above the Critical Temperature"));

    pick_view(2);
    type_into(page->pressure_from->entry(), "20");
    type_into(page->pressure_to->entry(), "120");
    type_into(page->pressure_steps->entry(), "5");
    click(page->azeotrope_button);
    const thermo::AzeotropeSweep sweep =
        thermo::sweep_azeotropes("Ethanol-Water", 20 * 760 / 101.325, 120 * 760 / 101.325, 5);
    ASSERT_EQ(sweep.boundaries.size(), 1u);
    const double boundary = sweep.boundaries[0] / (760 / 101.325);
    EXPECT_EQ(plain(page->status->text()),
              "Azeotrope Between 20 and 120 kPa\nThe azeotrope enters the composition range at " +
                  QString::fromStdString(thermo::message_number(boundary)) + " kPa");
    // Every swept azeotrope, and the curve reaches the pressure the status names.
    const auto composition = curve(figure(2), "");
    std::size_t found = 0;
    for (std::size_t i = 0; i < sweep.pressures.size(); ++i) {
        if (!sweep.found[i].empty()) {
            const auto at =
                std::find_if(composition.begin(), composition.end(), [&](const auto& point) {
                    return point.second == sweep.found[i].front().x;
                });
            EXPECT_NE(at, composition.end()) << i;
            ++found;
        }
    }
    EXPECT_GT(found, 0u);
    ASSERT_EQ(composition.size(), found + 1);
    const auto lowest = std::min_element(composition.begin(), composition.end());
    EXPECT_NEAR(lowest->first, boundary, boundary * 1e-5);
    EXPECT_GT(lowest->second, 0.99); // where the azeotrope reaches pure ethanol
    // One pressure axis: the panels' axes span the same pressures at the same place.
    QCustomPlot* sweep_plot = figure(2);
    QCPAxisRect* top = sweep_plot->axisRects()[0];
    QCPAxisRect* bottom = sweep_plot->axisRects()[1];
    EXPECT_EQ(top->axis(QCPAxis::atBottom)->range(), bottom->axis(QCPAxis::atBottom)->range());
    sweep_plot->replot();
    EXPECT_EQ(top->left(), bottom->left());
    EXPECT_EQ(top->right(), bottom->right());
}

} // namespace
