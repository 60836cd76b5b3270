// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Explore page's McCabe-Thiele view: stages stepped off for the page's column settings.

#include "figures/explore_figure.hpp"
#include "figures/raoult_overlay.hpp"
#include "runs/explore_run.hpp"
#include "runs/explore_views.hpp"
#include "runs/page_settings.hpp"
#include "runs/run_messages.hpp"
#include "thermo/column_words.hpp"
#include "thermo/explore_tables.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/numbers.hpp"
#include "thermo/vle_tables.hpp"
#include "ui/dropdown.hpp"
#include "ui/explore_page.hpp"
#include "ui/number_input.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <qcustomplot.h>

namespace runs {

namespace explore {

namespace {

// The stage table on the page: x and y to 4 decimals, T to 2, the feed stage and the reboiler
// named and shown in bold.
void show_stage_table(const thermo::ColumnResult& result, const QString& MVC) {
    // Rows of marked are zero-based indexes into rows, the ones shown in bold.
    QList<QStringList> rows;
    QList<int> marked;
    for (std::size_t i = 0; i < result.stages.size(); ++i) {
        const thermo::Stage& stage = result.stages[i];
        // Stage labels are one-based: with 8 stages and feed_stage 8, row index 7 reads "8 (Feed,
        // Reboiler)", since the last stage is always the reboiler.
        QString label = QString::number(i + 1);
        const bool feed = static_cast<int>(i + 1) == result.feed_stage;
        const bool reboiler = i + 1 == result.stages.size();
        if (feed || reboiler) {
            label += feed && reboiler ? " (Feed, Reboiler)" : feed ? " (Feed)" : " (Reboiler)";
            marked << static_cast<int>(i);
        }
        rows << QStringList{label, text(thermo::fixed_text(stage.x, 4)),
                            text(thermo::fixed_text(stage.y, 4)),
                            text(thermo::fixed_text(stage.T, 2))};
    }
    ui::Explore_Page->set_stage_table({"Stage", "x (" + MVC + ")", "y (" + MVC + ")", "T (°C)"},
                                      rows, marked);
}

// The results' sentences of the saved caption, one a line.
QString column_summary(const figures::ColumnFigureData& data) {
    // Only the results part of column_words goes into the summary, one sentence per line.
    QStringList lines;
    for (const std::string& line :
         thermo::column_words(data.Binary_Sys.toStdString(), data.pressure, data.unit.toStdString(),
                              data.column, data.result)
             .results) {
        lines << text(line);
    }
    return lines.join('\n');
}

void step_off_stages(RunState& state) {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[0];
    const Context c = context();
    // The reflux number is a ratio only when the second reflux spec is chosen; otherwise it is
    // read as a multiple of the minimum, and the error label follows the same choice.
    const bool ratio = page->reflux_spec->get() == ui::ExplorePage::kRefluxSpecs[1];
    const thermo::ColumnSettings column{
        number(page->feed, "Feed zF"),
        number(page->quality, "Feed Quality q"),
        number(page->distillate, "Distillate xD"),
        number(page->bottoms, "Bottoms xB"),
        ratio ? thermo::RefluxSetting::Ratio : thermo::RefluxSetting::MultipleOfMinimum,
        number(page->reflux, ratio ? "Reflux Ratio" : "Multiple of Minimum")};
    // A pressure refusal gets the bubble-point message with the pressure to 3 decimals; any other
    // refusal gets the core's own wording, split by two_lines.
    const thermo::ColumnResult result = thermo::step_off_stages(*c.mixture, c.P, column);
    if (result.refusal == thermo::ColumnRefusal::Pressure) {
        refuse(state, view, no_bubble_point_message(c.key, c.SysP, c.unit, result.check, 3));
        return;
    }
    if (result.refusal != thermo::ColumnRefusal::None) {
        refuse(state, view, two_lines(thermo::column_refusal(c.key.toStdString(), column, result)));
        return;
    }
    // A separate equilibrium curve at kColumnCurvePoints points is drawn behind the stages; its
    // coldest bubble temperature also feeds the melting warning below.
    const thermo::DiagramResult curve =
        thermo::compute_diagram(*c.mixture, c.P, figures::kColumnCurvePoints);
    const figures::ColumnFigureData data{
        c.key, c.MVC, pressure_title(c), c.SysP, c.unit, curve.points, column, result};
    // One builder serves both uses: it is called once now for the screen, and again by the
    // remembered lambda, which gives a fresh plot for the saved image.
    const std::function<QCustomPlot*()> figure =
        with_raoult([data] { return figures::column_figure(data); },
                    [P = c.P](QCustomPlot* plot, const thermo::Mixture& mixture) {
                        figures::add_raoult_xy(plot, mixture, P);
                    });
    // The figure, the stage table and the status are all set only after both refusal checks have
    // passed.
    page->set_figure(view, on_screen(figure()));
    show_stage_table(result, c.MVC);
    const double coldest =
        thermo::coldest(curve.points, [](const thermo::DiagramPoint& point) { return point.Tb; });
    const QString summary = with_warning(column_summary(data), c, coldest);
    page->set_status(summary, kWhite);
    const QString caption = figures::column_caption(data);
    // The saved record pairs the column values with the stage table, and the captured figure
    // builder with the caption of the same data.
    remember(
        state, view,
        {{results::kColumnView, c.key, c.MVC, c.LVC,
          thermo::column_values(c.SysP, c.unit.toStdString(), column, result, c.MVC.toStdString()),
          thermo::stage_table(result.stages, c.MVC.toStdString())},
         [figure, caption] { return captioned(figure(), caption); },
         figures::kColumnImageLayout,
         summary,
         c.context_key});
}

} // namespace

} // namespace explore

// The McCabe-Thiele stepping runs inside guarded, as the other Explore views do.
void Step_Off_Stages(RunState& state) {
    guarded([&state] { explore::step_off_stages(state); });
}

} // namespace runs
