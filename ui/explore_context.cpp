// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore page following the simulator page: its heading, its labels, clearing what no
// longer matches; the column settings as entered and as shown.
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

namespace ui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The pressure text and unit are always recorded. The number is kept only when the text parses and
// lies within P_set's minimum and maximum; otherwise pressure stays empty, and refresh_context
// then says it is not valid.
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

// Until the widgets exist this does nothing. The heading and labels are rewritten on every call.
// Views are cleared only when the context key differs from the last one recorded. The first call
// records the key without clearing anything, and context_entered is emitted on that call and on
// every change.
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
    const thermo::Mixture* mixture = find_selected_mixture();
    const QString of = mixture == nullptr ? QString() : " (" + text(mixture->mvc.name) + ")";
    feed->change_label("Feed zF" + of);
    distillate->change_label("Distillate xD" + of);
    bottoms->change_label("Bottoms xB" + of);
    pressure_from->change_label("Pressure From (" + context.unit + ")");
    pressure_to->change_label("Pressure To (" + context.unit + ")");
    // The labels above are updated before this check, so a new mixture name or unit shows even
    // when the key is unchanged.
    if (context_key_ == context.key()) {
        return;
    }
    const bool first = !context_key_;
    context_key_ = context.key();
    if (!first) {
        forget_views();
    }
    emit context_entered();
}

// Clearing the McCabe-Thiele figure also empties the stage table through clear_figure. Every view
// returns to the idle message on white, and the status line is redrawn for the current view,
// falling back to the first if the view is not in kViews.
void ExplorePage::forget_views() {
    for (const QString& view : kViews) {
        clear_figure(view);
    }
    for (Status& each : statuses_) {
        each = {kIdleStatus, "white"};
    }
    show_status(static_cast<int>(std::max<qsizetype>(0, kViews.indexOf(current_view()))));
}

// Any entry without a value yields no settings at all. The second reflux spec means the value is a
// ratio; the first means it is a multiple of the minimum.
std::optional<thermo::ColumnSettings> ExplorePage::column_settings() const {
    const auto zF = feed->get();
    const auto q = quality->get();
    const auto xD = distillate->get();
    const auto xB = bottoms->get();
    const auto R = reflux->get();
    if (!zF || !q || !xD || !xB || !R) {
        return std::nullopt;
    }
    const bool ratio = reflux_spec->get() == kRefluxSpecs[1];
    return thermo::ColumnSettings{
        *zF,
        *q,
        *xD,
        *xB,
        ratio ? thermo::RefluxSetting::Ratio : thermo::RefluxSetting::MultipleOfMinimum,
        *R};
}

void ExplorePage::show_column(const thermo::ColumnSettings& column) {
    // Only what differs is written: an entry keeps the text the user typed for its value.
    const auto show = [](NumberInput* input, double value) {
        // An entry whose parsed value already equals the new one keeps its text, so "0.50" is not
        // rewritten as "0.5".
        if (input->get() != value) {
            input->entry()->setText(text(thermo::shortest_text(value)));
        }
    };
    show(feed, column.zF);
    show(quality, column.q);
    show(distillate, column.xD);
    show(bottoms, column.xB);
    const QString spec = kRefluxSpecs[column.spec == thermo::RefluxSetting::Ratio ? 1 : 0];
    if (reflux_spec->get() != spec) {
        reflux_spec->set(spec);
        // Dropdown::set does not call the drop-down's command, so the reflux label is changed here
        // to match.
        reflux->change_label(reflux_label(spec));
    }
    show(reflux, column.reflux);
}

} // namespace ui
