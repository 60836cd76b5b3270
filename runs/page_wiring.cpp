// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/page_wiring.hpp"

#include "runs/explore_run.hpp"
#include "runs/lab_run.hpp"
#include "ui/explore_page.hpp"
#include "ui/lab_data_page.hpp"
#include "ui/run_button.hpp"

#include <QCheckBox>

namespace runs {

namespace {

void connect_explore_page(ui::ExplorePage* explore) {
    QObject::connect(explore->step_button, &QPushButton::clicked, [] { Step_Off_Stages(); });
    QObject::connect(explore->pxy_button, &QPushButton::clicked, [] { Draw_PXY(); });
    QObject::connect(explore->azeotrope_button, &QPushButton::clicked, [] { Draw_Azeotropes(); });
    QObject::connect(explore->save_button, &QPushButton::clicked, [] { Save_Explore(); });
    QObject::connect(explore, &ui::ExplorePage::context_entered, [] { Propose_Column(); });
    // A drawn figure is drawn again with or without the ideal-solution curves.
    QObject::connect(explore->raoult_check, &QCheckBox::toggled, [explore] {
        const QString view = explore->current_view();
        if (explore->figure(view) == nullptr) {
            return;
        }
        if (view == ui::ExplorePage::kViews[0]) {
            Step_Off_Stages();
        } else if (view == ui::ExplorePage::kViews[1]) {
            Draw_PXY();
        }
    });
}

void connect_lab_page(ui::LabDataPage* lab) {
    QObject::connect(lab->open_button, &QPushButton::clicked, [] { Open_Lab_Data(); });
    QObject::connect(lab->fit_button, &QPushButton::clicked, [] { Fit_Lab_Data(); });
    QObject::connect(lab->save_button, &QPushButton::clicked, [] { Save_Lab_Data(); });
    QObject::connect(lab->mixture_button, &QPushButton::clicked, [] { Save_Lab_Mixture(); });
    lab->on_model_chosen = [](const QString& model) { Show_Lab_Model(model); };
}

} // namespace

void connect_pages() {
    connect_explore_page(ui::Explore_Page);
    connect_lab_page(ui::Lab_Data_Page);
}

} // namespace runs
