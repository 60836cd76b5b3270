// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/results_workbook.hpp"
#include "run_fixture.hpp"
#include "storage/atomic_file.hpp"
#include "tests/support/workbook_test_support.hpp"
#include "ui/diagram_canvas.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QGraphicsSimpleTextItem>
#include <QProcess>

using run_test::RunFixture;

namespace {

// One drawn overlay text: its string, its bounding-box centre in scene coordinates, its brush
// colour and whether its font is italic.
struct ShownText {
    QString text;
    QPointF centre;
    QColor colour;
    bool italic;
};

// Items come in the order items_with_tag returns them, which the tests index into; the static_cast
// relies on every tagged item being a QGraphicsSimpleTextItem.
QList<ShownText> overlay_texts(const QString& tag) {
    QList<ShownText> shown;
    for (QGraphicsItem* item : ui::D_canvas->items_with_tag(tag)) {
        auto* text = static_cast<QGraphicsSimpleTextItem*>(item);
        // The centre is mapped to scene coordinates so that it compares directly with the canvas
        // pixel places the tests expect.
        shown.append({text->text(), text->mapToScene(text->boundingRect().center()),
                      text->brush().color(), text->font().italic()});
    }
    return shown;
}

// Adds up the items under every tag in runs::kOverlayTags; a complete point display counts 12 in
// these tests, and zero means no overlay.
int overlay_count() {
    int count = 0;
    for (const QString& tag : runs::kOverlayTags) {
        count += static_cast<int>(ui::D_canvas->items_with_tag(tag).size());
    }
    return count;
}

} // namespace

class PointRun : public RunFixture {
protected:
    // The find result is dereferenced without a check, so the workbook must already hold a
    // VLE_Point sheet.
    xlsx::Sheet point_sheet() const {
        const auto book = xlsx::read_workbook(results::excel_file_name(folder(), "VLE-Results"));
        return *book.find("VLE_Point");
    }
};

TEST_F(PointRun, OverlayShowsInputsInBlueAndResultsInPurpleAtTheirPlaces) {
    ui::CinUnit_set->set("mole fraction");
    type_into(ui::Cin_slide->entry(), "0.3");
    click(ui::PointEstButton);
    // The first run of a fresh fixture must report itself as Point #1 on the status line.
    ASSERT_TRUE(status().startsWith("Point #1  Runtime: ")) << status().toStdString();

    const QColor blue(0, 0, 255);
    const QColor purple(160, 32, 240);
    // tag and index pick the index-th item drawn under that tag; x and y are the expected centre,
    // allowed to be off by 1 pixel.
    struct Expected {
        const char* tag;
        int index;
        QString text;
        int x, y;
        QColor colour;
        bool italic;
    };
    // Hexane-Ethanol: the entered 0.3 is the ethanol's, so the still holds x0 = 0.7 of hexane.
    const Expected expected[] = {
        {"Inp", 0, "Blue: Input", 54, 40, blue, false},
        {"Outp", 0, "Purple: Output", 65, 55, purple, true},
        {"Tb", 0, "Boil. Point: 58.3 °C", 205, 145, purple, true},
        {"VC", 0, "(MVC: Hexane, LVC: Ethanol)", 315, 8, purple, false},
        {"IntComp", 0, "Initial Comp.", 390, 255, blue, false},
        {"Comp2", 0, "(Ethanol)", 390, 270, blue, false},
        {"Comp2", 1, "0.30 Mol. Frac.", 390, 286, blue, false},
        {"P", 0, "Pressure:", 490, 47, blue, false},
        {"P", 1, "760.0 (mmHg)", 490, 65, blue, false},
        {"CondMF", 0, "Cond. Mol. Frac: 0.668 (Hexane)", 380, 450, purple, true},
        {"StillMF", 0, "Still. Liq. Mol. Frac:", 270, 580, purple, true},
        {"StillMF", 1, "0.700 (Hexane)", 270, 595, purple, true},
    };
    // Twelve, matching the twelve expected rows, so no extra text is drawn under any known tag.
    EXPECT_EQ(overlay_count(), 12);
    for (const Expected& e : expected) {
        const QList<ShownText> shown = overlay_texts(e.tag);
        // Guards the index before shown[e.index] is read, so a missing item fails instead of
        // reading past the list.
        ASSERT_GT(shown.size(), e.index) << e.tag;
        const ShownText& item = shown[e.index];
        EXPECT_EQ(item.text, e.text) << e.tag;
        EXPECT_NEAR(item.centre.x(), e.x, 1.0) << e.tag;
        EXPECT_NEAR(item.centre.y(), e.y, 1.0) << e.tag;
        EXPECT_EQ(item.colour, e.colour) << e.tag;
        EXPECT_EQ(item.italic, e.italic) << e.tag;
    }

    // Row 0 of the sheet holds the seven headers; row 1 holds this run's values.
    const xlsx::Sheet sheet = point_sheet();
    const QStringList headers = {"Point #",
                                 "Binary System",
                                 "Pressure (mmHg)",
                                 "Initial Comp. (Ethanol Mol. Frac.)",
                                 "x (Hexane Mol. Frac.)",
                                 "y (Hexane Mol. Frac.)",
                                 "Tb (°C)"};
    for (int column = 0; column < 7; ++column) {
        ASSERT_NE(sheet.find(0, column), nullptr);
        EXPECT_EQ(sheet.find(0, column)->text, headers[column]);
    }
    // Column 3 keeps the entered ethanol fraction 0.3, while column 4 holds the still's 0.7 of
    // hexane, both compared exactly.
    EXPECT_EQ(sheet.find(1, 0)->number, 1);
    EXPECT_EQ(sheet.find(1, 1)->text, "Hexane-Ethanol");
    EXPECT_EQ(sheet.find(1, 3)->number, 0.3);
    EXPECT_EQ(sheet.find(1, 4)->number, 0.7);
}

