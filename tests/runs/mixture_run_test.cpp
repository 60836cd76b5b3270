// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// An opened mixture on the simulation page: File > Open Mixture…, the sixth system type, and
// the diagram and point runs on it.
#include "run_fixture.hpp"
#include "thermo/component_data.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/selected_system.hpp"
#include "xlsx/workbook_reader.hpp"

#include <QAction>
#include <QFile>
#include <QMenuBar>
#include <sys/stat.h>

namespace {

// The examples folder is found through the source-directory macro set by the build, so the tests
// do not depend on the working directory.
const QString kExamples = QStringLiteral(BREVANT_SOURCE_DIR "/examples/");
// The five built-in system types in their listed order; "Own Mixture" is expected as a sixth entry
// only after a mixture is opened.
const QStringList kBuiltInTypes = {"Alkane-Alcohol", "Alcohol-Water", "Ketone-Alcohol",
                                   "Alcohol-Alcohol", "Alcohol-Ester"};

class MixtureRun : public run_test::RunFixture {
protected:
    // The opened mixtures are cleared before the base SetUp, so the window it builds lists none
    // left by an earlier test. The file chooser is replaced to return whatever open() put in
    // chosen.
    void SetUp() override {
        ui::clear_opened_mixtures();
        RunFixture::SetUp();
        ui::mixture_file_chooser() = [this](QWidget*) { return chosen; };
    }
    // The chooser is emptied in TearDown, because its lambda captures this fixture and must not
    // outlive it.
    void TearDown() override {
        RunFixture::TearDown();
        ui::clear_opened_mixtures();
        ui::mixture_file_chooser() = {};
    }

    // Finds the menu titled "File" and returns its first action. It gives nullptr when there is no
    // such menu, or when the menu is empty, since value(0) returns null on an empty list.
    QAction* open_action() const {
        for (QAction* menu : window->menuBar()->actions()) {
            if (menu->text() == "File" && menu->menu() != nullptr) {
                return menu->menu()->actions().value(0);
            }
        }
        return nullptr;
    }

    // A failed ASSERT here returns only from this helper, and the test goes on.
    void open(const QString& file) {
        chosen = file;
        QAction* action = open_action();
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
    }

    // Reads back the results workbook that the runs wrote into the fixture's folder.
    xlsx::Workbook workbook() const {
        return xlsx::read_workbook(results::excel_file_name(folder(), "VLE-Results"));
    }

    QString chosen;
};

} // namespace

TEST_F(MixtureRun, FileMenuComesFirstAndOwnMixtureAppearsOnlyOnceOpened) {
    ASSERT_FALSE(window->menuBar()->actions().isEmpty());
    EXPECT_EQ(window->menuBar()->actions().front()->text(), "File");
    EXPECT_EQ(open_action()->text(), QString("Open Mixture\u2026"));
    EXPECT_EQ(open_action()->shortcut(), QKeySequence("Ctrl+O"));
    // Before any file is opened, only the built-in types are offered.
    EXPECT_EQ(ui::sys_type_select->items(), kBuiltInTypes);

    open(kExamples + "acetone-chloroform.json");
    // Opening a mixture adds the sixth type and selects it. The first box then lists mixtures and
    // the second box lists the LVC.
    EXPECT_EQ(ui::sys_type_select->items(), kBuiltInTypes + QStringList{"Own Mixture"});
    EXPECT_EQ(ui::sys_type_select->get(), "Own Mixture");
    EXPECT_EQ(ui::comp1_select->items(), QStringList{"Acetone-Chloroform"});
    EXPECT_EQ(ui::comp2_select->items(), QStringList{"Chloroform"});
    EXPECT_EQ(ui::comp1_select->label()->text(), "Mixture");
    EXPECT_EQ(ui::comp2_select->label()->text(), "LVC");
    EXPECT_EQ(ui::Cin_slide->label()->text(), "Initial Comp. (Chloroform)");
    EXPECT_EQ(ui::selected_system_name(), "Acetone-Chloroform");
    EXPECT_EQ(ui::selected_mixture().model.kind, thermo::ModelKind::VanLaar);

    // A second mixture joins the list and is shown; choosing the first again shows its LVC.
    open(kExamples + "benzene-toluene.json");
    EXPECT_EQ(ui::comp1_select->items(), (QStringList{"Acetone-Chloroform", "Benzene-Toluene"}));
    EXPECT_EQ(ui::comp2_select->get(), "Toluene");
    // Choosing a mixture again brings back its own LVC, not the one shown last.
    ui::SimulationPage::Change_Mixture("Acetone-Chloroform");
    EXPECT_EQ(ui::comp2_select->get(), "Chloroform");

    // The built-in types are unchanged beside it.
    ui::sys_type_select->set("Alcohol-Water");
    ui::SimulationPage::Change_System_Type("Alcohol-Water");
    EXPECT_EQ(ui::comp1_select->label()->text(), "Alcohol");
    EXPECT_EQ(ui::Cin_slide->label()->text(), "Initial Comp. (Water)");
    EXPECT_EQ(ui::selected_system_name(), "Ethanol-Water");
}

