// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/explore_views.hpp"

#include "figures/figure_style.hpp"
#include "figures/hover_readout.hpp"
#include "runs/page_settings.hpp"
#include "runs/run_messages.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "ui/explore_page.hpp"
#include "ui/selected_system.hpp"

#include <QCheckBox>
#include <qcustomplot.h>

namespace runs {

namespace explore {

// Reads the bytes as UTF-8 through fromStdString; every core string reaches the page this way.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Rounds the entered pressure to 3 decimals before converting, so SysP in titles and P in mmHg for
// the solvers agree; the context key is kept for Save's comparison.
Context context() {
    const ui::ExploreContext entered = ui::ExplorePage::current_context();
    if (!entered.pressure) {
        throw NotANumber{"System Pressure"};
    }
    Context c;
    c.mixture = &ui::selected_mixture();
    c.key = ui::selected_system_name();
    c.MVC = text(c.mixture->mvc.name);
    c.LVC = text(c.mixture->lvc.name);
    c.SysP = thermo::round_decimal(*entered.pressure, 3);
    c.unit = entered.unit;
    c.P = thermo::det_sys_pressure(c.SysP, c.unit.toStdString());
    c.context_key = entered.key();
    return c;
}

QString number_text(double value) {
    return text(thermo::message_number(value));
}

QString with_warning(const QString& summary, const Context& c, double coldest) {
    const std::string warning = thermo::melting_warning(*c.mixture, coldest);
    if (warning.empty()) {
        return summary;
    }
    QString line = text(warning);
    // Capitalises the first letter so the warning stands as its own sentence; the empty case has
    // already returned, so line[0] exists.
    line[0] = line[0].toUpper();
    return summary + "\n" + line;
}

std::function<QCustomPlot*()>
with_raoult(std::function<QCustomPlot*()> build,
            std::function<void(QCustomPlot*, const thermo::Mixture&)> overlay) {
    if (!ui::Explore_Page->raoult_check->isChecked()) {
        return build;
    }
    // The tick box is read once, and the mixture is copied by value into the closure, so the saved
    // image matches the drawing.
    return [build, overlay, mixture = ui::selected_mixture()] {
        QCustomPlot* figure = build();
        overlay(figure, mixture);
        return figure;
    };
}

QString pressure_title(const Context& c) {
    return text(thermo::title_text(c.SysP)) + " " + c.unit;
}

void remember(RunState& state, const QString& view, DrawnView drawn_view) {
    // Replaces any earlier record of this view; RunState holds at most one record per view name.
    state.drawn_views[view] = std::move(drawn_view);
}

void refuse(RunState& state, const QString& view, const QString& message) {
    ui::Explore_Page->clear_figure(view);
    // Erasing the record keeps Save from finding a result left from before the refusal.
    state.drawn_views.erase(view);
    ui::Explore_Page->set_status(message, kYellow);
}

QString two_lines(const thermo::LimitMessage& message) {
    return text(message.reason + "\n" + message.advice);
}

QCustomPlot* on_screen(QCustomPlot* figure) {
    figures::enable_hover_readouts(figure);
    return figure;
}

QCustomPlot* captioned(QCustomPlot* figure, const QString& caption) {
    figures::add_caption(figure, caption);
    return figure;
}

} // namespace explore

// Runs one command of the page; a setting that is no number or anything unexpected ends it with
// a yellow status line.
void guarded(const std::function<void()>& command) {
    try {
        // Refreshing first lets the command's context() read the simulator page as it stands now.
        // "System Pressure" is matched by the exact string context() throws.
        ui::Explore_Page->refresh_context();
        command();
    } catch (const NotANumber& problem) {
        ui::Explore_Page->set_status(
            problem.setting == "System Pressure"
                ? "The Pressure on the Simulator Page Is Not a Valid Number!\nPlease Correct It "
                  "There (F1)."
                : invalid_setting_message(problem.setting),
            kYellow);
    } catch (const std::exception& error) {
        ui::Explore_Page->set_status(unexpected_error_message(QString::fromLocal8Bit(error.what())),
                                     kYellow);
    }
}

} // namespace runs
