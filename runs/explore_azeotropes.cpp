// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore page's azeotrope view: the azeotrope swept over a range of pressures.

#include "figures/explore_figure.hpp"
#include "runs/explore_run.hpp"
#include "runs/explore_views.hpp"
#include "runs/page_settings.hpp"
#include "runs/run_messages.hpp"
#include "thermo/azeotrope_sweep.hpp"
#include "thermo/azeotropes.hpp"
#include "thermo/conversions.hpp"
#include "thermo/explore_tables.hpp"
#include "ui/explore_page.hpp"
#include "ui/number_input.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <qcustomplot.h>

namespace runs {

namespace explore {

namespace {

// The azeotrope where it leaves the composition range at `boundary` (mmHg): the one found just
// on the side where it still exists, so that the curve reaches the pressure the status names.
std::optional<thermo::Azeotrope> azeotrope_at_edge(const thermo::Mixture& mixture,
                                                   double boundary) {
    // Tries first just above, then just below the boundary, by one part in a million (a boundary
    // of 760 becomes 760.00076, then 759.99924), and returns the first azeotrope of the first
    // usable search that finds any; with neither side usable and non-empty the edge is left off
    // the curve.
    constexpr double kInside = 1e-6;
    for (const double P : {boundary * (1 + kInside), boundary * (1 - kInside)}) {
        const thermo::AzeotropeSearch search = thermo::find_azeotropes(mixture, P);
        if (search.check.verdict == thermo::Verdict::Usable && !search.azeotropes.empty()) {
            return search.azeotropes.front();
        }
    }
    return std::nullopt;
}

// The swept azeotropes and those where the azeotrope leaves the range, in order of pressure.
std::vector<figures::AzeotropeAtPressure>
curve_points(const thermo::AzeotropeSweep& sweep, const thermo::Mixture& mixture, double per_unit) {
    // Only the first azeotrope found at each swept pressure is kept, and pressures with none are
    // skipped; dividing by per_unit turns the sweep's pressures into the page's unit.
    std::vector<figures::AzeotropeAtPressure> points;
    for (std::size_t i = 0; i < sweep.pressures.size(); ++i) {
        if (!sweep.found[i].empty()) {
            points.push_back({sweep.pressures[i] / per_unit, sweep.found[i].front()});
        }
    }
    // Edge points are appended after the swept ones, so the sort below is what places each
    // boundary between its neighbouring pressures.
    for (double boundary : sweep.boundaries) {
        if (const auto edge = azeotrope_at_edge(mixture, boundary)) {
            points.push_back({boundary / per_unit, *edge});
        }
    }
    // Ordered by pressure alone, so the figure's curve runs monotonically in pressure whatever
    // order the two sources gave.
    std::sort(points.begin(), points.end(),
              [](const figures::AzeotropeAtPressure& a, const figures::AzeotropeAtPressure& b) {
                  return a.pressure < b.pressure;
              });
    return points;
}

void draw_azeotropes(RunState& state) {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[2];
    const Context c = context();
    const double from = number(page->pressure_from, "Pressure From");
    const double to = number(page->pressure_to, "Pressure To");
    const int steps = static_cast<int>(std::trunc(number(page->pressure_steps, "Steps")));
    // The size of one page unit in the sweep's pressure unit: page values are multiplied by it on
    // the way in and divided by it on the way out.
    const double per_unit = thermo::det_sys_pressure(1, c.unit.toStdString());
    const thermo::AzeotropeSweep sweep =
        thermo::sweep_azeotropes(*c.mixture, from * per_unit, to * per_unit, steps);
    // A refused sweep ends the view before any figure or status is built, naming the refused
    // pressure back in the page's unit.
    if (sweep.refused) {
        refuse(state, view,
               no_bubble_point_message(c.key, sweep.refused_at / per_unit, c.unit, *sweep.refused));
        return;
    }
    figures::AzeotropeFigureData data{c.key, c.MVC, c.unit,
                                      from,  to,    curve_points(sweep, *c.mixture, per_unit)};
    QStringList sentences;
    for (const std::string& sentence : thermo::sweep_sentences(
             c.key.toStdString(), from, to, c.unit.toStdString(), sweep, per_unit)) {
        sentences << text(sentence);
    }
    QString message = sentences.join("\n");
    // The screen figure is built with false; the saved one is rebuilt with true by the remembered
    // lambda below.
    page->set_figure(view, on_screen(figures::azeotrope_figure(data, false)));
    // The coldest azeotrope temperature on the curve decides whether with_warning adds a melting
    // warning to the message.
    const double coldest = thermo::coldest(
        data.points, [](const figures::AzeotropeAtPressure& point) { return point.azeotrope.T; });
    message = with_warning(message, c, coldest);
    page->set_status(message, kWhite);
    // The caption repeats the status on one line, its sentences separated by "; " instead of line
    // breaks.
    const QString caption = QString("Inputs: %1, %2 steps\nResults: %3")
                                .arg(c.key)
                                .arg(steps)
                                .arg(QString(message).replace('\n', "; "));
    // Values, table, summary and a figure builder are kept for this view; data and caption are
    // captured by value so the figure can be rebuilt after this call returns.
    remember(
        state, view,
        {{results::kAzeotropeView, c.key, c.MVC, c.LVC,
          thermo::azeotrope_sweep_values(from, to, steps, c.unit.toStdString(), sweep, per_unit),
          thermo::azeotrope_sweep_table(sweep, c.MVC.toStdString(), c.unit.toStdString(),
                                        per_unit)},
         [data, caption] { return captioned(figures::azeotrope_figure(data, true), caption); },
         figures::kTwoPanelImageLayout,
         message,
         c.context_key});
}

} // namespace

} // namespace explore

// The sweep runs inside guarded, the same wrapper the other Explore views use.
void Draw_Azeotropes(RunState& state) {
    guarded([&state] { explore::draw_azeotropes(state); });
}

} // namespace runs
