// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Lab Data page keeps data that belong together together: a pasted table replaces the data
// (Ctrl+Z brings them back), rows of two sources are not fitted, a file's citation is saved only
// with that file's data, and a message about other data or settings does not stay.
#include "inputs/files/input_files.hpp"
#include "tests/runs/lab_fixture.hpp"
#include "ui/dropdown.hpp"
#include "ui/simulation_page.hpp"

#include <QLabel>
#include <QTableWidget>
#include <functional>

namespace {

using lab_test::kExample;
using lab_test::LabRun;

// The name under which the page cites the file that SetUp opens: the cases expect it as the data's
// source, after "edited from", and inside the mixed-sources message.
const QString kFileName = QStringLiteral("ethanol-water-101.3kPa.tsv");

// Ten rows measured elsewhere: the example's last ten, each 0.3 K warmer.
QString other_rows(bool with_header) {
    // The header decides what a paste does: with the '#' line and the column line, the paste
    // counts as a whole table and replaces the data; without them, the ten rows land over existing
    // rows and the fit is refused.
    QString text = with_header ? "# Another still, 2026\np/kPa\tT/K\tx1\ty1\n" : "";
    // Trimming first keeps a trailing newline from making an empty last line, so the last ten
    // lines taken below are all data rows.
    const QStringList lines = lab_test::example_text().trimmed().split('\n');
    for (const QString& line : lines.mid(lines.size() - 10)) {
        QStringList cells = line.trimmed().split('\t');
        // Column 1 is T/K, rewritten with two decimals, so a temperature of 368.18 would become
        // "368.48".
        cells[1] = QString::number(cells[1].toDouble() + 0.3, 'f', 2);
        text += cells.join('\t') + "\n";
    }
    return text;
}

class LabSources : public LabRun {
protected:
    // Every test starts from the example file opened through the Open button, with the dialog
    // replaced so no window appears. The 22 rows are the header row plus 21 points, and the
    // assertion stops the test if the file did not load.
    void SetUp() override {
        LabRun::SetUp();
        window->show_frame(ui::PageKind::LabDataPage);
        runs::set_lab_open_dialog([](const QString&, const QString&) { return kExample; });
        click(page->open_button);
        ASSERT_EQ(page->cells().size(), 22);
    }