TEST_F(PointRun, PositionsScaleWithThePictureHalvesToEven) {
    // The window is destroyed before the scale changes so that the new one is built at 1.5; the
    // point button of the new window is then connected to VLE_Point by hand.
    window.reset();
    const double saved = ui::picture_scaling_factor;
    ui::picture_scaling_factor = 1.5;
    window = std::make_unique<ui::MainApp>(run_test::source_assets());
    QObject::connect(ui::PointEstButton, &QPushButton::clicked,
                     [this] { runs::VLE_Point(run_state); });
    click(ui::PointEstButton);
    // Restored right after the run so later tests build their windows at the old scale.
    ui::picture_scaling_factor = saved;

    EXPECT_EQ(ui::D_canvas->width(), 825);
    EXPECT_EQ(ui::D_canvas->height(), 960);
    // From the places in the first test: 65×1.5 = 97.5 rounds to 98, while 55×1.5 = 82.5 rounds to
    // 82, each half going to the even neighbour.
    const ShownText outp = overlay_texts("Outp").front();
    EXPECT_NEAR(outp.centre.x(), 98, 1.0);
    EXPECT_NEAR(outp.centre.y(), 82, 1.0);
    // Likewise 490×1.5 = 735 is whole and 47×1.5 = 70.5 rounds to 70.
    const ShownText pressure = overlay_texts("P").front();
    EXPECT_NEAR(pressure.centre.x(), 735, 1.0);
    EXPECT_NEAR(pressure.centre.y(), 70, 1.0);
}

