// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/hover_readout.hpp"
#include "results/results_workbook.hpp"
#include "run_fixture.hpp"
#include "storage/atomic_file.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <qcustomplot.h>

using run_test::RunFixture;

namespace {

// Returns the sheet with that name; when the workbook has none, the test failure message names the
// sheet that was looked for.
const xlsx::Sheet& sheet_of(const xlsx::Workbook& book, const QString& name) {
    const xlsx::Sheet* sheet = book.find(name);
    EXPECT_NE(sheet, nullptr) << name.toStdString();
    return *sheet;
}

// A cell that is missing or holds a number reads as an empty string, so a numeric cell never
// matches an expected heading by accident.
QString text_at(const xlsx::Sheet& sheet, int row, int column) {
    const xlsx::CellValue* cell = sheet.find(row, column);
    return cell && cell->kind == xlsx::CellValue::Text ? cell->text : QString();
}

// A missing or text cell gives NaN rather than 0; NaN compares unequal to every number, so an
// expected value of 0 cannot pass on an empty cell.
double number_at(const xlsx::Sheet& sheet, int row, int column) {
    const xlsx::CellValue* cell = sheet.find(row, column);
    return cell && cell->kind == xlsx::CellValue::Number ? cell->number : NAN;
}

// Collects the text of every text element in the first figure's top-level layout, in layout order.
// With no figure the list stays empty and the comparison against expected titles fails instead of
// crashing.
QStringList figure_titles(const QWidget* window) {
    QStringList titles;
    auto* figure = window->findChild<QCustomPlot*>();
    for (int i = 0; figure && i < figure->plotLayout()->elementCount(); ++i) {
        if (auto* text = qobject_cast<QCPTextElement*>(figure->plotLayout()->elementAt(i))) {
            titles.append(text->text());
        }
    }
    return titles;
}

} // namespace

// Adds helpers that find a run's saved workbook and plot images in the results folder of a
// simulation name, which defaults to "VLE-Results".
class DiagramRun : public RunFixture {
protected:
    // Reads the workbook back from disk on each call, so it shows the file as the latest run left
    // it.
    xlsx::Workbook saved_workbook(const QString& name = "VLE-Results") const {
        return xlsx::read_workbook(results::excel_file_name(folder(name), name));
    }
    // The image path for a plot run number; numbering starts at 1, as in the status "Plot Run #1".
    QString image(int run, const QString& name = "VLE-Results") const {
        return results::view_image_file_name(folder(name), name, "Plot", run);
    }
};

TEST_F(DiagramRun, FirstRunSavesImageAndWorkbookAndCounts) {
    type_into(ui::DataPoints_slide->entry(), "5");
    click(ui::PlotButton);

    EXPECT_TRUE(status().startsWith("Plot Run #1  Runtime: ")) << status().toStdString();
    EXPECT_TRUE(status_background().contains("white"));
    EXPECT_EQ(run_state.runcounter, 1);
    EXPECT_EQ(run_state.plot_runcounter, 1);
    EXPECT_TRUE(run_state.plot_status);
    EXPECT_FALSE(run_state.point_status);
    ASSERT_TRUE(run_state.PlotWindow);
    EXPECT_EQ(run_state.PlotWindow->windowTitle(), "VLE Plots");

    // 3900 x 1800 pixels at 300 dpi is a 13 x 6 inch figure. dotsPerMeterX times 0.0254 converts
    // dots per metre to dots per inch: about 11811 x 0.0254 = 300.
    QImageReader reader(image(1));
    const QImage png = reader.read();
    EXPECT_EQ(png.size(), QSize(3900, 1800));
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 300, 0.5);

    const xlsx::Workbook book = saved_workbook();
    // Both sheets exist after a single plot run; the point sheet is present but empty, as checked
    // at the end.
    ASSERT_EQ(book.sheets.size(), 2u);
    EXPECT_EQ(book.sheets[0].name, "VLE_PLot");
    EXPECT_EQ(book.sheets[1].name, "VLE_Point");
    const xlsx::Sheet& plot = book.sheets[0];
    // Rows and columns are zero-based, so (0, 1) is cell B1. The block starts in column B, which
    // leaves A1 empty.
    EXPECT_EQ(text_at(plot, 0, 1), "Run & Input Info");
    EXPECT_EQ(number_at(plot, 1, 1), 1);
    EXPECT_EQ(text_at(plot, 3, 1), "Alkane-Alcohol");
    EXPECT_EQ(text_at(plot, 4, 1), "Hexane-Ethanol");
    EXPECT_EQ(text_at(plot, 7, 0), "Pressure (mmHg)");
    EXPECT_EQ(number_at(plot, 7, 1), 760);
    EXPECT_EQ(text_at(plot, 9, 1), "x (Hexane)");
    EXPECT_EQ(text_at(plot, 9, 5), "gamma2 (Ethanol)");
    // With 5 points, x steps by 1/(5-1) = 0.25: 0, 0.25, 0.5, 0.75, 1.0. The point numbers 1 to 5
    // fill rows 10 to 14 of column A.
    for (int point = 1; point <= 5; ++point) {
        EXPECT_EQ(number_at(plot, 9 + point, 0), point);
        EXPECT_EQ(number_at(plot, 9 + point, 1), (point - 1) * 0.25);
    }
    // Row 15 is empty because the table ends after the fifth point.
    EXPECT_EQ(plot.find(15, 0), nullptr);
    EXPECT_EQ(plot.find(0, 0), nullptr);
    EXPECT_TRUE(book.sheets[1].cells.empty());
}

