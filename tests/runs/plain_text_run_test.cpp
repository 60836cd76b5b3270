// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Names, file names, citations, cells and refusals from the user's files reach every label and
// tool tip of the desktop as written, through the paths a user takes: never as HTML, whose
// pictures Qt would fetch and whose sizes it would obey.
#include "tests/runs/lab_fixture.hpp"
#include "tests/support/shown_text.hpp"
#include "ui/explore_page.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/new_window.hpp"
#include "ui/opened_mixtures.hpp"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace {

using test_support::shown_text;
using test_support::shown_tooltip;

// Each would draw a picture 9999 pixels wide, or restyle its line, if taken as HTML.
const QString kMixture = QStringLiteral("<img src=x width=9999 height=999>Mixture"); // 40 chars
// The first component's name; the diagram's melting-point note and the Explore feed label are
// expected to carry it whole.
const QString kLight = QStringLiteral("<h1>Light</h1>");
// The second component's name, expected inside the simulator's composition label.
const QString kHeavy = QStringLiteral("<b>Heavy</b>");
// Used as a JSON key by refused_mixture, so both status lines and the Explore tool tip must quote
// this key when the file is refused.
const QString kUnknownKey = QStringLiteral("<img src=x width=9999>");
// Used as the data file's own name, so the Lab Data status line and its tool tip must show it
// after "Opened ".
const QString kDataFile = QStringLiteral("<img src=x width=9999>.tsv");
// Written as the data file's leading "# " line, which the Lab Data page is expected to show as its
// citation and citation tool tip.
const QString kCitation = QStringLiteral("<h1>Kamihama</h1> et al.");
// Pasted in place of the first temperature so that the fit refuses that cell by its text.
const QString kCell = QStringLiteral("<b>368</b>");

// Benzene and toluene under other names: benzene melts at 5.49 °C, above a diagram at 10 mmHg.
QByteArray hostile_mixture() {
    // The names are spliced into the JSON unescaped, which keeps the document valid only because
    // none of the literals holds a double quote or a backslash; any new literal must keep that
    // rule.
    return R"({ "format": "brevant-mixture", "version": 1, "name": ")" + kMixture.toUtf8() +
           R"(", "components": [
    { "name": ")" +
           kLight.toUtf8() +
           R"(", "antoine": { "A": 6.90565, "B": 1211.033, "C": 220.79 },
      "molar_mass": 78.11, "density_25C": 873.8, "critical_temperature": 562.05,
      "normal_boiling_point": 80.09, "melting_point": 5.49 },
    { "name": ")" +
           kHeavy.toUtf8() +
           R"(", "antoine": { "A": 6.95464, "B": 1344.8, "C": 219.482 },
      "molar_mass": 92.14, "density_25C": 862.3, "critical_temperature": 591.75,
      "normal_boiling_point": 110.63, "melting_point": -94.95 } ],
  "model": { "name": "ideal" }, "source": "test" })";
}

// Holds only the format and version plus one key the reader does not know, so opening it must fail
// and name that key.
QByteArray refused_mixture() {
    return R"({ "format": "brevant-mixture", "version": 1, ")" + kUnknownKey.toUtf8() + R"(": 1 })";
}

// A comment line with the citation, a header of p/kPa, T/K, x1 and y1, then three rows all at
// 101.3 kPa.
QByteArray data_file() {
    return "# " + kCitation.toUtf8() +
           "\np/kPa\tT/K\tx1\ty1\n101.3\t368.18\t0.018\t0.18\n101.3\t360.5\t0.079\t0.418\n"
           "101.3\t357.27\t0.147\t0.51\n";
}

// A failed open is only a non-fatal expectation naming the file, so the path is returned even when
// nothing was written.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
    return file.fileName();
}

// What a person reads, and whether the widget could take it as anything but plain text.
struct Shown {
    QString text;
    // False whenever the widget could interpret rich text.
    bool plain;
};

// Only Qt::PlainText counts; Qt::AutoText would still let Qt guess at rich text from the tags.
Shown label(const QLabel* label) {
    return {shown_text(label), label->textFormat() == Qt::PlainText};
}

// A tool tip carries no format of its own, so plain is set to true and the check rests on the text
// shown_tooltip returns containing the literal.
Shown tooltip(const QString& tip) {
    return {shown_tooltip(tip), true};
}

// The tool tip of the first marked cell of the table.
QString marked_cell_tooltip(const QTableWidget* table) {
    // Rows are scanned before columns, so the first cell in reading order with a non-empty tool
    // tip wins; with none marked, an empty string comes back.
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (const QTableWidgetItem* item = table->item(r, c);
                item && !item->toolTip().isEmpty()) {
                return item->toolTip();
            }
        }
    }
    return {};
}

// The opened-mixtures list is cleared both before setup and after teardown, so a mixture opened in
// one test cannot reach the next.
class ShownAsWritten : public lab_test::LabRun {
protected:
    void SetUp() override {
        ui::clear_opened_mixtures();
        LabRun::SetUp();
    }
    void TearDown() override {
        // An empty chooser keeps later tests from being handed this test's path.
        ui::mixture_file_chooser() = {};
        ui::clear_opened_mixtures();
        LabRun::TearDown();
    }

    // File > Open Mixture…, the file chosen in the dialog.
    void open_mixture(const QString& path) {
        // The chooser is swapped for one that returns the given path; the open action is then
        // taken as the first action of the menu bar's first menu, and processEvents lets queued
        // work from opening finish before any widget is read.
        ui::mixture_file_chooser() = [path](QWidget*) { return path; };
        QMenu* file = window->menuBar()->actions().front()->menu();
        // ASSERT_NE in a void helper returns only from open_mixture, so the test goes on and fails
        // in its later checks instead.
        ASSERT_NE(file, nullptr);
        file->actions().front()->trigger();
        QApplication::processEvents();
    }
};

