// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Column settings that the McCabe-Thiele view can step off for the system the Explore page is
// given, proposed once per system, pressure and unit.
#include "runs/explore_run.hpp"
#include "runs/run_messages.hpp"
#include "thermo/column_proposal.hpp"
#include "thermo/column_proposal_words.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "ui/explore_page.hpp"
#include "ui/selected_system.hpp"

namespace runs {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

void Propose_Column() {
    ui::ExplorePage* page = ui::Explore_Page;
    const ui::ExploreContext context = ui::ExplorePage::current_context();
    const std::optional<thermo::ColumnSettings> entered = page->column_settings();
    if (!context.pressure || !entered) {
        return;
    }
    const double SysP = thermo::round_decimal(*context.pressure, 3);
    const thermo::Mixture* mixture = ui::find_selected_mixture();
    if (mixture == nullptr) {
        return; // the selectors name no system while the simulator page changes them
    }
    const thermo::ColumnProposal proposal = thermo::propose_column(
        *mixture, thermo::det_sys_pressure(SysP, context.unit.toStdString()), *entered);
    if (!proposal.changed) {
        return;
    }
    page->show_column(proposal.column);
    page->set_view_status(
        ui::ExplorePage::kViews[0],
        text(thermo::proposal_words(context.system.toStdString(), SysP, context.unit.toStdString(),
                                    *entered, proposal)) +
            "; Step Off Stages When Ready.",
        kWhite);
}

} // namespace runs
