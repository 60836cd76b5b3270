// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore page following the simulator page: its heading, its labels, clearing what no
// longer matches, and column settings that work for the system chosen.
#include "thermo/column_proposal.hpp"
#include "thermo/column_proposal_words.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "ui/dropdown.hpp"
#include "ui/explore_model_line.hpp"
#include "ui/explore_page.hpp"
#include "ui/number_input.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"

#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

namespace ui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QString reflux_label(const QString& spec) {
    return spec == ExplorePage::kRefluxSpecs.front() ? "Multiple of Minimum (R / Rmin)"
                                                     : "Reflux Ratio R";
}

// The column settings as entered, when every one is a number.
std::optional<thermo::ColumnSpec> entered_column(const ExplorePage& page) {
    const auto zF = page.feed->get();
    const auto q = page.quality->get();
    const auto xD = page.distillate->get();
    const auto xB = page.bottoms->get();
    const auto reflux = page.reflux->get();
    if (!zF || !q || !xD || !xB || !reflux) {
        return std::nullopt;
    }
    const bool ratio = page.reflux_spec->get() == ExplorePage::kRefluxSpecs[1];
    return thermo::ColumnSpec{
        *zF,
        *q,
        *xD,
        *xB,
        ratio ? thermo::RefluxSpec::Ratio : thermo::RefluxSpec::MultipleOfMinimum,
        *reflux};
}

} // namespace

ExploreContext ExplorePage::current_context() {
    ExploreContext context;
    context.system = selected_system_name();
    context.pressure_text = P_set->entry_value();
    context.unit = PUnit_set->get();
    const std::optional<double> value = thermo::parse_decimal(context.pressure_text.toStdString());
    if (value && *value >= P_set->minimum() && *value <= P_set->maximum()) {
        context.pressure = value;
    }
    return context;
}

void ExplorePage::refresh_context() {
    if (!comp1_select || !P_set || !PUnit_set) {
        return;
    }
    const ExploreContext context = current_context();
    const QString condition =
        context.pressure
            ? " at " + text(thermo::message_number(thermo::round_decimal(*context.pressure, 3))) +
                  " " + context.unit
            : ": the pressure on the Simulator page is not a valid number";
    const QString model = explore_model_line();
    heading->setText(context.system + condition + "; change them on the Simulator page (F1)" +
                     (model.isEmpty() ? QString() : "\n" + model));
    QString of;
    try {
        of = " (" + text(selected_mixture().mvc.name) + ")";
    } catch (const std::out_of_range&) {
        of.clear();
    }
    feed->change_label("Feed zF" + of);
    distillate->change_label("Distillate xD" + of);
    bottoms->change_label("Bottoms xB" + of);
    pressure_from->change_label("Pressure From (" + context.unit + ")");
    pressure_to->change_label("Pressure To (" + context.unit + ")");
    if (context_key_ == context.key()) {
        return;
    }
    const bool first = !context_key_;
    context_key_ = context.key();
    if (!first) {
        forget_views();
        emit context_changed();
    }
    propose_column(context);
}

void ExplorePage::forget_views() {
    for (const QString& view : kViews) {
        clear_figure(view);
    }
    for (Status& each : statuses_) {
        each = {kIdleStatus, "white"};
    }
    show_status(static_cast<int>(std::max<qsizetype>(0, kViews.indexOf(current_view()))));
}

void ExplorePage::propose_column(const ExploreContext& context) {
    const std::optional<thermo::ColumnSpec> entered = entered_column(*this);
    if (!context.pressure || !entered) {
        return;
    }
    const double SysP = thermo::round_decimal(*context.pressure, 3);
    thermo::ColumnProposal proposal;
    try {
        proposal = thermo::propose_column(
            selected_mixture(), thermo::det_sys_pressure(SysP, context.unit.toStdString()),
            *entered);
    } catch (const std::out_of_range&) {
        return;
    }
    if (!proposal.changed) {
        return;
    }
    const thermo::ColumnSpec& column = proposal.column;
    feed->entry()->setText(text(thermo::shortest_text(column.zF)));
    distillate->entry()->setText(text(thermo::shortest_text(column.xD)));
    bottoms->entry()->setText(text(thermo::shortest_text(column.xB)));
    if (column.spec != entered->spec) {
        reflux_spec->set(kRefluxSpecs[1]);
        reflux->change_label(reflux_label(kRefluxSpecs[1]));
        reflux->entry()->setText(text(thermo::shortest_text(column.reflux)));
    }
    statuses_[0] = {text(thermo::proposal_words(context.system.toStdString(), SysP,
                                                context.unit.toStdString(), *entered, proposal)) +
                        "; Step Off Stages When Ready.",
                    "white"};
    if (current_view() == kViews.front()) {
        show_status(0);
    }
}

} // namespace ui
