// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// brevant: start-up, the run buttons wired to the runs, and the event loop.
#include "results/results_workbook.hpp"
#include "runs/diagram_run.hpp"
#include "runs/mixture_save.hpp"
#include "runs/page_wiring.hpp"
#include "runs/point_run.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "storage/results_root.hpp"
#include "ui/assets.hpp"
#include "ui/file_menu.hpp"
#include "ui/filename_input.hpp"
#include "ui/first_paint_exit.hpp"
#include "ui/main_app.hpp"
#include "ui/mixture_opening.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/run_button.hpp"
#include "ui/simulation_page.hpp"
#include "ui/startup_scaling.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <clocale>
#include <iostream>

namespace {

ui::AssetPaths find_assets(const QString& program_dir) {
    return {ui::asset_file(program_dir, ui::kIconFile),
            ui::asset_file(program_dir, ui::kPictureFile),
            ui::asset_file(program_dir, ui::kThemeFile)};
}

int report_missing_asset(const ui::AssetError& error) {
    std::cerr << "brevant: " << error.what() << '\n';
    QMessageBox box(QMessageBox::Critical, "Brevant", {}, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // before the text: the path as written
    box.setText("Brevant cannot start: an asset file is missing or unreadable:\n" + error.path +
                "\n\nPlease reinstall the program.");
    box.exec();
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Files and standard output always use '.' as the decimal point, whatever the user's
    // language: spreadsheet programs reject "0,3" in a workbook.
    std::setlocale(LC_NUMERIC, "C");
    // Ties the windows to the installed desktop entry (its name and icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brevant.Brevant"));

    ui::choose_display_scale();
    const QString program_dir = storage::executable_dir();
    // The launch's run state: the results root and what the runs have done, for the window's
    // lifetime.
    runs::RunState run_state{storage::default_results_root()};

    try {
        ui::MainApp window(find_assets(program_dir));
        ui::open_start_up_mixtures(ui::mixtures_folder());
        QObject::connect(ui::PlotButton, &QPushButton::clicked,
                         [&run_state] { runs::Plot(run_state); });
        QObject::connect(ui::PointEstButton, &QPushButton::clicked,
                         [&run_state] { runs::VLE_Point(run_state); });
        ui::var_sim_name->set_folder_preview([&run_state](const QString& name) {
            return QDir::toNativeSeparators(results::results_folder(run_state.main_path, name));
        });
        // The folder the results name names now (its default while the typed name is not
        // acceptable), as the next run or Explore save writes it.
        window.file_menu()->set_results_folder([&run_state] {
            const QString typed = ui::var_sim_name->filename();
            const QString name = typed.isEmpty() ? QStringLiteral("1")
                                 : ui::var_sim_name->problem_with(typed)
                                     ? ui::var_sim_name->default_value()
                                     : typed;
            return results::results_folder(run_state.main_path, name);
        });
        // Beside the commands that open mixtures, before "Open Results Folder".
        QAction* results_folder = nullptr;
        for (QAction* action : window.file_menu()->menu()->actions()) {
            if (action->text() == ui::FileMenu::kOpenResultsFolder) {
                results_folder = action;
            }
        }
        window.file_menu()->add_command(
            "Save as Mixture\u2026", [&window] { runs::Save_Mixture(&window); }, {},
            results_folder);
        runs::connect_pages(run_state);
        ui::exit_after_first_paint_if_asked(window);
        window.show();
        return app.exec();
    } catch (const ui::AssetError& error) {
        return report_missing_asset(error);
    }
}
