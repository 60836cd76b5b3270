// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore page's P-x-y view: bubble and dew pressures at one temperature.

#include "figures/explore_figure.hpp"
#include "figures/raoult_overlay.hpp"
#include "runs/explore_run.hpp"
#include "runs/explore_views.hpp"
#include "runs/page_settings.hpp"
#include "runs/run_messages.hpp"
#include "thermo/conversions.hpp"
#include "thermo/dew_curves.hpp"
#include "thermo/explore_tables.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/numbers.hpp"
#include "ui/explore_page.hpp"
#include "ui/number_input.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <qcustomplot.h>

namespace runs {

namespace explore {

namespace {

// The dew line on the grid of y in the page's unit; empty (the figure then draws it through the
// bubble points' vapours) where a solve cannot be trusted.
std::vector<thermo::DewLinePoint> dew_line(const thermo::Mixture& mixture, double T, int N,
                                           double per_unit) {
    thermo::DewLine line = thermo::isothermal_dew_line(mixture, T, N);
    if (!line.trusted) {
        return {};
    }
    for (thermo::DewLinePoint& point : line.points) {
        point.value /= per_unit;
    }
    return line.points;
}

void draw_pxy(RunState& state) {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[1];
    const Context c = context();
    const double T = number(page->temperature, "Temperature");
    const int N = static_cast<int>(std::trunc(number(page->points, "Number of Data Points")));
    const thermo::IsothermalResult result = thermo::compute_isothermal(*c.mixture, T, N);
    if (!result.usable) {
        refuse(state, view, two_lines(thermo::isothermal_refusal(c.key.toStdString(), T, result)));
        return;
    }
    // Pressures in the page's unit, on screen, in the table and in the file alike.
    const double per_unit = thermo::det_sys_pressure(1, c.unit.toStdString());
    std::vector<thermo::IsothermalPoint> points = result.points;
    for (thermo::IsothermalPoint& point : points) {
        point.P /= per_unit;
    }
    std::vector<thermo::IsothermalAzeotrope> azeotropes = result.azeotropes;
    for (thermo::IsothermalAzeotrope& azeotrope : azeotropes) {
        azeotrope.P /= per_unit;
    }
    const figures::IsothermalFigureData data{
        c.key,     c.MVC,  text(thermo::title_text(T)) + " °C",
        c.unit,    points, dew_line(*c.mixture, T, N, per_unit),
        azeotropes};
    const auto overlay = [T, per_unit](QCustomPlot* plot, const thermo::Mixture& mixture) {
        figures::add_raoult_pxy(plot, mixture, T, per_unit);
    };
    page->set_figure(
        view, on_screen(with_raoult([data] { return figures::isothermal_figure(data, false); },
                                    overlay)()));
    // The lowest and highest bubble pressure: with an azeotrope, not those of the pure ends.
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(),
                            [](const thermo::IsothermalPoint& a, const thermo::IsothermalPoint& b) {
                                return a.P < b.P;
                            });
    QString found = QString("Bubble Pressures from %1 to %2 %3")
                        .arg(number_text(low->P), number_text(high->P), c.unit);
    // Its pressure maximum or minimum, in the core's sentence.
    for (const thermo::IsothermalAzeotrope& azeotrope : result.azeotropes) {
        found += "\n" + text(thermo::isothermal_azeotrope_sentence(azeotrope, c.MVC.toStdString(),
                                                                   c.unit.toStdString(), per_unit));
    }
    const QString summary = with_warning(
        QString("P-X-Y Diagram at %1 °C: %2 Points\n").arg(number_text(T)).arg(N) + found, c, T);
    page->set_status(summary, kWhite);
    const QString caption = figures::isothermal_caption(data);
    const std::function<QCustomPlot*()> image =
        with_raoult([data] { return figures::isothermal_figure(data, true); }, overlay);
    remember(state, view,
             {{results::kIsothermalView,
               c.key,
               c.MVC,
               c.LVC,
               {{"Temperature (°C)", T}, {"Number of Data Points", static_cast<double>(N)}},
               thermo::isothermal_table(result.points, c.MVC.toStdString(), c.LVC.toStdString(),
                                        c.unit.toStdString(), per_unit)},
              [image, caption] { return captioned(image(), caption); },
              figures::kTwoPanelImageLayout,
              summary,
              c.context_key});
}

} // namespace

} // namespace explore

void Draw_PXY(RunState& state) {
    guarded([&state] { explore::draw_pxy(state); });
}

} // namespace runs
