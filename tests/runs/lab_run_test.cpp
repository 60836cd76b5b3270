// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data page driven as a user does: paste, fit, mark a bad cell, save, open.
#include "inputs/files/input_files.hpp"
#include "results/lab_saving.hpp"
#include "results/results_workbook.hpp"
#include "runs/lab_run.hpp"
#include "tests/runs/lab_fixture.hpp"
#include "ui/dropdown.hpp"
#include "ui/lab_data_page.hpp"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QProcess>
#include <QStackedWidget>
#include <QTableWidget>
#include <qcustomplot.h>
#include <sys/stat.h>

namespace {

using lab_test::example_text;
using lab_test::kExample;
using lab_test::LabRun;

TEST_F(LabRun, F4RaisesThePageWithoutGrowingTheWindow) {
    const QSize before = window->size();
    const QList<QAction*> cascades = window->menuBar()->actions();
    ASSERT_EQ(cascades.size(), 6); // "File", then the five pages
    EXPECT_EQ(cascades[4]->text(), "Lab Data");
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_EQ(window->centralWidget()->findChild<QStackedWidget*>()->currentWidget(), page);
    EXPECT_TRUE(page->heading->text().startsWith("Ethanol-Water; pressure 760 mmHg"));
    EXPECT_EQ(page->component_select->items(), (QStringList{"Ethanol", "Water"}));
    paste(example_text());
    click(page->fit_button);
    EXPECT_EQ(window->size(), before);
    EXPECT_LE(page->minimumSizeHint().width(), window->centralWidget()->width());
    EXPECT_LE(page->minimumSizeHint().height(), window->centralWidget()->height());
}

TEST_F(LabRun, PasteFitAndSave) {
    window->show_frame(ui::PageKind::LabDataPage);
    paste(example_text());
    // The citation is shown apart; the header is the table's first row, as in the file.
    EXPECT_EQ(page->citation().size(), 3);
    EXPECT_EQ(cell(0, 1), "T/K");
    EXPECT_EQ(cell(21, 3), "0.969");
    click(page->fit_button);
    // The table's pressure as it wrote it, not converted to the simulator's unit.
    EXPECT_TRUE(page->status->text().startsWith("21 Points at 101.3 kPa: Best Fit "))
        << page->status->text().toStdString();
    EXPECT_NE(page->status->text().indexOf("Herington: Consistent"), -1);
    EXPECT_EQ(page->statistics_table->rowCount(), 5);
    EXPECT_EQ(page->statistics_table->verticalHeaderItem(0)->text(), "Built-in (Wilson)");
    EXPECT_EQ(page->parameter_table->rowCount(), 5);
    EXPECT_NE(page->tests->text().indexOf("Herington D: 1.86"), -1);
    auto* diagrams = qobject_cast<QCustomPlot*>(page->diagram_figure());
    ASSERT_NE(diagrams, nullptr);
    ASSERT_NE(qobject_cast<QCustomPlot*>(page->residual_figure()), nullptr);
    // The built-in model and the best fit, each a bubble and a dew line, the two marker sets,
    // the diagonal, a curve and the markers on the X-Y panel.
    EXPECT_EQ(diagrams->plottableCount(), 2 * 2 + 2 + 1 + 2 + 1);

    // Another fitted model drawn: the figure is rebuilt, nothing is fitted again.
    const QString shown = page->model_select->get();
    const QString other = shown == "Margules" ? "Wilson" : "Margules";
    page->model_select->set(other);
    page->on_model_chosen(other);
    EXPECT_NE(page->diagram_figure(), nullptr);

    // Save keeps the fit's summary and adds the file it wrote.
    const QString summary = page->status->text();
    click(page->save_button);
    EXPECT_EQ(page->status->text(),
              summary +
                  "\nSaved to …/VLE_Calculation_Lab-Group-3_Lab Data_Run1.png and sheet Lab Data");
    click(page->save_button);
    EXPECT_EQ(page->status->text(),
              summary +
                  "\nSaved to …/VLE_Calculation_Lab-Group-3_Lab Data_Run2.png and sheet Lab Data");
    const QString folder = results::results_folder(root.path(), "Lab-Group-3");
    const QString image = results::view_image_file_name(folder, "Lab-Group-3", "Lab Data", 2);
    QImageReader png(image);
    EXPECT_EQ(png.size(), QSize(3900, 1800));
    // The folder these saves started holds nothing of an earlier launch: the first diagram run
    // adds to it without asking to overwrite it.
    window->show_frame(ui::PageKind::SimulationPage);
    type_into(ui::DataPoints_slide->entry(), "5");
    click(ui::PlotButton);
    EXPECT_TRUE(questions.isEmpty()) << questions.join(';').toStdString();
    EXPECT_TRUE(QFileInfo::exists(image));

    QProcess python;
    python.start("/usr/bin/python3",
                 {QStringLiteral(BREVANT_SOURCE_DIR "/tests/support/check_workbook.py"), "dump",
                  results::excel_file_name(folder, "Lab-Group-3")});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(dump["sheets"].toArray(), QJsonArray({"VLE_PLot", "VLE_Point", "Lab Data"}));
    const QJsonObject sheet = dump["cells"].toObject()["Lab Data"].toObject();
    EXPECT_EQ(sheet["B1"].toObject()["value"].toString(), "Save & Input Info");
    EXPECT_EQ(sheet["A2"].toObject()["value"].toString(), "Save #");
    EXPECT_EQ(sheet["B3"].toObject()["value"].toString(), "Lab Data");
    EXPECT_EQ(sheet["B4"].toObject()["value"].toString(), "Ethanol-Water");
    EXPECT_EQ(sheet["A7"].toObject()["value"].toString(), "Pressure (kPa)");
    EXPECT_EQ(sheet["B7"].toObject()["value"].toDouble(), 101.3);
    EXPECT_EQ(sheet["J2"].toObject()["value"].toDouble(), 2); // the second save, beside the first
    // Each label has its value beside it, wherever the layout puts it.
    QMap<QString, QJsonValue> beside;
    for (auto it = sheet.begin(); it != sheet.end(); ++it) {
        const QString ref = it.key();
        if (ref.startsWith('A') && ref.mid(1).toInt() > 0) {
            beside[it.value().toObject()["value"].toString()] =
                sheet["B" + ref.mid(1)].toObject()["value"];
        }
    }
    EXPECT_EQ(beside["Herington D"].toDouble(), 1.86);
    EXPECT_EQ(beside["Herington J"].toDouble(), 7.23);
    EXPECT_EQ(beside["Point Test Flagged Rows"].toString(), "none");
    EXPECT_EQ(beside["Data Points"].toDouble(), 21);
    EXPECT_TRUE(beside.contains("Statistics"));
    EXPECT_TRUE(beside.contains("Parameters"));
    EXPECT_TRUE(beside.contains("Row / NRTL"));
}

TEST_F(LabRun, ABadCellIsMarkedAndNothingIsFitted) {
    window->show_frame(ui::PageKind::LabDataPage);
    paste("T/°C\tx1\ty1\n95\t0.02\t0.17\n85\t1.2\t0.43\n80\t0.5\t0.65\n");
    click(page->fit_button);
    EXPECT_EQ(page->status->text(),
              "Data table: row 3, column x1: 1.2 is not a mole fraction between 0 and 1.");
    EXPECT_EQ(page->data_table->item(2, 1)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(page->data_table->item(2, 0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(page->data_table->currentRow(), 2);
    EXPECT_EQ(page->diagram_figure(), nullptr);
    click(page->save_button);
    EXPECT_EQ(page->status->text(), "Nothing to Save Yet!\nPlease Fit the Data First.");

    // Mended by editing the cell, the data fit at the simulator's pressure.
    page->data_table->item(2, 1)->setText("0.1");
    click(page->fit_button);
    EXPECT_TRUE(page->status->text().startsWith("3 Points at 760.0 mmHg"))
        << page->status->text().toStdString();
    EXPECT_EQ(page->data_table->item(2, 1)->background().style(), Qt::NoBrush);
}

// An NRTL α outside the range the field names is refused, not fitted with.
TEST_F(LabRun, AnAlphaOutsideItsRangeIsRefused) {
    window->show_frame(ui::PageKind::LabDataPage);
    paste(example_text());
    type_into(page->alpha->entry(), "2");
    QTest::keyClick(page->alpha->entry(), Qt::Key_Return); // Enter there runs Fit
    QApplication::processEvents();
    EXPECT_EQ(page->status->text(), "NRTL α = 2 is outside its range: please enter an α from 0.01 "
                                    "to 1 (0.3 suits most pairs).");
    EXPECT_EQ(page->diagram_figure(), nullptr);
    // The Fit button takes the focus from the entry: the typed α stays, and is refused.
    type_into(page->alpha->entry(), "5");
    page->alpha->entry()->setFocus();
    click(page->fit_button);
    EXPECT_EQ(page->alpha->entry()->text().toStdString(), "5");
    EXPECT_EQ(page->status->text(), "NRTL α = 5 is outside its range: please enter an α from 0.01 "
                                    "to 1 (0.3 suits most pairs).");
    type_into(page->alpha->entry(), "0.3");
    click(page->fit_button);
    EXPECT_TRUE(page->status->text().startsWith("21 Points at 101.3 kPa: Best Fit "))
        << page->status->text().toStdString();
}

// Data at the pure ends only determine neither test: the status says so, as brevant-cli does,
// and never "Consistent (Mean |Δy| = 0.0000)".
TEST_F(LabRun, PureEndsGiveNoVerdict) {
    window->show_frame(ui::PageKind::LabDataPage);
    paste("T/°C\tx1\ty1\n100\t0\t0\n78.3\t1\t1\n100\t0\t0\n78.3\t1\t1\n");
    click(page->fit_button);
    const QString status = page->status->text();
    EXPECT_NE(status.indexOf("\nHerington: No Result: "), -1) << status.toStdString();
    EXPECT_NE(status.indexOf("\nPoint Test: No Result: the point test needs measured vapour "
                             "fractions between x = 0 and 1"),
              -1)
        << status.toStdString();
    EXPECT_EQ(status.indexOf("Consistent"), -1) << status.toStdString();
}

// Data that cannot belong to the system are refused before fitting, with the table's row marked.
TEST_F(LabRun, DataOfAnotherSystemOrAnImpossibleTemperatureAreRefused) {
    window->show_frame(ui::PageKind::LabDataPage);
    paste("T/K\tx1\ty1\n368.18\t0.018\t0.18\n95.03\t0.079\t0.418\n359.7\t0.09\t0.441\n");
    click(page->fit_button);
    EXPECT_EQ(page->status->text(),
              "Data table: row 3: the temperature 95.03 K (-178.12 °C) lies below the melting "
              "point of Ethanol (-114 °C), where no liquid of Ethanol-Water exists: is this "
              "column in °C?");
    EXPECT_EQ(page->data_table->item(2, 0)->background().color(), QColor(255, 255, 0));
    EXPECT_EQ(page->diagram_figure(), nullptr);
    click(page->save_button);
    EXPECT_EQ(page->status->text(), "Nothing to Save Yet!\nPlease Fit the Data First.");

    choose_system("Ketone-Alcohol", "Acetone", "Methanol");
    paste(example_text());
    click(page->fit_button);
    EXPECT_EQ(page->status->text(),
              "Data table: the measured temperatures, 78.1–95.0 °C, lie outside the 55.5–64.7 °C "
              "that Acetone-Methanol boils at under 101.3 kPa: is this the right system?");
    EXPECT_EQ(page->diagram_figure(), nullptr);
}

// Data measured at 1 atm, without a pressure column, fitted at the simulator's 500 mmHg: the
// pressure is named as the likely fault.
TEST_F(LabRun, APressureThatDoesNotFitTheDataIsNamed) {
    window->show_frame(ui::PageKind::LabDataPage);
    type_into(ui::P_set->entry(), "500");
    paste("T/K\tx1\ty1\n368.18\t0.018\t0.18\n359.7\t0.09\t0.441\n355.38\t0.244\t0.567\n"
          "352.96\t0.488\t0.652\n351.64\t0.711\t0.76\n351.26\t0.914\t0.912\n");
    click(page->fit_button);
    EXPECT_EQ(page->status->text(),
              "Data table: the measured temperatures lie 10.5 K above the bubble temperatures of "
              "Ethanol-Water under 500.0 mmHg (the median over the rows); at 760 mmHg these "
              "temperatures would fit: was the pressure 760 mmHg?");
    EXPECT_EQ(page->diagram_figure(), nullptr);
}

TEST_F(LabRun, OpenAddAndDeleteRows) {
    window->show_frame(ui::PageKind::LabDataPage);
    runs::set_lab_open_dialog([](const QString&, const QString&) { return kExample; });
    click(page->open_button);
    EXPECT_EQ(page->status->text(),
              "Opened ethanol-water-101.3kPa.tsv\nPress Fit to Compare the Models");
    EXPECT_EQ(page->cells().size(), 22);
    page->data_table->setCurrentCell(1, 0);
    click(page->add_row_button);
    EXPECT_EQ(page->cells().size(), 23);
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(page->data_table->currentRow(), 2);
    page->data_table->setCurrentCell(1, 0);
    click(page->delete_rows_button);
    EXPECT_EQ(page->cells().size(), 22);
    EXPECT_EQ(cell(1, 1), ""); // the new empty row moved up; an empty row in between is allowed
    click(page->fit_button);
    EXPECT_TRUE(page->status->text().startsWith("20 Points")) << page->status->text().toStdString();

    runs::set_lab_open_dialog(
        [](const QString&, const QString&) { return QString(BREVANT_SOURCE_DIR); });
    click(page->open_button);
    EXPECT_TRUE(page->status->text().endsWith("this is a folder, not a data file."));

    // A named pipe would keep the page waiting for data: refused at once.
    const QString pipe = root.filePath("pipe.csv");
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    runs::set_lab_open_dialog([&pipe](const QString&, const QString&) { return pipe; });
    click(page->open_button);
    EXPECT_EQ(page->status->text(), "pipe.csv: this is a named pipe (FIFO), not a data file.");
}

TEST_F(LabRun, SaveAsMixtureWritesTheFitShown) {
    window->show_frame(ui::PageKind::LabDataPage);
    paste(example_text());
    click(page->mixture_button);
    EXPECT_EQ(page->status->text(), "Nothing to Save Yet!\nPlease Fit the Data First.");
    click(page->fit_button);
    page->model_select->set("NRTL");
    const QString path = root.filePath("fitted");
    runs::set_lab_save_dialog([&path](const QString&, const QString&) { return path; });
    click(page->mixture_button);
    EXPECT_EQ(page->status->text(), "Mixture File Saved: fitted.json\nNRTL Fit of Ethanol-Water");
    const inputs::MixtureFileResult read =
        inputs::read_mixture_file((path + ".json").toStdString());
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.mixture->name, "Ethanol-Water (NRTL Fit)");
    EXPECT_EQ(read.mixture->model.kind, thermo::ModelKind::Nrtl);
    EXPECT_EQ(read.mixture->model.parameters[2], 0.3);
    EXPECT_EQ(read.source.rfind("NRTL fitted by Brevant to 21 points of Pasted Cells", 0), 0u)
        << read.source;

    // A folder where the file should go: nothing written, and the page says so.
    ASSERT_TRUE(QDir(root.path()).mkdir("taken.json"));
    runs::set_lab_save_dialog(
        [this](const QString&, const QString&) { return root.filePath("taken.json"); });
    click(page->mixture_button);
    EXPECT_TRUE(page->status->text().startsWith("Mixture File Not Saved!\n"))
        << page->status->text().toStdString();
}

} // namespace
