// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/page_wiring.hpp"

#include "runs/explore_run.hpp"
#include "runs/lab_run.hpp"
#include "runs/practice_run.hpp"
#include "ui/explore_page.hpp"
#include "ui/lab_data_page.hpp"
#include "ui/practice_page.hpp"
#include "ui/run_button.hpp"

#include <QCheckBox>

namespace runs {

namespace {

// Each lambda captures the window's state by reference, which is why the state must outlive the
// page and its buttons.
void connect_explore_page(ui::ExplorePage* explore, RunState& state) {
    QObject::connect(explore->step_button, &QPushButton::clicked,
                     [&state] { Step_Off_Stages(state); });
    QObject::connect(explore->pxy_button, &QPushButton::clicked, [&state] { Draw_PXY(state); });
    QObject::connect(explore->azeotrope_button, &QPushButton::clicked,
                     [&state] { Draw_Azeotropes(state); });
    QObject::connect(explore->save_button, &QPushButton::clicked,
                     [&state] { Save_Explore(state); });
    // A new context on the Explore page proposes a column and takes no run state.
    QObject::connect(explore, &ui::ExplorePage::context_entered, [] { Propose_Column(); });
    // A drawn figure is drawn again with or without the ideal-solution curves.
    QObject::connect(explore->raoult_check, &QCheckBox::toggled, [explore, &state] {
        const QString view = explore->current_view();
        if (explore->figure(view) == nullptr) {
            return;
        }
        if (view == ui::ExplorePage::kViews[0]) {
            Step_Off_Stages(state);
        } else if (view == ui::ExplorePage::kViews[1]) {
            Draw_PXY(state);
        }
    });
}

void connect_lab_page(ui::LabDataPage* lab, RunState& state) {
    QObject::connect(lab->open_button, &QPushButton::clicked, [&state] { Open_Lab_Data(state); });
    QObject::connect(lab->fit_button, &QPushButton::clicked, [&state] { Fit_Lab_Data(state); });
    QObject::connect(lab->save_button, &QPushButton::clicked, [&state] { Save_Lab_Data(state); });
    QObject::connect(lab->mixture_button, &QPushButton::clicked,
                     [&state] { Save_Lab_Mixture(state); });
    // This is a plain callback member, not a Qt connection, so assigning it again would replace it
    // rather than add a second handler.
    lab->on_model_chosen = [&state](const QString& model) { Show_Lab_Model(state, model); };
}

void connect_practice_page(ui::PracticePage* practice) {
    QObject::connect(practice->new_button, &QPushButton::clicked, [] { New_Practice_Problem(); });
    QObject::connect(practice->surprise_button, &QPushButton::clicked,
                     [] { Surprise_Practice_Problem(); });
    QObject::connect(practice->check_button, &QPushButton::clicked,
                     [] { Check_Practice_Answers(); });
    QObject::connect(practice->hint_button, &QPushButton::clicked, [] { Show_Practice_Hint(); });
    QObject::connect(practice->solution_button, &QPushButton::clicked,
                     [] { Show_Practice_Solution(); });
    QObject::connect(practice->save_log_button, &QPushButton::clicked, [] { Save_Practice_Log(); });
    QObject::connect(practice->save_log_workbook_button, &QPushButton::clicked,
                     [] { Save_Practice_Log_Workbook(); });
    QObject::connect(practice, &ui::PracticePage::prediction_chosen,
                     [](int index) { Answer_Practice_Prediction(index); });
    // Choices are refreshed each time the page is shown, and once now, so they are filled before
    // the first showing.
    QObject::connect(practice, &ui::PracticePage::shown, [] { Refresh_Practice_Choices(); });
    Refresh_Practice_Choices();
}

} // namespace

// Once per built window; the practice page's commands take no run state.
void connect_pages(RunState& state) {
    connect_explore_page(ui::Explore_Page, state);
    connect_lab_page(ui::Lab_Data_Page, state);
    connect_practice_page(ui::Practice_Page);
}

} // namespace runs
