// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data page never shows or saves a fit that no longer belongs to what it names, stays
// where the user is when a mixture is opened, and runs Fit from the keyboard.
#include "tests/runs/lab_fixture.hpp"
#include "ui/dropdown.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/number_input.hpp"
#include "ui/opened_mixtures.hpp"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <functional>

namespace {

using lab_test::example_text;
using lab_test::LabRun;

const QString kNothingToSave = QStringLiteral("Nothing to Save Yet!\nPlease Fit the Data First.");
const QString kExamples = QStringLiteral(BREVANT_SOURCE_DIR "/examples/");

class LabPage : public LabRun {
protected:
    void SetUp() override {
        LabRun::SetUp();
        ui::clear_opened_mixtures();
        window->show_frame(ui::PageKind::LabDataPage);
        paste(example_text());
    }
    void TearDown() override {
        ui::mixture_file_chooser() = {};
        ui::clear_opened_mixtures();
        LabRun::TearDown();
    }

    void fit() {
        click(page->fit_button);
        ASSERT_NE(page->diagram_figure(), nullptr) << page->status->text().toStdString();
    }

    // Whether nothing of a fit is on show.
    void expect_no_results() const {
        EXPECT_EQ(page->diagram_figure(), nullptr);
        EXPECT_EQ(page->residual_figure(), nullptr);
        EXPECT_EQ(page->statistics_table->rowCount(), 0);
        EXPECT_EQ(page->parameter_table->rowCount(), 0);
        EXPECT_TRUE(page->tests->text().isEmpty());
    }

    void open_mixture_from_menu(const QString& path) {
        ui::mixture_file_chooser() = [path](QWidget*) { return path; };
        QMenu* file = window->menuBar()->actions().front()->menu();
        ASSERT_NE(file, nullptr);
        file->actions().front()->trigger();
        QApplication::processEvents();
    }