TEST_F(DiagramRun, BlocksOfLaterRunsMoveEightColumnsAndWindowsReplaceEachOther) {
    type_into(ui::DataPoints_slide->entry(), "5");
    click(ui::PlotButton);
    QPointer<QWidget> first = run_state.PlotWindow;
    click(ui::PlotButton);
    QApplication::processEvents();
    // QPointer turns null if the first window was deleted, so this passes whether the second run
    // deleted the first window or only hid it.
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    run_state.PlotWindow->close(); // closed by hand: the next run must not mind
    QApplication::processEvents();
    click(ui::PlotButton);
    EXPECT_TRUE(status().startsWith("Plot Run #3  Runtime: "));
    EXPECT_TRUE(QFileInfo::exists(image(3)));

    const xlsx::Workbook book = saved_workbook();
    const xlsx::Sheet& plot = sheet_of(book, "VLE_PLot");
    // Each run's block starts 8 columns after the previous one: run 1 at column 1 (B), run 2 at 9
    // (J), run 3 at 17 (R).
    for (int block = 0; block < 3; ++block) {
        EXPECT_EQ(text_at(plot, 0, 8 * block + 1), "Run & Input Info") << block;
        EXPECT_EQ(number_at(plot, 1, 8 * block + 1), block + 1) << block;
    }
    EXPECT_EQ(text_at(plot, 9, 17), "x (Hexane)"); // R10
    EXPECT_EQ(number_at(plot, 14, 16), 5);         // Q15
    EXPECT_EQ(plot.find(9, 16), nullptr);          // Q10 stays empty
}

// A pressure of 1.01325 bar is kept to three decimals, 1.013, in both the titles and the sheet. A
// point count of 50.9 is truncated to 50, not rounded to 51.
TEST_F(DiagramRun, InputsAreRoundedAndTruncatedAsShown) {
    choose_system("Alcohol-Water", "Ethanol", "Water");
    type_into(ui::P_set->entry(), "1.01325");
    ui::PUnit_set->set("bar");
    type_into(ui::DataPoints_slide->entry(), "50.9");
    click(ui::PlotButton);

    ASSERT_TRUE(run_state.PlotWindow);
    EXPECT_EQ(figure_titles(run_state.PlotWindow),
              QStringList({"Ethanol-Water X-Y Diagram (1.013 bar)",
                           "Ethanol-Water T-X-Y Diagram (1.013 bar)"}));
    const xlsx::Workbook book = saved_workbook();
    const xlsx::Sheet& plot = sheet_of(book, "VLE_PLot");
    EXPECT_EQ(text_at(plot, 7, 0), "Pressure (bar)");
    EXPECT_EQ(number_at(plot, 7, 1), 1.013);
    // Point 50 sits at row 9 + 50 = 59, and nothing follows it in row 60.
    EXPECT_EQ(number_at(plot, 59, 0), 50); // 50 points, the last one at x = 1.0
    EXPECT_EQ(plot.find(60, 0), nullptr);
    EXPECT_EQ(number_at(plot, 59, 1), 1.0);
}