TEST_F(PointRun, EachRunReplacesTheLastDisplayAndRowsStepByThree) {
    type_into(ui::P_set->entry(), "1.37");
    ui::PUnit_set->set("atm");
    click(ui::PointEstButton);
    click(ui::PlotButton);
    // The run between the two point runs is a diagram run, which leaves no overlay items behind.
    EXPECT_EQ(overlay_count(), 0); // a diagram run clears the overlay
    ASSERT_TRUE(run_state.PlotWindow);
    // A QPointer turns null if the plot window is deleted, so the check below covers both deleting
    // and hiding it.
    QPointer<QWidget> window_shown = run_state.PlotWindow;
    click(ui::PointEstButton);
    QApplication::processEvents();
    EXPECT_TRUE(window_shown.isNull() || !window_shown->isVisible());
    EXPECT_EQ(overlay_count(), 12);
    EXPECT_TRUE(status().startsWith("Point #2  Runtime: "));
    click(ui::PointEstButton);
    // The third point run replaces the display instead of adding to it.
    EXPECT_EQ(overlay_count(), 12); // never two overlays at once

    const xlsx::Sheet sheet = point_sheet();
    // Each run writes a header row at 3·run and a value row at 3·run+1, leaving row 3·run+2 empty,
    // so runs 1 to 3 start at rows 0, 3 and 6.
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(sheet.find(3 * run, 0)->text, "Point #") << run;
        EXPECT_EQ(sheet.find(3 * run + 1, 0)->number, run + 1) << run;
        // The sheet keeps the pressure as typed, while the overlay rounds it to one decimal, "1.4
        // (atm)".
        EXPECT_EQ(sheet.find(3 * run + 1, 2)->number, 1.37) << run; // as entered, unrounded
    }
    EXPECT_EQ(sheet.find(2, 0), nullptr);
    EXPECT_EQ(overlay_texts("P")[1].text, "1.4 (atm)");
}

TEST_F(PointRun, FirstRunIsAPointRunCreatesBothSheets) {
    click(ui::PointEstButton);
    const auto book = xlsx::read_workbook(results::excel_file_name(folder(), "VLE-Results"));
    ASSERT_EQ(book.sheets.size(), 2u);
    // The plot sheet is created first under the name "VLE_PLot" and left empty, even though the
    // first run was a point run.
    EXPECT_EQ(book.sheets[0].name, "VLE_PLot");
    EXPECT_TRUE(book.sheets[0].cells.empty());
    EXPECT_EQ(book.sheets[1].name, "VLE_Point");
    // Fourteen cells: seven headers and seven values of the one run.
    EXPECT_EQ(book.sheets[1].cells.size(), 14u);
}

TEST_F(PointRun, WorkbookFailureStillCounts) {
    // Deletes the temporary copy of the workbook just before it is synced, so the save fails after
    // the run itself has finished.
    storage::set_before_sync_hook([](const QString& temporary) {
        if (temporary.contains(".xlsx."))
            QFile::remove(temporary);
    });
    click(ui::PointEstButton);
    // Cleared before any check, so a failing expectation cannot leave the hook in place for later
    // tests.
    storage::set_before_sync_hook({});
    EXPECT_EQ(status(), "Permission Denied, Numerical Result for Run 1 Not Saved!\n"
                        "Please Close the Excel File Before Running!");
    EXPECT_TRUE(status_background().contains("yellow"));
    // The run still counts and still draws its overlay, though no workbook file is left behind.
    EXPECT_EQ(run_state.point_runcounter, 1);
    EXPECT_EQ(overlay_count(), 12);
    EXPECT_FALSE(QFileInfo::exists(results::excel_file_name(folder(), "VLE-Results")));
}

// A workbook whose sheet a spreadsheet program left in a form we cannot edit: not a file-system
// error, yet the run was attempted, so it counts and the next block lands one further.
TEST_F(PointRun, AWorkbookThatCannotBeEditedStillCounts) {
    click(ui::PointEstButton);
    const QString file = results::excel_file_name(folder(), "VLE-Results");
    // The good bytes are kept so the file can be put back after the broken run.
    const QByteArray good = workbook_test::file_bytes(file);
    // The sheet's part is gone: the package still opens, but there is nothing safe to edit.
    const QString drop_sheet =
        "import sys, zipfile\n"
        "src = zipfile.ZipFile(sys.argv[1]).infolist()\n"
        "data = {i.filename: zipfile.ZipFile(sys.argv[1]).read(i) for i in src}\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as out:\n"
        "    for i in src:\n"
        "        if i.filename != 'xl/worksheets/sheet2.xml':\n"
        "            out.writestr(i, data[i.filename])\n";
    ASSERT_EQ(QProcess::execute("/usr/bin/python3", {"-c", drop_sheet, file}), 0);
    const QByteArray unusable = workbook_test::file_bytes(file);

    click(ui::PointEstButton);
    EXPECT_EQ(status(), "Cannot Edit VLE_Calculation_VLE-Results_Results.xlsx, Numerical Result "
                        "for Run 2 Not Saved!\nPlease Close, Repair or Move the File Before "
                        "Running!");
    EXPECT_EQ(run_state.point_runcounter, 2);
    // The refused run leaves the file byte for byte as it found it.
    EXPECT_EQ(workbook_test::file_bytes(file), unusable);

    // With the good file back, run 3 lands at rows 6 and 7, because the refused run 2 still took
    // its block, and rows 3 to 5 stay empty.
    ASSERT_TRUE(workbook_test::write_bytes(file, good));
    click(ui::PointEstButton);
    const xlsx::Sheet rows = point_sheet();
    EXPECT_EQ(rows.find(6, 0)->text, "Point #");
    EXPECT_EQ(rows.find(7, 0)->number, 3);
    EXPECT_EQ(rows.find(3, 0), nullptr);
}

