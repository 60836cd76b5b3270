// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A mixture made from the compound library on the desktop: File > New Mixture from Compounds…
// opens it for every page, its diagram has brevant-cli's numbers, and Save as Mixture writes a
// file that brevant-cli opens as the same mixture.
#include "run_fixture.hpp"
#include "runs/mixture_save.hpp"
#include "thermo/library_models.hpp"
#include "thermo/library_table.hpp"
#include "ui/compound_picker.hpp"
#include "ui/explore_model_line.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/selected_system.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <map>
#include <qcustomplot.h>

namespace {

const QStringList kBenzeneCyclohexane = {"--compound",  "Benzene", "--compound",
                                         "Cyclohexane", "--model", "unifac"};

class CompoundMixture : public run_test::RunFixture {
protected:
    void SetUp() override {
        ui::clear_opened_mixtures();
        RunFixture::SetUp();
        // The user types and picks in the real picker; only its modal loop is left out.
        ui::compound_mixture_chooser() = [](QWidget* parent) -> std::optional<thermo::Mixture> {
            ui::CompoundPicker picker(thermo::compound_library(), parent);
            for (const char* typed : {"benzene", "cyclohexane"}) {
                picker.search()->selectAll();
                QTest::keyClicks(picker.search(), typed);
                QTest::keyClick(picker.search(), Qt::Key_Return);
            }
            return picker.mixture(); // UNIFAC: the first model offered
        };
    }
    void TearDown() override {
        RunFixture::TearDown();
        ui::clear_opened_mixtures();
        ui::compound_mixture_chooser() = {};
        runs::set_mixture_save_dialog({});
    }

    QAction* file_command(const QString& text) const {
        for (QAction* menu : window->menuBar()->actions()) {
            if (menu->text() == "File" && menu->menu() != nullptr) {
                for (QAction* action : menu->menu()->actions()) {
                    if (action->text() == text) {
                        return action;
                    }
                }
            }
        }
        return nullptr;
    }

    void new_from_compounds() {
        QAction* action = file_command("New Mixture from Compounds\u2026");
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
    }

    static QString cli(const QStringList& args) {
        QProcess process;
        process.start(QStringLiteral(BREVANT_BIN_DIR "/brevant-cli"), args);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

} // namespace

TEST_F(CompoundMixture, OpensForEveryPageAndItsDiagramHasTheCommandLinesNumbers) {
    new_from_compounds();
    EXPECT_EQ(ui::sys_type_select->get(), "Own Mixture");
    EXPECT_EQ(ui::selected_system_name(), "Benzene-Cyclohexane (ChemSep)");
    EXPECT_EQ(ui::selected_mixture().model.varying->title, "UNIFAC, ChemSep 8.32");

    type_into(ui::DataPoints_slide->entry(), "5");
    click(ui::PlotButton);
    ASSERT_TRUE(status().startsWith("Plot Run #1")) << status().toStdString();
    const QList<QLabel*> labels = run_state.PlotWindow->findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_TRUE(labels.front()->text().contains("minimum-boiling"))
        << labels.front()->text().toStdString();
    // The long name's headings break before their condition rather than run past the panels.
    QStringList headings;
    auto* figure = run_state.PlotWindow->findChild<QCustomPlot*>();
    for (int i = 0; figure != nullptr && i < figure->plotLayout()->elementCount(); ++i) {
        if (auto* text = qobject_cast<QCPTextElement*>(figure->plotLayout()->elementAt(i))) {
            headings.append(text->text());
        }
    }
    ASSERT_EQ(ui::P_set->entry()->text(), "760");
    EXPECT_EQ(headings, QStringList({"Benzene-Cyclohexane (ChemSep) X-Y Diagram\n(760.0 mmHg)",
                                     "Benzene-Cyclohexane (ChemSep) T-X-Y Diagram\n(760.0 mmHg)"}));

    // The run's table beside brevant-cli's for the same pair, pressure and grid.
    const xlsx::Workbook book =
        xlsx::read_workbook(results::excel_file_name(folder(), "VLE-Results"));
    const xlsx::Sheet& plot = *book.find("VLE_PLot");
    const QString csv = cli(QStringList{"diagram"} + kBenzeneCyclohexane +
                            QStringList{"--pressure", ui::P_set->entry()->text(), "--unit", "mmHg",
                                        "--points", "5", "--format", "csv"});
    // The run names the library model and its data, not the ideal placeholder beside them.
    std::map<QString, QString> info;
    for (int row = 0; row < 20; ++row) {
        if (plot.find(row, 0) != nullptr && plot.find(row, 1) != nullptr) {
            info[plot.find(row, 0)->text] = plot.find(row, 1)->text;
        }
    }
    EXPECT_EQ(info["Model"], "unifac");
    EXPECT_EQ(info["Source"], "UNIFAC, ChemSep 8.32");
    const QStringList lines = csv.split('\n');
    ASSERT_GE(lines.size(), 6);
    int heading = 0; // the point table's heading row, below the run's information
    while (heading < 100 &&
           !(plot.find(heading, 1) != nullptr && plot.find(heading, 1)->text == "x (Benzene)")) {
        ++heading;
    }
    ASSERT_LT(heading, 100);
    for (int point = 0; point < 5; ++point) {
        const QStringList cells = lines[point + 1].split(',');
        ASSERT_GE(cells.size(), 4);
        for (int column = 1; column <= 3; ++column) { // x, y, T
            const xlsx::CellValue* cell = plot.find(heading + 1 + point, column);
            ASSERT_NE(cell, nullptr) << point << "," << column;
            EXPECT_NEAR(cell->number, cells[column].toDouble(), 1.5e-3)
                << "point " << point << " column " << column;
        }
    }
}

TEST_F(CompoundMixture, SaveAsMixtureWritesAFileTheCommandLineOpensAsTheSameMixture) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pair.json");
    runs::set_mixture_save_dialog([&path](const QString&, const QString&) { return path; });
    // Nothing opened yet: nothing to save.
    runs::Save_Mixture(window.get());
    EXPECT_TRUE(status().startsWith("No Opened Mixture Selected!"));
    EXPECT_FALSE(QFile::exists(path));

    new_from_compounds();
    QAction* save = file_command("Save as Mixture\u2026");
    if (save != nullptr) {
        save->trigger(); // wired where the program is put together
    } else {
        runs::Save_Mixture(window.get());
    }
    EXPECT_EQ(status(), "Mixture File Saved: pair.json");
    const QStringList conditions = {"--pressure", "760", "--points", "11"};
    EXPECT_EQ(cli(QStringList{"diagram", "--mixture", path} + conditions),
              cli(QStringList{"diagram"} + kBenzeneCyclohexane + conditions));
    // The same bytes as brevant-cli's own mixture file of the pair.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()),
              cli(QStringList{"mixture"} + kBenzeneCyclohexane));
}

TEST_F(CompoundMixture, MadeOnTheExplorePageItBecomesThatPagesSystem) {
    window->show_frame(ui::PageKind::ExplorePage);
    new_from_compounds();
    EXPECT_TRUE(window->frames.at(ui::PageKind::ExplorePage)->isVisible());
    EXPECT_EQ(ui::selected_system_name(), "Benzene-Cyclohexane (ChemSep)");
    EXPECT_EQ(ui::explore_model_line(), "Model: UNIFAC, ChemSep 8.32");
}