TEST_F(ShownAsWritten, EveryLabelAndToolTipShowsTheUsersTextAsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString refused = write(dir, "refused.json", refused_mixture());
    const QString mixture = write(dir, "mixture.json", hostile_mixture());
    const QString data = write(dir, kDataFile, data_file());
    // Clicking the Lab Data open button then loads the data file without showing a dialog.
    runs::set_lab_open_dialog([data](const QString&, const QString&) { return data; });
    const ui::ExplorePage* explore = ui::Explore_Page;
    // show(kind) yields an action that switches the window to that page, for use as a case's first
    // step.
    const auto show = [this](ui::PageKind kind) {
        return [this, kind] { window->show_frame(kind); };
    };
    // The opened file's columns, one temperature typed with tags.
    const QString bad_cells = "p/kPa\tT/K\tx1\ty1\n101.3\t" + kCell +
                              "\t0.018\t0.18\n101.3\t360.5\t0.079\t0.418\n"
                              "101.3\t357.27\t0.147\t0.51\n";

    // Cases run in order and share state: a case with no act reads what earlier ones left, e.g.
    // the composition label reads the mixture opened in the case just before it.
    const struct {
        const char* where;
        std::function<void()> act; // what the user does first, if anything
        std::function<Shown()> look;
        QString literal; // what must be read as written
    } cases[] = {
        {"simulator status line: a refused mixture file", [&] { open_mixture(refused); },
         [] { return label(ui::Info_Label); }, kUnknownKey},
        {"simulator: the mixture's name cut in its selector, whole in the tool tip",
         [&] { open_mixture(mixture); },
         [] { return tooltip(ui::comp1_select->option_menu()->toolTip()); }, kMixture},
        {"simulator: the composition's label",
         {},
         [] { return label(ui::Cin_slide->label()); },
         "Initial Comp. (" + kHeavy + ")"},
        {"diagram window: the note under the figure",
         [] {
             // The pressure field is set directly and the diagram run started; the note under the
             // figure is what this case then reads.
             ui::P_set->entry()->setText("10");
             click(ui::PlotButton);
         },
         [this] {
             // The note is taken as the first QLabel under the plot window; without a window,
             // Shown{} has empty text and plain false, so both checks fail.
             const QLabel* note =
                 run_state.PlotWindow ? run_state.PlotWindow->findChild<QLabel*>() : nullptr;
             return note ? label(note) : Shown{};
         },
         "melting point of " + kLight},
        {"Explore heading", show(ui::PageKind::ExplorePage),
         [explore] { return label(explore->heading); }, kMixture},
        {"Explore: a fraction's label",
         {},
         [explore] { return label(explore->feed->label()); },
         "Feed zF (" + kLight + ")"},
        {"Explore status line: a refused mixture file", [&] { open_mixture(refused); },
         [explore] { return label(explore->status); }, kUnknownKey},
        {"Explore status line's tool tip",
         {},
         [explore] { return tooltip(explore->status->toolTip()); },
         kUnknownKey},
        {"Lab Data heading", show(ui::PageKind::LabDataPage),
         [this] { return label(page->heading); }, kMixture},
        {"Lab Data status line: an opened file's name", [this] { click(page->open_button); },
         [this] { return label(page->status); }, "Opened " + kDataFile},
        {"Lab Data status line's tool tip",
         {},
         [this] { return tooltip(page->status->toolTip()); },
         "Opened " + kDataFile},
        {"Lab Data citation", {}, [this] { return label(page->citation_label); }, kCitation},
        {"Lab Data citation's tool tip",
         {},
         [this] { return tooltip(page->citation_label->toolTip()); },
         kCitation},
        {"Lab Data status line: a pasted cell refused",
         [&] {
             // The tagged value sits in the temperature column; fitting is what refuses it, and
             // the next case reads the tool tip it leaves on the marked cell.
             paste(bad_cells);
             click(page->fit_button);
         },
         [this] { return label(page->status); }, kCell},
        {"Lab Data: the refused cell's tool tip",
         {},
         [this] { return tooltip(marked_cell_tooltip(page->data_table)); },
         kCell},
    };
    // Each act runs right before its look, so the array's order is the path the user takes.
    for (const auto& c : cases) {
        if (c.act) {
            c.act();
        }
        const Shown shown = c.look();
        EXPECT_TRUE(shown.plain) << c.where;
        // contains rather than equality, since a label may wrap the literal in more words; the
        // literal must still appear whole, neither cut nor rewritten.
        EXPECT_TRUE(shown.text.contains(c.literal)) << c.where << ": " << shown.text.toStdString();
    }
    // Every label of the windows, whatever it shows now.
    for (const QWidget* top : {static_cast<QWidget*>(window.get()),
                               static_cast<QWidget*>(run_state.PlotWindow.data())}) {
        // The plot window must exist by now, made by the diagram case; ASSERT ends the test if it
        // does not.
        ASSERT_NE(top, nullptr);
        // Every QLabel in both windows is checked, including ones no case looked at, whatever text
        // they hold at this point.
        for (const QLabel* each : top->findChildren<QLabel*>()) {
            EXPECT_EQ(each->textFormat(), Qt::PlainText) << each->text().toStdString();
        }
    }
}

} // namespace
