// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/explore_run.hpp"

#include "figures/explore_figure.hpp"
#include "figures/figure_style.hpp"
#include "figures/hover_readout.hpp"
#include "figures/raoult_overlay.hpp"
#include "results/explore_saving.hpp"
#include "runs/explore_views.hpp"
#include "runs/page_settings.hpp"
#include "runs/run_messages.hpp"
#include "runs/run_state.hpp"
#include "thermo/azeotrope_sweep.hpp"
#include "thermo/conversions.hpp"
#include "thermo/dew_curves.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"
#include "ui/dropdown.hpp"
#include "ui/explore_page.hpp"
#include "ui/number_input.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"

#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <qcustomplot.h>

namespace runs {

namespace {

// Converts a standard string to a QString with fromStdString, which reads the bytes as UTF-8;
// every name, number and sentence from the thermo core reaches the page through it.
QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// The simulator's system, MVC, LVC, pressure as entered (3 decimals) and unit.
struct Context {
    // Points at the mixture that ui::selected_mixture() hands out by reference; the Context only
    // borrows it and does not own it.
    const thermo::Mixture* mixture;
    QString key;
    QString MVC;
    QString LVC;
    double SysP;
    QString unit;
    double P; // mmHg
    // Stored with each drawn view so that a later Save can compare it with the page's current
    // context key and refuse a view drawn for another system, pressure or unit.
    QString context_key;
};

// Reads the page once per command. A missing pressure throws NotANumber with the exact setting
// name "System Pressure" before any mixture is looked up, and guarded matches that string to send
// the user to the simulator page.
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
    // Rounds first and converts the rounded value, so the title, the messages and the mmHg
    // pressure the solvers use all rest on one number; for example, 760.00049 becomes 760.0 before
    // conversion.
    c.SysP = thermo::round_decimal(*entered.pressure, 3);
    c.unit = entered.unit;
    c.P = thermo::det_sys_pressure(c.SysP, c.unit.toStdString());
    c.context_key = entered.key();
    return c;
}

// A temperature or pressure as every message shows it.
QString number_text(double value) {
    return text(thermo::message_number(value));
}

// The status line with the warning of a result that reaches below the higher melting point.
QString with_warning(const QString& summary, const Context& c, double coldest) {
    // An empty warning means the coldest result stays above the melting limit. Otherwise the
    // warning's first letter is capitalised so that it reads as its own sentence on a new line;
    // the early return guarantees line[0] exists.
    const std::string warning = thermo::melting_warning(*c.mixture, coldest);
    if (warning.empty()) {
        return summary;
    }
    QString line = text(warning);
    line[0] = line[0].toUpper();
    return summary + "\n" + line;
}

// A view's figure as its builder draws it, with the ideal-solution (Raoult) curves over it when
// the page's box is ticked; the same for the screen and the saved image.
std::function<QCustomPlot*()>
with_raoult(std::function<QCustomPlot*()> build,
            std::function<void(QCustomPlot*, const thermo::Mixture&)> overlay) {
    // The tick box is read once, when the builder is wrapped, not each time the returned function
    // runs, so the stored image builder keeps the choice made at drawing time.
    if (!ui::Explore_Page->raoult_check->isChecked()) {
        return build;
    }
    // The init-capture copies the selected mixture by value, so choosing another system later does
    // not change the overlay drawn on a remembered image.
    return [build, overlay, mixture = ui::selected_mixture()] {
        QCustomPlot* figure = build();
        overlay(figure, mixture);
        return figure;
    };
}

// Uses SysP in the page's unit, not the mmHg value P that the calculation uses.
QString pressure_title(const Context& c) {
    return text(thermo::title_text(c.SysP)) + " " + c.unit;
}

// Replaces any earlier record for the same view; the map keeps at most one entry per view name.
void remember(const QString& view, DrawnView drawn_view) {
    drawn()[view] = std::move(drawn_view);
}

// A refusal: nothing of this view stays drawn, and the status line says why.
void refuse(const QString& view, const QString& message) {
    // Clearing the figure and erasing the record together keeps Save from writing an earlier run's
    // figure after a refused one.
    ui::Explore_Page->clear_figure(view);
    drawn().erase(view);
    ui::Explore_Page->set_status(message, kYellow);
}

// The core's reason and its advice go on separate lines of the status.
QString two_lines(const thermo::LimitMessage& message) {
    return text(message.reason + "\n" + message.advice);
}

// The stage table on the page: x and y to 4 decimals, T to 2, the feed stage and the reboiler
// named and shown in bold.
void show_stage_table(const thermo::ColumnResult& result, const QString& MVC) {
    QList<QStringList> rows;
    QList<int> marked;
    // Rows are numbered from 1, and feed_stage is compared as a 1-based number. The last stage is
    // always labelled the reboiler. With 5 stages and feed_stage 5, the last row reads "5 (Feed,
    // Reboiler)". marked holds 0-based row indices for the bold rows.
    for (std::size_t i = 0; i < result.stages.size(); ++i) {
        const thermo::Stage& stage = result.stages[i];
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

QString column_summary(const thermo::ColumnResult& result) {
    // For example, Rmin 1.2346, R 1.85185, 7 stages, 6.4321 fractional stages and feed stage 4
    // give "Rmin = 1.235, R = 1.852" and "7 Theoretical Stages (6.43), Feed Stage 4".
    return QString("Rmin = %1, R = %2\n%3 Theoretical Stages (%4), Feed Stage %5")
        .arg(text(thermo::fixed_text(result.Rmin, 3)), text(thermo::fixed_text(result.R, 3)))
        .arg(result.stages.size())
        .arg(text(thermo::fixed_text(result.fractional_stages, 2)))
        .arg(result.feed_stage);
}

QCustomPlot* on_screen(QCustomPlot* figure) {
    // Hover read-outs are added only to the screen copy; the saved image is built separately and
    // goes through captioned instead.
    figures::enable_hover_readouts(figure);
    return figure;
}

QCustomPlot* captioned(QCustomPlot* figure, const QString& caption) {
    figures::add_caption(figure, caption);
    return figure;
}

void step_off_stages() {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[0];
    const Context c = context();
    // The entry counts as a reflux ratio only when the second reflux choice is selected; any other
    // choice means a multiple of Rmin. The label passed with the entry changes too, so a report
    // names the field as the user sees it.
    const bool ratio = page->reflux_spec->get() == ui::ExplorePage::kRefluxSpecs[1];
    const thermo::ColumnSettings column{
        number(page->feed, "Feed zF"),
        number(page->quality, "Feed Quality q"),
        number(page->distillate, "Distillate xD"),
        number(page->bottoms, "Bottoms xB"),
        ratio ? thermo::RefluxSetting::Ratio : thermo::RefluxSetting::MultipleOfMinimum,
        number(page->reflux, ratio ? "Reflux Ratio" : "Multiple of Minimum")};
    const thermo::ColumnResult result = thermo::step_off_stages(*c.mixture, c.P, column);
    // A pressure refusal is checked first, because it gets the bubble-point message built from
    // result.check with SysP in the page's unit. Every other refusal shows the core's reason and
    // advice.
    if (result.refusal == thermo::ColumnRefusal::Pressure) {
        refuse(view, no_bubble_point_message(c.key, c.SysP, c.unit, result.check, 3));
        return;
    }
    if (result.refusal != thermo::ColumnRefusal::None) {
        refuse(view, two_lines(thermo::column_refusal(c.key.toStdString(), column, result)));
        return;
    }
    // The equilibrium curve is computed separately at P. Its lowest bubble temperature later
    // drives the melting warning.
    const thermo::DiagramResult curve =
        thermo::compute_diagram(*c.mixture, c.P, figures::kColumnCurvePoints);
    const figures::ColumnFigureData data{c.key,        c.MVC,  pressure_title(c),
                                         curve.points, column, result};
    // The figure is kept as a builder, not a plot, so one builder with the Raoult choice fixed
    // draws both the screen copy and the saved image.
    const std::function<QCustomPlot*()> figure =
        with_raoult([data] { return figures::column_figure(data); },
                    [P = c.P](QCustomPlot* plot, const thermo::Mixture& mixture) {
                        figures::add_raoult_xy(plot, mixture, P);
                    });
    // Each call of figure() makes a new plot. This one goes to the page; the remembered lambda
    // builds its own copy when saving.
    page->set_figure(view, on_screen(figure()));
    show_stage_table(result, c.MVC);
    const double coldest =
        thermo::coldest(curve.points, [](const thermo::DiagramPoint& point) { return point.Tb; });
    const QString summary = with_warning(column_summary(result), c, coldest);
    page->set_status(summary, kWhite);
    const QString caption = figures::column_caption(data);
    // The record holds the sheet name, system, both components, the input and result values, and
    // the stage table. Then come the image builder, the layout, the status summary and the context
    // key that Save checks.
    remember(view, {{results::kColumnView, c.key, c.MVC, c.LVC,
                     thermo::column_values(c.SysP, c.unit.toStdString(), column, result,
                                           c.MVC.toStdString()),
                     thermo::stage_table(result.stages, c.MVC.toStdString())},
                    [figure, caption] { return captioned(figure(), caption); },
                    figures::kColumnImageLayout,
                    summary,
                    c.context_key});
}

// The dew line on the grid of y in the page's unit; empty (the figure then draws it through the
// bubble points' vapours) where a solve cannot be trusted.
std::vector<thermo::DewLinePoint> dew_line(const thermo::Mixture& mixture, double T, int N,
                                           double per_unit) {
    // An untrusted line returns an empty vector, so the figure falls back on the bubble points'
    // vapours.
    thermo::DewLine line = thermo::isothermal_dew_line(mixture, T, N);
    if (!line.trusted) {
        return {};
    }
    for (thermo::DewLinePoint& point : line.points) {
        // per_unit is the number of mmHg in one page unit. For a kilopascal (7.50062 mmHg), 760
        // mmHg becomes 101.325.
        point.value /= per_unit;
    }
    return line.points;
}

void draw_pxy() {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[1];
    const Context c = context();
    const double T = number(page->temperature, "Temperature");
    // Truncates toward zero, so an entry of 25.9 draws 25 points.
    const int N = static_cast<int>(std::trunc(number(page->points, "Number of Data Points")));
    const thermo::IsothermalResult result = thermo::compute_isothermal(*c.mixture, T, N);
    if (!result.usable) {
        refuse(view, two_lines(thermo::isothermal_refusal(c.key.toStdString(), T, result)));
        return;
    }
    // Pressures in the page's unit, on screen, in the table and in the file alike.
    const double per_unit = thermo::det_sys_pressure(1, c.unit.toStdString());
    // Converted copies are made so that result.points and result.azeotropes stay in mmHg.
    // isothermal_table and the azeotrope sentence receive those raw values together with per_unit
    // and convert them themselves.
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
    // The overlay captures T and per_unit, so the Raoult curves use the same unit as the data.
    const auto overlay = [T, per_unit](QCustomPlot* plot, const thermo::Mixture& mixture) {
        figures::add_raoult_pxy(plot, mixture, T, per_unit);
    };
    // The screen figure is drawn with false and the saved image with true; the Raoult choice is
    // the same for both.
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
        // Passes the unconverted azeotrope together with per_unit; the sentence does its own
        // conversion.
        found += "\n" + text(thermo::isothermal_azeotrope_sentence(azeotrope, c.MVC.toStdString(),
                                                                   c.unit.toStdString(), per_unit));
    }
    // The melting check uses T itself, because the whole diagram lies at that one temperature.
    const QString summary = with_warning(
        QString("P-X-Y Diagram at %1 °C: %2 Points\n").arg(number_text(T)).arg(N) + found, c, T);
    page->set_status(summary, kWhite);
    const QString caption = figures::isothermal_caption(data);
    const std::function<QCustomPlot*()> image =
        with_raoult([data] { return figures::isothermal_figure(data, true); }, overlay);
    // Only T and N are recorded as inputs; the table comes from the raw mmHg points.
    remember(view, {{results::kIsothermalView,
                     c.key,
                     c.MVC,
                     c.LVC,
                     {{"Temperature (°C)", T}, {"Number of Data Points", static_cast<double>(N)}},
                     thermo::isothermal_table(result.points, c.MVC.toStdString(),
                                              c.LVC.toStdString(), c.unit.toStdString(), per_unit)},
                    [image, caption] { return captioned(image(), caption); },
                    figures::kTwoPanelImageLayout,
                    summary,
                    c.context_key});
}

// The azeotrope where it leaves the composition range at `boundary` (mmHg): the one found just
// on the side where it still exists, so that the curve reaches the pressure the status names.
std::optional<thermo::Azeotrope> azeotrope_at_edge(const thermo::Mixture& mixture,
                                                   double boundary) {
    // A relative offset, not an absolute one. For a boundary at 760 mmHg, the search tries
    // 760.00076 and then 759.99924. It returns the first azeotrope of the first usable search that
    // finds any.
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
    std::vector<figures::AzeotropeAtPressure> points;
    // sweep.found runs parallel to sweep.pressures. Only the first azeotrope at each pressure is
    // kept, and pressures without one are skipped.
    for (std::size_t i = 0; i < sweep.pressures.size(); ++i) {
        if (!sweep.found[i].empty()) {
            points.push_back({sweep.pressures[i] / per_unit, sweep.found[i].front()});
        }
    }
    for (double boundary : sweep.boundaries) {
        if (const auto edge = azeotrope_at_edge(mixture, boundary)) {
            points.push_back({boundary / per_unit, *edge});
        }
    }
    // The edge points are appended after the swept ones, so this sort places them among the swept
    // points by pressure. std::sort leaves equal pressures in no set order.
    std::sort(points.begin(), points.end(),
              [](const figures::AzeotropeAtPressure& a, const figures::AzeotropeAtPressure& b) {
                  return a.pressure < b.pressure;
              });
    return points;
}

void draw_azeotropes() {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[2];
    const Context c = context();
    const double from = number(page->pressure_from, "Pressure From");
    const double to = number(page->pressure_to, "Pressure To");
    // Truncated toward zero like the P-x-y point count, so 10.7 steps become 10.
    const int steps = static_cast<int>(std::trunc(number(page->pressure_steps, "Steps")));
    const double per_unit = thermo::det_sys_pressure(1, c.unit.toStdString());
    // From and to are entered in the page's unit and converted to mmHg for the sweep.
    const thermo::AzeotropeSweep sweep =
        thermo::sweep_azeotropes(*c.mixture, from * per_unit, to * per_unit, steps);
    if (sweep.refused) {
        refuse(view,
               no_bubble_point_message(c.key, sweep.refused_at / per_unit, c.unit, *sweep.refused));
        return;
    }
    figures::AzeotropeFigureData data{c.key, c.MVC, c.unit,
                                      from,  to,    curve_points(sweep, *c.mixture, per_unit)};
    const QString range = number_text(from) + " and " + number_text(to) + " " + c.unit;
    QString message;
    // Three cases: nothing found at all; found, with crossings where the azeotrope enters or
    // leaves the range, one sentence each; or found with no crossing.
    if (data.points.empty()) {
        message = "No Azeotrope of " + c.key + " Between " + range;
    } else if (!sweep.boundaries.empty()) {
        QStringList crossings;
        for (const thermo::RangeCrossing& crossing : thermo::range_crossings(sweep)) {
            crossings << text(thermo::crossing_sentence(crossing, c.unit.toStdString(), per_unit));
        }
        message = "Azeotrope Between " + range + "\n" + crossings.join("\n");
    } else {
        message = "Azeotrope at Every Pressure Between " + range;
    }
    page->set_figure(view, on_screen(figures::azeotrope_figure(data, false)));
    const double coldest = thermo::coldest(
        data.points, [](const figures::AzeotropeAtPressure& point) { return point.azeotrope.T; });
    message = with_warning(message, c, coldest);
    page->set_status(message, kWhite);
    // The caption flattens the status to one line, so "A\nB" becomes "A; B", melting warning
    // included.
    const QString caption = QString("Inputs: %1, %2 steps\nResults: %3")
                                .arg(c.key)
                                .arg(steps)
                                .arg(QString(message).replace('\n', "; "));
    remember(
        view,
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

std::map<QString, DrawnView>& drawn() {
    // A function-local static is created on the first call. It lives for the rest of the program
    // and is shared by every command, keyed by view name.
    static std::map<QString, DrawnView> last;
    return last;
}

// Runs one command of the page; a setting that is no number or anything unexpected ends it with
// a yellow status line.
void guarded(const std::function<void()>& command) {
    try {
        // Refreshed before the command runs, so context() reads the simulator page's current
        // values.
        ui::Explore_Page->refresh_context();
        command();
    } catch (const NotANumber& problem) {
        // Matches the exact string thrown by context(); every other setting name gets the generic
        // invalid-setting message.
        ui::Explore_Page->set_status(
            problem.setting == "System Pressure"
                ? "The Pressure on the Simulator Page Is Not a Valid Number!\nPlease Correct It "
                  "There (F1)."
                : invalid_setting_message(problem.setting),
            kYellow);
    } catch (const std::exception& error) {
        // what() is read with the local 8-bit encoding before it is shown.
        ui::Explore_Page->set_status(unexpected_error_message(QString::fromLocal8Bit(error.what())),
                                     kYellow);
    }
}

void Step_Off_Stages() {
    // Each public command only wraps its worker in guarded, so every failure ends as a yellow
    // status line.
    guarded(step_off_stages);
}

void Draw_PXY() {
    guarded(draw_pxy);
}

void Draw_Azeotropes() {
    guarded(draw_azeotropes);
}

} // namespace runs