// A folder that already exists before any run counts is met with a question. "No" leaves
// everything as it was. "Yes" with a failing removal reports permission denied and counts nothing.
// "Yes" with a working removal clears the folder and counts the run.
TEST_F(DiagramRun, OverwriteQuestionOnTheFirstRunOnly) {
    QDir().mkpath(folder());
    QFile old(folder() + "old.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    answer_yes = false;
    click(ui::PlotButton);
    EXPECT_EQ(status(), "Folder Already Exists!\n Please Re-enter Simulation File Name!");
    EXPECT_TRUE(status_background().contains("yellow"));
    EXPECT_EQ(run_state.runcounter, 0);
    EXPECT_FALSE(run_state.PlotWindow);
    EXPECT_TRUE(QFileInfo::exists(folder() + "old.txt"));

    runs::set_folder_removal([](const QString&) { return false; });
    answer_yes = true;
    click(ui::PlotButton);
    EXPECT_EQ(status(), "Permission Denied!\n Please Close Relevant Files!");
    EXPECT_EQ(run_state.runcounter, 0);

    runs::set_folder_removal({});
    click(ui::PlotButton);
    EXPECT_FALSE(QFileInfo::exists(folder() + "old.txt"));
    EXPECT_EQ(run_state.runcounter, 1);
    click(ui::PlotButton);
    // Three questions, one for each of the first three clicks; the fourth click comes after the
    // run has counted and asks nothing.
    EXPECT_EQ(questions.size(), 3); // nothing asked once a run has counted
    for (const QString& question : questions) {
        EXPECT_EQ(question, "Warning|Folder Already Exists, Overwrite?");
    }
}

// "Yes" to the overwrite question: the earlier results go only once the new run's files exist.
TEST_F(DiagramRun, OverwrittenFolderStaysWholeWhenTheNewFilesCannotBeWritten) {
    QDir().mkpath(folder());
    QFile old(folder() + "old.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    answer_yes = true;
    // The hook receives the temporary file's path before it is synced. Deleting the workbook's
    // temporary file makes only the workbook write fail.
    storage::set_before_sync_hook([](const QString& temporary) {
        if (temporary.contains(".xlsx."))
            QFile::remove(temporary);
    });
    click(ui::PlotButton);
    // The hook is cleared at once so that it touches no other writes in the test.
    storage::set_before_sync_hook({});
    // The picture was written but is not kept without its workbook.
    EXPECT_EQ(status().toStdString(), "Graphical Result for Plot Run 1 Not Saved!\n"
                                      "Permission Denied, Numerical Result for Plot Run 1 Not "
                                      "Saved!\nPlease Close the Excel File Before Running!");
    // The run still counts, yet the folder holds only the earlier file: neither the new picture
    // nor the new workbook is kept.
    EXPECT_EQ(run_state.runcounter, 1);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"old.txt"});
}

// An empty simulation name is rewritten in the field as "1", and the results folder and workbook
// are named after it.
TEST_F(DiagramRun, EmptyNameBecomesOne) {
    ui::var_sim_name->set("");
    click(ui::PlotButton);
    EXPECT_EQ(ui::var_sim_name->get(), "1");
    EXPECT_TRUE(QFileInfo::exists(results::excel_file_name(folder("1"), "1")));
}

TEST_F(DiagramRun, ImageFailureStillSavesWorkbookAndCounts) {
    click(ui::PointEstButton); // counted: the folder is not removed again
    // A directory sitting at the image's path makes the image write fail, while the workbook can
    // still be written.
    QDir().mkpath(image(1));   // a folder where the image should go
    click(ui::PlotButton);
    // The failure comes first in the status and the usual run summary follows on the next line,
    // with a yellow background for the warning.
    EXPECT_EQ(status().section('\n', 0, 0),
              "Permission Denied, Graphical Result for Plot Run 1 Not Saved!");
    EXPECT_TRUE(status().section('\n', 1).startsWith("Plot Run #1  Runtime: "));
    EXPECT_TRUE(status_background().contains("yellow"));
    EXPECT_EQ(run_state.plot_runcounter, 1);
    const xlsx::Workbook book = saved_workbook();
    EXPECT_EQ(text_at(sheet_of(book, "VLE_PLot"), 0, 1), "Run & Input Info");
}