    QWidget* shown_page() const {
        return window->centralWidget()->findChild<QStackedWidget*>()->currentWidget();
    }
};

TEST_F(LabPage, AFitThatNoLongerMatchesIsClearedAndNotSaved) {
    // Each change a user can make after a fit; the page changes with the simulator's settings
    // when it is shown again.
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a cell edited", [this] { page->data_table->item(3, 1)->setText("360.0"); }},
        {"the pressure",
         [this] {
             window->show_frame(ui::PageKind::SimulationPage);
             type_into(ui::P_set->entry(), "700");
             window->show_frame(ui::PageKind::LabDataPage);
         }},
        {"the unit",
         [this] {
             window->show_frame(ui::PageKind::SimulationPage);
             ui::PUnit_set->set("kPa");
             window->show_frame(ui::PageKind::LabDataPage);
         }},
        {"the system",
         [this] {
             window->show_frame(ui::PageKind::SimulationPage);
             choose_system("Alcohol-Water", "1-Propanol", "Water");
             window->show_frame(ui::PageKind::LabDataPage);
         }},
        {"the component x and y are fractions of",
         [this] { page->component_select->menu()->actions().back()->trigger(); }},
        {"α typed, without Enter or leaving the field",
         [this] {
             page->alpha->entry()->setFocus();
             QTest::keyClick(page->alpha->entry(), Qt::Key_End);
             QTest::keyClick(page->alpha->entry(), Qt::Key_5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        choose_system("Alcohol-Water", "Ethanol", "Water");
        ui::P_set->entry()->setText("760");
        ui::PUnit_set->set("mmHg");
        page->refresh_context();
        page->component_select->set("Ethanol");
        page->alpha->entry()->setText("0.3");
        fit();
        c.make();
        expect_no_results();
        EXPECT_EQ(page->status->text(), ui::LabDataPage::kOutdatedStatus);
        click(page->save_button);
        EXPECT_EQ(page->status->text(), kNothingToSave);
        click(page->mixture_button);
        EXPECT_EQ(page->status->text(), kNothingToSave);
        page->data_table->item(3, 1)->setText("359.7"); // as the file has it
    }
}

TEST_F(LabPage, MarkingABadCellOrChoosingAnotherFittedModelKeepsTheFit) {
    fit();
    const QString summary = page->status->text();
    page->mark_problem(2, 1, "just a look");
    page->clear_marks();
    const QString other = page->model_select->get() == "Wilson" ? "NRTL" : "Wilson";
    page->model_select->set(other);
    page->on_model_chosen(other);
    EXPECT_NE(page->diagram_figure(), nullptr);
    EXPECT_EQ(page->statistics_table->rowCount(), 5);
    EXPECT_EQ(page->status->text(), summary);
}

TEST_F(LabPage, OpenMixtureKeepsThePageAndMakesItsSystem) {
    fit();
    // Cancelled: nothing changes.
    open_mixture_from_menu({});
    EXPECT_EQ(shown_page(), page);
    EXPECT_NE(page->diagram_figure(), nullptr);

    // Refused: the page says why and keeps its fit.
    open_mixture_from_menu(kExamples + "missing.json");
    EXPECT_EQ(shown_page(), page);
    EXPECT_TRUE(page->status->text().startsWith("missing.json"))
        << page->status->text().toStdString();
    EXPECT_NE(page->diagram_figure(), nullptr);

    // Opened: still here, the mixture is the page's system, the old fit is gone.
    open_mixture_from_menu(kExamples + "acetone-chloroform.json");
    EXPECT_EQ(shown_page(), page);
    EXPECT_TRUE(page->heading->text().startsWith("Acetone-Chloroform;"))
        << page->heading->text().toStdString();
    EXPECT_EQ(page->component_select->items(), (QStringList{"Acetone", "Chloroform"}));
    expect_no_results();
}

TEST_F(LabPage, AModelThatIsNotAResultSaysWhyUnderTheTableAndTheOthersStand) {
    // Vapour as rich as the liquid on a straight temperature line: the Wilson fit ends on a bound
    // of its parameters, the other models fit.
    QList<QStringList> rows{{"T/°C", "x1", "y1"}};
    const QStringList T = {"97.83", "95.66", "93.49", "91.32", "89.15",
                           "86.97", "84.80", "82.63", "80.46"};
    for (int i = 0; i < T.size(); ++i) {
        const QString x = QString::number((i + 1) / 10.0);
        rows << QStringList{T[i], x, x};
    }
    page->set_cells(rows);
    fit();
    const QString status = page->status->text();
    EXPECT_TRUE(status.startsWith("9 Points at 760.0 mmHg: Best Fit ")) << status.toStdString();
    EXPECT_TRUE(status.endsWith("\nNot a Result: Wilson (See Models and Tests)"))
        << status.toStdString();
    EXPECT_TRUE(page->status->styleSheet().contains("yellow"));
    EXPECT_NE(page->model_select->get(), "Wilson");

    // Its row keeps the table's columns: a short mark, the reason in full below the table.
    ASSERT_EQ(page->statistics_table->rowCount(), 5);
    EXPECT_EQ(page->statistics_table->verticalHeaderItem(1)->text(), "Wilson");
    EXPECT_EQ(page->statistics_table->item(1, 0)->text(), "Not a Result");
    EXPECT_EQ(page->statistics_table->item(1, 1)->text(), "-");
    EXPECT_NE(page->statistics_table->item(2, 0)->text(), "Not a Result");
    EXPECT_EQ(page->parameter_table->item(1, 0)->text(), "Not a Result");
    // Below the line that says what S is.
    const QString notes = page->model_notes->text();
    EXPECT_TRUE(notes.startsWith("S is the weighted sum of squares")) << notes.toStdString();
    EXPECT_TRUE(
        notes.endsWith("\nWilson is not a result: the fit ended on a bound of its parameters."))
        << notes.toStdString();
    EXPECT_TRUE(page->model_notes->wordWrap());

    // The other models are results: saved, and one of them can become a mixture file.
    click(page->save_button);
    EXPECT_TRUE(page->status->text().endsWith("_Lab Data_Run1.png and sheet Lab Data"))
        << page->status->text().toStdString();
    page->model_select->set("Wilson");
    click(page->mixture_button);
    EXPECT_EQ(page->status->text(),
              "Wilson Is Not a Result on These Data!\nPlease Choose Another Fitted Model.");
}

TEST_F(LabPage, EnterInTheAlphaFieldRunsFit) {
    type_into(page->alpha->entry(), "0.25");
    page->alpha->entry()->setFocus();
    QTest::keyClick(page->alpha->entry(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NE(page->diagram_figure(), nullptr);
    EXPECT_TRUE(page->status->text().startsWith("21 Points")) << page->status->text().toStdString();
    EXPECT_NE(page->parameter_table->item(2, 2)->text().indexOf("0.25"), -1);
}

} // namespace