TEST_F(PointRun, InvalidNameIsRepairedWhenTheButtonTakesTheFocus) {
    // The keys are typed after the name already in the entry; clicking the button takes the focus
    // away from it, and that is when the name is put back to VLE-Results before the workbook is
    // written.
    ui::var_sim_name->fileEntry()->setFocus();
    QTest::keyClicks(ui::var_sim_name->fileEntry(), " x.y");
    click(ui::PointEstButton);
    EXPECT_EQ(ui::var_sim_name->get(), "VLE-Results");
    EXPECT_TRUE(QFileInfo::exists(results::excel_file_name(folder(), "VLE-Results")));
}

// A bubble point above the lower critical temperature, or below the lower melting point
// of the pair, is no result: nothing is drawn, saved or counted, and the message gives the range.
TEST_F(PointRun, PressuresOutsideTheUsableRangeAreRefusedWithTheLimit) {
    struct Case {
        const char* pressure;
        const char* refusal; // empty when the run goes through
    };
    // Each bound is tried just past its limit and exactly at it: 39557.2 is refused while 39557.1
    // runs, and 0.000001 is refused while 0.0051794 runs.
    const Case cases[] = {
        {"10000000", "Bubble Point of Hexane-2-Propanol at 10000000 mmHg Lies Above the Critical "
                     "Temperature of Hexane (234.45 °C)!\nPlease Enter a Pressure up to 39557.1 "
                     "mmHg."},
        {"39557.2", "Bubble Point of Hexane-2-Propanol at 39557.2 mmHg Lies Above the Critical "
                    "Temperature of Hexane (234.45 °C)!\nPlease Enter a Pressure up to 39557.1 "
                    "mmHg."},
        {"39557.1", ""},
        {"0.000001", "Bubble Point of Hexane-2-Propanol at 0.000001 mmHg Lies Below the Melting "
                     "Point of Hexane (-95 °C)!\nPlease Enter a Pressure of at Least 0.0051794 "
                     "mmHg."},
        {"0.0051794", ""},
    };
    choose_system("Alkane-Alcohol", "Hexane", "2-Propanol");
    ui::CinUnit_set->set("mole fraction");
    type_into(ui::Cin_slide->entry(), "0.5");
    int counted = 0;
    for (const Case& c : cases) {
        type_into(ui::P_set->entry(), c.pressure);
        click(ui::PointEstButton);
        // An empty refusal means the run must go through and be counted as the next point.
        if (*c.refusal == 0) {
            ++counted;
            EXPECT_TRUE(status().startsWith(QString("Point #%1  Runtime: ").arg(counted)))
                << c.pressure << " " << status().toStdString();
            EXPECT_EQ(overlay_count(), 12);
        } else {
            EXPECT_EQ(status(), c.refusal);
            EXPECT_TRUE(status_background().contains("yellow"));
            // A refused run leaves whatever the last accepted run drew: 12 items once one has run,
            // none before.
            EXPECT_EQ(overlay_count(), counted > 0 ? 12 : 0) << c.pressure;
        }
        // The counter moves only on accepted runs, so refusals never take a row block.
        EXPECT_EQ(run_state.point_runcounter, counted) << c.pressure;
    }
    // The run at the upper limit boils at the critical temperature, not above it.
    EXPECT_EQ(point_sheet().find(1, 6)->number, 234.45);
}