TEST_F(DiagramRun, WorkbookFailureKeepsThePreviousFileAndCounts) {
    click(ui::PlotButton);
    const QString file = results::excel_file_name(folder(), "VLE-Results");
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray previous = before.readAll();
    before.close();

    storage::set_before_sync_hook([](const QString& temporary) {
        if (temporary.contains(".xlsx."))
            QFile::remove(temporary);
    });
    // The workbook write fails, but the plot counter still advances to 2 and the file on disk
    // keeps its earlier bytes.
    click(ui::PlotButton);
    storage::set_before_sync_hook({});
    EXPECT_EQ(status(), "Permission Denied, Numerical Result for Plot Run 2 Not Saved!\n"
                        "Please Close the Excel File Before Running!");
    EXPECT_EQ(run_state.plot_runcounter, 2);
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), previous);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 3); // two images and the workbook

    click(ui::PlotButton); // the third block goes to column Q; the second stays missing
    const xlsx::Workbook book = saved_workbook();
    const xlsx::Sheet& plot = sheet_of(book, "VLE_PLot");
    // Block positions come from the run counters, not from the file. Run 3 starts at column 17,
    // and column 9, where run 2's block would be, stays empty.
    EXPECT_EQ(text_at(plot, 0, 17), "Run & Input Info");
    EXPECT_EQ(plot.find(0, 9), nullptr);
}

TEST_F(DiagramRun, UnreadableWorkbookIsLeftAloneAndTheRunDoesNotCount) {
    click(ui::PointEstButton);
    const QString file = results::excel_file_name(folder(), "VLE-Results");
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Bytes that are not a workbook. The next plot run has to refuse to overwrite this file rather
    // than replace it.
    damaged.write("not a workbook");
    damaged.close();

    click(ui::PlotButton);
    EXPECT_TRUE(status().contains("VLE_Calculation_VLE-Results_Results.xlsx"));
    EXPECT_TRUE(status_background().contains("yellow"));
    // The count of 1 comes from the point estimate alone. Its state and its "Tb" overlay on the
    // canvas survive, and no plot window opens.
    EXPECT_EQ(run_state.runcounter, 1);
    EXPECT_TRUE(run_state.point_status);
    EXPECT_FALSE(run_state.PlotWindow);
    EXPECT_FALSE(ui::D_canvas->items_with_tag("Tb").isEmpty()); // the overlay stays
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), "not a workbook");
}

// The second name's folder has no workbook yet, so a new one with both sheets is made.
TEST_F(DiagramRun, MissingWorkbookOnALaterRunStartsANewOne) {
    click(ui::PlotButton);
    type_into(ui::var_sim_name->fileEntry(), "Second_name");
    click(ui::PlotButton);
    const xlsx::Workbook book = saved_workbook("Second_name");
    ASSERT_EQ(book.sheets.size(), 2u);
    // The block sits where the process's counters put it.
    EXPECT_EQ(text_at(book.sheets[0], 0, 9), "Run & Input Info");
}

// A pressure of 0 has no bubble point. The run is refused before the results change, and the
// message gives the usable pressure range.
TEST_F(DiagramRun, NoBubblePointEndsTheRunBeforeAnythingChanges) {
    click(ui::PointEstButton);
    type_into(ui::P_set->entry(), "0");
    click(ui::PlotButton);
    EXPECT_EQ(status(), "No Bubble Point for Hexane-Ethanol at 0 mmHg!\n"
                        "Please Enter a Pressure of at Least 0.001 and up to 22642.3 mmHg.");
    EXPECT_TRUE(status_background().contains("yellow"));
    EXPECT_EQ(run_state.runcounter, 1);
    EXPECT_FALSE(ui::D_canvas->items_with_tag("Tb").isEmpty());
    EXPECT_FALSE(run_state.PlotWindow);
}

