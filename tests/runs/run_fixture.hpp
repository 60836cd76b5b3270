// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// End-to-end fixture: the real main window on the offscreen platform, its run buttons and pages
// wired to the runs as in the program, and a temporary results root.

#include "results/results_workbook.hpp"
#include "runs/diagram_run.hpp"
#include "runs/page_wiring.hpp"
#include "runs/point_run.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/dropdown.hpp"
#include "ui/filename_input.hpp"
#include "ui/main_app.hpp"
#include "ui/number_input.hpp"
#include "ui/run_button.hpp"
#include "ui/scaling.hpp"
#include "ui/simulation_page.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace run_test {

inline ui::AssetPaths source_assets() {
    const QString folder = QStringLiteral(BREVANT_SOURCE_DIR "/Assets/");
    return {folder + "hvicon.ico", folder + "VLE Diagram V2.png", folder + "brevant-theme.qss"};
}

class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        run_state = runs::RunState{root.path()};
        runs::set_question_dialog([this](const QString& title, const QString& text) {
            questions.append(title + "|" + text);
            return answer_yes;
        });
        runs::set_folder_removal({});
        window = std::make_unique<ui::MainApp>(source_assets());
        QObject::connect(ui::PlotButton, &QPushButton::clicked, [this] { runs::Plot(run_state); });
        QObject::connect(ui::PointEstButton, &QPushButton::clicked,
                         [this] { runs::VLE_Point(run_state); });
        runs::connect_pages(run_state);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override {
        if (run_state.PlotWindow) {
            run_state.PlotWindow->close();
        }
        window.reset();
        runs::set_question_dialog({});
        runs::set_folder_removal({});
    }

    // Types into an entry as a user does: select all, type, then Tab away.
    static void type_into(QLineEdit* entry, const QString& text) {
        entry->setFocus();
        entry->selectAll();
        QTest::keyClicks(entry, text);
        QTest::qWait(5);
    }

    // Chooses a system as a user would: type first, then the two components.
    static void choose_system(const QString& type, const QString& first, const QString& second) {
        ui::sys_type_select->set(type);
        ui::SimulationPage::Change_System_Type(type);
        ui::comp1_select->set(first);
        ui::comp2_select->set(second);
    }

    static void click(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    QString folder(const QString& name = "VLE-Results") const {
        return results::results_folder(root.path(), name);
    }

    QString status() const { return ui::Info_Label->text(); }
    QString status_background() const { return ui::Info_Label->styleSheet(); }

    QTemporaryDir root;
    runs::RunState run_state; // the window's, as the program keeps it beside the window
    std::unique_ptr<ui::MainApp> window;
    bool answer_yes = true;
    QStringList questions;
};

} // namespace run_test