TEST_F(MixtureRun, ARefusedFileChangesNothingButTheStatus) {
    QTemporaryDir dir;
    QFile bad(dir.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{ \"format\": \"brevant-mixture\", \"version\": 3 }");
    bad.close();
    open(dir.filePath("bad.json"));
    // The refusal names the file and the version field, and the status background turns yellow.
    EXPECT_EQ(status(), "bad.json: version: 1 or 2 is needed, found 3.");
    EXPECT_TRUE(status_background().contains("yellow"));
    // A named pipe would keep the program waiting for data: refused at once.
    ASSERT_EQ(::mkfifo(dir.filePath("pipe.json").toLocal8Bit().constData(), 0600), 0);
    open(dir.filePath("pipe.json"));
    EXPECT_EQ(status(), "pipe.json: this is a named pipe (FIFO), not a mixture file.");
    // After both refusals there is still no sixth type, and the selection has stayed on the first
    // built-in type.
    EXPECT_EQ(ui::sys_type_select->items(), kBuiltInTypes);
    EXPECT_EQ(ui::sys_type_select->get(), "Alkane-Alcohol");
}

TEST_F(MixtureRun, DiagramRunOnAMixtureSavesItsNameAndModel) {
    open(kExamples + "acetone-chloroform.json");
    type_into(ui::DataPoints_slide->entry(), "5");
    click(ui::PlotButton);
    EXPECT_TRUE(status().startsWith("Plot Run #1")) << status().toStdString();
    ASSERT_NE(run_state.PlotWindow, nullptr);
    const QList<QLabel*> labels = run_state.PlotWindow->findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    // The first label of the plot window names Acetone and reports a maximum-boiling mixture.
    EXPECT_TRUE(labels.front()->text().contains("(Acetone)"));
    EXPECT_TRUE(labels.front()->text().contains("maximum-boiling"));

    const xlsx::Workbook book = workbook();
    // The sheet name is looked up exactly as spelled, "VLE_PLot". Cells are addressed as row, then
    // column, counted from zero.
    const xlsx::Sheet& plot = *book.find("VLE_PLot");
    EXPECT_EQ(plot.find(3, 1)->text, "Own Mixture");
    EXPECT_EQ(plot.find(4, 1)->text, "Acetone-Chloroform");
    EXPECT_EQ(plot.find(5, 1)->text, "Acetone");
    EXPECT_EQ(plot.find(8, 0)->text, "Model");
    EXPECT_EQ(plot.find(8, 1)->text, "vanlaar");
    // The parameter is compared exactly, so the sheet must hold the value just as the example file
    // gives it.
    EXPECT_EQ(plot.find(9, 1)->number, -0.843);
    EXPECT_EQ(plot.find(12, 1)->text, "x (Acetone)");
}

TEST_F(MixtureRun, PointRunsOnAMixtureTakeEveryCompositionType) {
    open(kExamples + "benzene-toluene.json");
    const QStringList types = {"volume fraction", "mass fraction", "mole fraction"};
    for (const QString& type : types) {
        ui::CinUnit_set->set(type);
        click(ui::PointEstButton);
        EXPECT_TRUE(status().startsWith("Point #")) << status().toStdString();
    }
    const xlsx::Workbook book = workbook();
    const xlsx::Sheet& point = *book.find("VLE_Point");
    for (int run = 0; run < 3; ++run) {
        // Each point run takes three rows of the sheet, so run 0 starts at row 0, run 1 at row 3
        // and run 2 at row 6.
        const int row = 3 * run;
        // Column 3 heads each run with the LVC and the short name that fraction_type_dict gives
        // for the chosen composition type.
        EXPECT_EQ(point.find(row, 3)->text.toStdString(),
                  "Initial Comp. (Toluene " +
                      thermo::fraction_type_dict.at(types[run].toStdString()) + ")");
        EXPECT_EQ(point.find(row + 1, 1)->text, "Benzene-Toluene");
        EXPECT_EQ(point.find(row, 7)->text, "Model");
        EXPECT_EQ(point.find(row + 1, 7)->text, "ideal");
    }
    // Toluene is the LVC: half of it by moles boils between the pure ends, nearer benzene's.
    const double Tb = point.find(7, 6)->number;
    EXPECT_GT(Tb, 80.1);
    EXPECT_LT(Tb, 110.6);
}

TEST_F(MixtureRun, MixturesFolderIsListedAtStart) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(kExamples + "benzene-toluene.json", dir.filePath("a.json")));
    QFile bad(dir.filePath("b.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not json");
    bad.close();
    // The valid copy is listed and the invalid one gives the only refusal. A missing folder, at
    // 381, gives no refusal at all.
    const QStringList refusals = ui::open_mixtures_folder(dir.path());
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals.front().startsWith("b.json: the file is not valid JSON"));
    EXPECT_EQ(ui::opened_mixture_names(), QStringList{"Benzene-Toluene"});
    EXPECT_TRUE(ui::open_mixtures_folder(dir.filePath("missing")).isEmpty());
    // Listed, not shown: the page starts on its first built-in type.
    ui::SimulationPage::Mixtures_Changed();
    EXPECT_EQ(ui::sys_type_select->items().size(), 6);
    EXPECT_EQ(ui::sys_type_select->get(), "Alkane-Alcohol");
}