// Just inside the limit a diagram is drawn, saved and counted; just outside nothing changes and
// the message gives the limit that the first case proves usable.
TEST_F(DiagramRun, PressuresAboveTheCriticalLimitAreRefusedWithTheLimit) {
    struct Case {
        const char* type;
        const char* first;
        const char* second;
        const char* unit;
        const char* pressure;
        const char* refusal; // empty when the run goes through
    };
    const Case cases[] = {
        {"Alkane-Alcohol", "Hexane", "2-Propanol", "mmHg", "22642.3", ""},
        {"Alkane-Alcohol", "Hexane", "2-Propanol", "mmHg", "22642.4",
         "Bubble Point of Hexane-2-Propanol at 22642.4 mmHg Lies Above the Critical Temperature "
         "of Hexane (234.45 °C)!\nPlease Enter a Pressure up to 22642.3 mmHg."},
        {"Alkane-Alcohol", "Hexane", "2-Propanol", "mmHg", "10000000",
         "Bubble Point of Hexane-2-Propanol at 10000000 mmHg Lies Above the Critical Temperature "
         "of Hexane (234.45 °C)!\nPlease Enter a Pressure up to 22642.3 mmHg."},
        {"Alcohol-Water", "Ethanol", "Water", "kPa", "3490.79", ""},
        {"Alcohol-Water", "Ethanol", "Water", "kPa", "3490.8",
         "Bubble Point of Ethanol-Water at 3490.8 kPa Lies Above the Critical Temperature of "
         "Ethanol (240.75 °C)!\nPlease Enter a Pressure up to 3490.79 kPa."},
    };
    // Counts the runs that go through. A refused run does not advance plot_runcounter, so after a
    // refusal no image numbered counted + 1 may exist.
    int counted = 0;
    // Accepted and refused pressures differ by 0.1 mmHg and by 0.01 kPa, which places the limit
    // between them.
    for (const Case& c : cases) {
        choose_system(c.type, c.first, c.second);
        ui::PUnit_set->set(c.unit);
        type_into(ui::P_set->entry(), c.pressure);
        QPointer<QWidget> window_before = run_state.PlotWindow;
        click(ui::PlotButton);
        if (*c.refusal == 0) {
            ++counted;
            EXPECT_TRUE(status().startsWith(QString("Plot Run #%1  Runtime: ").arg(counted)))
                << c.pressure << " " << status().toStdString();
            EXPECT_TRUE(QFileInfo::exists(image(counted))) << c.pressure;
        } else {
            EXPECT_EQ(status(), c.refusal);
            EXPECT_TRUE(status_background().contains("yellow"));
            EXPECT_FALSE(QFileInfo::exists(image(counted + 1))) << c.pressure;
            // The window pointer is unchanged, so a refusal neither closes the old window nor
            // opens a new one.
            EXPECT_EQ(run_state.PlotWindow, window_before) << c.pressure;
        }
        EXPECT_EQ(run_state.plot_runcounter, counted) << c.pressure;
    }
}

TEST_F(DiagramRun, WindowNamesTheAzeotropeUnderTheFigure) {
    choose_system("Alcohol-Water", "Ethanol", "Water");
    click(ui::PlotButton);
    ASSERT_TRUE(run_state.PlotWindow);
    auto* line = run_state.PlotWindow->findChild<QLabel*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Azeotrope: x = 0.9123 (Ethanol), 78.170 °C, minimum-boiling");
    // The label's grid row must be below the row of the widget that holds the figure. The figure's
    // parent widget is the item placed in the grid.
    auto* grid = qobject_cast<QGridLayout*>(run_state.PlotWindow->layout());
    ASSERT_NE(grid, nullptr);
    // column, rows and columns only receive the outputs of getItemPosition; just the two row
    // numbers are compared.
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(line), &row, &column, &rows, &columns);
    int figure_row = 0;
    grid->getItemPosition(
        grid->indexOf(run_state.PlotWindow->findChild<QCustomPlot*>()->parentWidget()), &figure_row,
        &column, &rows, &columns);
    EXPECT_GT(row, figure_row);

    choose_system("Alcohol-Alcohol", "Methanol", "2-Propanol");
    click(ui::PlotButton);
    ASSERT_TRUE(run_state.PlotWindow);
    // When there is no azeotrope, the same label reports that along with the pressure of the run.
    EXPECT_EQ(run_state.PlotWindow->findChild<QLabel*>()->text(), "No azeotrope at 760 mmHg");
}

