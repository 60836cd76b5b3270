// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore page's Save: the view last drawn, added to the results folder, never removing.
#include "results/results_workbook.hpp"
#include "runs/explore_run.hpp"
#include "runs/explore_views.hpp"
#include "runs/run_messages.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "ui/explore_page.hpp"
#include "ui/simulation_page.hpp"

#include <memory>
#include <optional>
#include <qcustomplot.h>

namespace runs {

namespace {

// The page view's name -> its sheet's name.
QString sheet_of(const QString& view) {
    const QStringList& views = ui::ExplorePage::kViews;
    return view == views[0]   ? results::kColumnView
           : view == views[1] ? results::kIsothermalView
                              : results::kAzeotropeView;
}

// Adds the view's block to the results folder of the simulator's results name, as --append
// does: creates the folder when missing, never asks and never removes anything.
void save_explore(RunState& state) {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = page->current_view();
    const auto found = state.drawn_views.find(view);
    if (found == state.drawn_views.end() ||
        found->second.context_key != ui::ExplorePage::current_context().key()) {
        page->set_status("Nothing to Save Yet!\nPlease Draw the " + view + " First.", kYellow);
        return;
    }
    const DrawnView& last = found->second;
    const std::optional<QString> name = results_name();
    if (!name) {
        page->set_status("Invalid Simulation File Name!\nPlease Correct It on the Simulator Page "
                         "(F1) Before Saving!",
                         kYellow);
        return;
    }
    std::unique_ptr<QCustomPlot> figure(last.image_figure());
    const results::SaveReport saved = save_from_page(state, *name, [&](const QString& folder) {
        return results::save_view_results(folder, *name, std::nullopt, last.record, figure.get(),
                                          last.layout);
    });
    const bool complete =
        saved.workbook == results::SaveOutcome::Saved && saved.image == results::SaveOutcome::Saved;
    page->set_status(last.summary + "\n" + view_save_message(sheet_of(view), saved),
                     complete ? kWhite : kYellow);
}

} // namespace

void Save_Explore(RunState& state) {
    guarded([&state] { save_explore(state); });
}

} // namespace runs