    // The focus and the current cell decide where Ctrl+V lands. The events are processed so the
    // page has handled the paste before the caller checks it.
    void paste_at(int row, const QString& text) {
        page->data_table->setFocus();
        page->data_table->setCurrentCell(row, 0);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(page->data_table, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // The source line of the mixture file that Save as Mixture writes of the fit shown.
    std::string saved_mixture_source() {
        const QString path = root.filePath("fitted.json");
        // The save dialog is replaced to answer with a file in the test's folder; the lambda holds
        // the path by reference, which lives until the click returns.
        runs::set_lab_save_dialog([&path](const QString&, const QString&) { return path; });
        click(page->mixture_button);
        const inputs::MixtureFileResult read = inputs::read_mixture_file(path.toStdString());
        // The page's status line is printed too, because a refused save explains itself there.
        EXPECT_TRUE(read.ok()) << read.error << " / " << page->status->text().toStdString();
        // Removing the file means the next call in a loop cannot read a stale one.
        QFile::remove(path);
        // An empty string on failure makes the callers' find() checks fail instead of passing.
        return read.ok() ? read.source : std::string();
    }
};

// The cases run one after another on the same page. Each relies on Ctrl+Z at its end to bring back
// the file's 22-row table for the next case.
TEST_F(LabSources, APasteReplacesTheTableOrIsRefusedWhenItMixesSources) {
    const struct {
        const char* what;
        int row;
        QString pasted;
        qsizetype rows_after;
        QString status;
        QString fitted; // the start of the status line after Fit
    } cases[] = {
        {"a table with its header at the first cell", 0, other_rows(true), 11,
         "Pasted 10 Rows in Place of the Table (Ctrl+Z Undoes It)\nPress Fit to Compare the Models",
         "10 Points at "},
        {"rows without a header over the first ten rows", 1, other_rows(false), 22,
         "Rows of different sources are mixed (10 rows pasted, 11 rows from " + kFileName + ")",
         "Rows of different sources are mixed (10 rows pasted, 11 rows from " + kFileName +
             "): paste a whole table with its header row to replace the data, or delete the "
             "rows that do not belong."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paste_at(c.row, c.pasted);
        // 11 rows are the pasted header plus ten rows; 22 means the refused paste still left the
        // file's rows in place.
        EXPECT_EQ(page->cells().size(), c.rows_after);
        EXPECT_TRUE(page->status->text().startsWith(c.status))
            << page->status->text().toStdString();
        click(page->fit_button);
        EXPECT_TRUE(page->status->text().startsWith(c.fitted))
            << page->status->text().toStdString();
        // A diagram is expected only when the fit reported "N Points at", that is, only for the
        // table that replaced the data.
        EXPECT_EQ(page->diagram_figure() != nullptr, c.fitted.endsWith("Points at "));
        EXPECT_EQ(page->source(), c.row == 0 ? "Pasted Cells" : "edited from " + kFileName);

        // Ctrl+Z: the file's table as it was, cited again.
        page->data_table->setFocus();
        QTest::keyClick(page->data_table, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(page->cells().size(), 22);
        EXPECT_EQ(cell(1, 1), "368.18");
        EXPECT_EQ(page->source(), kFileName);
        EXPECT_EQ(page->citation().size(), 3);
        EXPECT_EQ(page->diagram_figure(), nullptr);
    }
}

// Open is clicked again in each case, so every change starts from the untouched file and the
// changes do not pile up.
TEST_F(LabSources, ACitationIsSavedOnlyWithItsFilesOwnData) {
    const QString kamihama = "Source: Kamihama et al.";
    const struct {
        const char* what;
        std::function<void()> change;
        QString source;
        qsizetype points;
        bool cited;
    } cases[] = {
        {"the file as opened", [] {}, kFileName, 21, true},
        {"a value edited", [this] { page->data_table->item(5, 3)->setText("0.62"); },
         "edited from " + kFileName, 21, false},
        {"a row deleted",
         [this] {
             page->data_table->setCurrentCell(3, 0);
             click(page->delete_rows_button);
         },
         "edited from " + kFileName, 20, false},
        {"its rows deleted, then other rows pasted under its header",
         [this] {
             page->data_table->clearSelection();
             // Rows 1 to 21 across columns 0 to 3 are every data row under the header row. Pasting
             // ten headerless rows at row 1 then leaves only pasted data, cited as "Pasted Cells"
             // with 10 points.
             page->data_table->setRangeSelected(QTableWidgetSelectionRange(1, 0, 21, 3), true);
             click(page->delete_rows_button);
             paste_at(1, other_rows(false));
         },
         "Pasted Cells", 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        click(page->open_button);
        c.change();
        QApplication::processEvents();
        EXPECT_EQ(page->source(), c.source);
        // The citation label carries the file's citation in its tool tip; only the unedited file
        // keeps it.
        EXPECT_EQ(page->citation_label->toolTip().contains(kamihama), c.cited);
        click(page->fit_button);
        ASSERT_NE(page->diagram_figure(), nullptr) << page->status->text().toStdString();
        const std::string source = saved_mixture_source();
        // For example, "21 points of ethanol-water-101.3kPa.tsv at " for the file as opened.
        const std::string expected =
            std::to_string(c.points) + " points of " + c.source.toStdString() + " at ";
        EXPECT_NE(source.find(expected), std::string::npos) << source;
        EXPECT_EQ(source.find("Kamihama") != std::string::npos, c.cited) << source;
    }
}

// Each case first leaves a message, then makes a change. The status must become the outdated
// message, and no cell may keep a background mark.
TEST_F(LabSources, AMessageAboutOtherDataOrSettingsGoesWithThem) {
    const QString outdated = ui::LabDataPage::kOutdatedStatus;
    const struct {
        const char* what;
        std::function<void()> message; // leaves a message on the status line
        std::function<void()> change;
    } cases[] = {
        {"a refusal naming the system, after the system changed",
         [this] {
             // With the Ketone-Alcohol system chosen, Fit on the ethanol-water data leaves a
             // message naming that system.
             choose_system("Ketone-Alcohol", "Acetone", "Methanol");
             click(page->fit_button);
         },
         [this] {
             // The system is changed on the simulation page, and the test comes back so the Lab
             // Data page shows what the change did.
             window->show_frame(ui::PageKind::SimulationPage);
             choose_system("Alcohol-Water", "Ethanol", "Water");
             window->show_frame(ui::PageKind::LabDataPage);
         }},
        {"a marked cell, after it was mended",
         [this] {
             // Column 2 is x1, and 1.2 is no mole fraction, so Fit marks this cell.
             page->data_table->item(4, 2)->setText("1.2");
             click(page->fit_button);
         },
         [this] { page->data_table->item(4, 2)->setText("0.1"); }},
        {"a saved mixture file, after the data changed",
         [this] {
             click(page->fit_button);
             saved_mixture_source();
         },
         [this] { page->data_table->item(5, 3)->setText("0.62"); }},
        {"a saved mixture file, after α was typed",
         [this] {
             click(page->fit_button);
             saved_mixture_source();
         },
         [this] {
             // Backspace shortens the α of 0.3 set in the loop, so the change is a keystroke in
             // the entry rather than a setText.
             page->alpha->entry()->setFocus();
             QTest::keyClick(page->alpha->entry(), Qt::Key_Backspace);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same system, a freshly opened file and α 0.3, whatever the
        // previous case changed.
        choose_system("Alcohol-Water", "Ethanol", "Water");
        page->refresh_context();
        click(page->open_button);
        page->alpha->entry()->setText("0.3");
        c.message();
        const QString message = page->status->text();
        // Asserting first makes sure the later equality comes from the change and not from a
        // status that was already outdated.
        ASSERT_NE(message, outdated);
        c.change();
        EXPECT_EQ(page->status->text(), outdated) << "was: " << message.toStdString();
        // The check covers every cell, so a mark left by the refused fit fails here even once its
        // message is gone.
        for (int r = 0; r < page->data_table->rowCount(); ++r) {
            for (int col = 0; col < page->data_table->columnCount(); ++col) {
                const QTableWidgetItem* item = page->data_table->item(r, col);
                EXPECT_TRUE(item == nullptr || item->background().style() == Qt::NoBrush)
                    << "row " << r << ", column " << col;
            }
        }
    }
}

} // namespace