TEST_F(DiagramRun, WorkbookReadsBackThroughAnIndependentReader) {
    type_into(ui::DataPoints_slide->entry(), "5");
    click(ui::PlotButton);
    click(ui::PointEstButton);
    // A separate Python script dumps the workbook as JSON: the sheet names, and each sheet's cells
    // keyed by A1-style references with their value and kind.
    QProcess python;
    python.start("/usr/bin/python3",
                 {QStringLiteral(BREVANT_SOURCE_DIR "/tests/support/check_workbook.py"), "dump",
                  results::excel_file_name(folder(), "VLE-Results")});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    EXPECT_EQ(dump["sheets"].toArray(), QJsonArray({"VLE_PLot", "VLE_Point"}));
    const QJsonObject plot = dump["cells"].toObject()["VLE_PLot"].toObject();
    EXPECT_EQ(plot["B1"].toObject()["value"].toString(), "Run & Input Info");
    EXPECT_EQ(plot["B5"].toObject()["value"].toString(), "Hexane-Ethanol");
    // D11 and D13 are the temperature column for the first (x = 0) and third (x = 0.5) of the 5
    // points.
    EXPECT_EQ(plot["D11"].toObject()["value"].toDouble(), 78.29);
    EXPECT_EQ(plot["D13"].toObject()["value"].toDouble(), 58.398);
    const QJsonObject point = dump["cells"].toObject()["VLE_Point"].toObject();
    EXPECT_EQ(point["A1"].toObject()["value"].toString(), "Point #");
    EXPECT_EQ(point["A2"].toObject()["value"].toDouble(), 1);
    // The point sheet's B2 must read back as text, not as a number.
    EXPECT_EQ(point["B2"].toObject()["kind"].toString(), "text");
}

TEST_F(DiagramRun, ANameTheFieldWouldRefuseNeverBecomesAPath) {
    ui::var_sim_name->set("../outside"); // set() checks nothing, and the field has no focus
    click(ui::PlotButton);
    EXPECT_EQ(status(), "Invalid Simulation File Name!\n Please Re-enter Simulation File Name!");
    EXPECT_TRUE(status_background().contains("yellow"));
    EXPECT_EQ(run_state.runcounter, 0);
    // The name is refused before any folder is created, so nothing appears under the root or
    // beside it.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/Results"));
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/outside"));
}

// Below water's melting point part of the diagram may be solid: the window says so under the
// figure, and the figure reads out the nearest point under the mouse (nothing of it is saved).
TEST_F(DiagramRun, WindowWarnsBelowAMeltingPointAndReadsOutPoints) {
    choose_system("Alcohol-Water", "Ethanol", "Water");
    // Ethanol-Water at 2 mmHg gives a diagram that reaches below water's melting point, so the
    // label ends with the solid warning.
    type_into(ui::P_set->entry(), "2");
    click(ui::PlotButton);
    ASSERT_TRUE(run_state.PlotWindow);
    auto* line = run_state.PlotWindow->findChild<QLabel*>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().endsWith(
        "\nBelow the melting point of Water (0 °C): part of this diagram may be solid"))
        << line->text().toStdString();
    EXPECT_TRUE(status().startsWith("Plot Run #1")) << status().toStdString();

    auto* plot = run_state.PlotWindow->findChild<QCustomPlot*>();
    ASSERT_NE(plot, nullptr);
    // A replot lays out the axes first; without it the coordinate-to-pixel conversions below could
    // use stale geometry.
    plot->replot();
    auto* xy = qobject_cast<QCPCurve*>(plot->plottable(0));
    ASSERT_NE(xy, nullptr);
    // The eleventh data point of the first plottable, which is the x-y curve.
    const auto point = xy->data()->at(10);
    const QPointF at(xy->keyAxis()->coordToPixel(point->key),
                     xy->valueAxis()->coordToPixel(point->value));
    // A point 2 pixels right and 1 pixel below the data point still reads out that point as the
    // nearest one. x and y appear with four decimals, and T ends in °C.
    const QString text = figures::readout_at(plot, at + QPointF(2, 1));
    EXPECT_TRUE(text.startsWith("x = " + QString::number(point->key, 'f', 4) +
                                "\ny = " + QString::number(point->value, 'f', 4) + "\nT = "))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(" °C"));
    // The window's top-left corner is far from any curve, so the readout there is empty.
    EXPECT_EQ(figures::readout_at(plot, QPointF(1, 1)), "");
}
