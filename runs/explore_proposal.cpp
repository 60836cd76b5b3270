// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Column settings that the McCabe-Thiele view can step off for the system the Explore page is
// given, proposed once per system, pressure and unit.
#include "runs/explore_run.hpp"
#include "runs/run_messages.hpp"
#include "thermo/column_proposal.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "ui/explore_page.hpp"
#include "ui/selected_system.hpp"

#include <stdexcept>

namespace runs {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// "xD 0.63 and zF 0.15": the settings a proposal changed.
QString changed_settings(const thermo::ColumnSpec& from, const thermo::ColumnSpec& to) {
    QStringList changed;
    const auto note = [&changed](const QString& name, double before, double after) {
        if (before != after) {
            changed << name + " " + text(thermo::shortest_text(after));
        }
    };
    note("xD", from.xD, to.xD);
    note("zF", from.zF, to.zF);
    note("xB", from.xB, to.xB);
    if (to.spec != from.spec) {
        changed << "Reflux Ratio R " + text(thermo::shortest_text(to.reflux));
    }
    if (changed.size() > 1) {
        const QString last = changed.takeLast();
        return changed.join(", ") + " and " + last;
    }
    return changed.join("");
}

// Why the settings were changed, and where the proposal lies.
QString proposal_text(const thermo::ColumnProposal& proposal, const ui::ExploreContext& context,
                      double SysP, const thermo::ColumnSpec& entered) {
    const QString at = " at " + text(thermo::message_number(SysP)) + " " + context.unit;
    QString why = "Rmin Is 0 for the Settings Given for " + context.system + at;
    QString where;
    if (proposal.azeotrope) {
        const thermo::Azeotrope& azeotrope = *proposal.azeotrope;
        why = context.system + " Has a " + (azeotrope.minimum_boiling ? "Minimum" : "Maximum") +
              "-Boiling Azeotrope at x = " + text(thermo::fixed_text(azeotrope.x, 3)) + " (" +
              text(thermo::message_number(azeotrope.T)) + " °C)" + at;
        where = azeotrope.minimum_boiling ? " Below It" : " Beside It";
    }
    return why + "\nProposed " + changed_settings(entered, proposal.column) + where +
           "; Step Off Stages When Ready.";
}

} // namespace

void Propose_Column() {
    ui::ExplorePage* page = ui::Explore_Page;
    const ui::ExploreContext context = ui::ExplorePage::current_context();
    const std::optional<thermo::ColumnSpec> entered = page->column_settings();
    if (!context.pressure || !entered) {
        return;
    }
    const double SysP = thermo::round_decimal(*context.pressure, 3);
    thermo::ColumnProposal proposal;
    try {
        proposal = thermo::propose_column(
            ui::selected_mixture(), thermo::det_sys_pressure(SysP, context.unit.toStdString()),
            *entered);
    } catch (const std::out_of_range&) {
        return; // the selectors name no system while the simulator page changes them
    }
    if (!proposal.changed) {
        return;
    }
    page->show_column(proposal.column);
    page->set_view_status(ui::ExplorePage::kViews[0],
                          proposal_text(proposal, context, SysP, *entered), kWhite);
}

} // namespace runs
