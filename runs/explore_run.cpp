// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/explore_run.hpp"

#include "figures/explore_figure.hpp"
#include "figures/raoult_overlay.hpp"
#include "results/explore_saving.hpp"
#include "runs/run_messages.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "thermo/azeotrope_sweep.hpp"
#include "thermo/conversions.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"
#include "ui/dropdown.hpp"
#include "ui/explore_page.hpp"
#include "ui/number_input.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <qcustomplot.h>

namespace runs {

namespace {

// What the view on show last drew, ready to be saved.
struct Drawn {
    results::ViewRecord record;
    std::function<QCustomPlot*()> image_figure; // the figure laid out for the file
    QSize layout;
};

std::map<QString, Drawn>& drawn() {
    static std::map<QString, Drawn> last;
    return last;
}

// The page view's name -> its sheet's name.
QString sheet_of(const QString& view) {
    const QStringList& views = ui::ExplorePage::kViews;
    return view == views[0]   ? results::kColumnView
           : view == views[1] ? results::kIsothermalView
                              : results::kAzeotropeView;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

struct NotANumber {
    QString setting;
};

double number(ui::NumberInput* input, const QString& setting) {
    const std::optional<double> value = input->get();
    if (!value) {
        throw NotANumber{setting};
    }
    return *value;
}

// The simulator's system, MVC, LVC, pressure as entered (3 decimals) and unit.
struct Context {
    QString key;
    QString MVC;
    QString LVC;
    double SysP;
    QString unit;
    double P; // mmHg
};

Context context() {
    Context c;
    c.key = ui::ExplorePage::system_key();
    const thermo::SystemPara& record = thermo::system_dict.at(c.key.toStdString());
    c.MVC = text(record.MVC);
    c.LVC = text(record.LVC);
    c.SysP = thermo::round_decimal(number(ui::P_set, "System Pressure"), 3);
    c.unit = ui::PUnit_set->get();
    c.P = thermo::det_sys_pressure(c.SysP, c.unit.toStdString());
    return c;
}

// A view's figure as its builder draws it, with the ideal-solution (Raoult) curves over it when
// the page's box is ticked; the same for the screen and the saved image.
std::function<QCustomPlot*()>
with_raoult(std::function<QCustomPlot*()> build,
            std::function<void(QCustomPlot*, const thermo::Mixture&)> overlay) {
    if (!ui::Explore_Page->raoult_check->isChecked()) {
        return build;
    }
    return [build, overlay, mixture = ui::selected_mixture()] {
        QCustomPlot* figure = build();
        overlay(figure, mixture);
        return figure;
    };
}

QString pressure_title(const Context& c) {
    return text(thermo::title_text(c.SysP)) + " " + c.unit;
}

// A refusal: nothing of this view stays drawn, and the status line says why.
void refuse(const QString& view, const QString& message) {
    ui::Explore_Page->clear_figure(view);
    drawn().erase(view);
    ui::Explore_Page->set_status(message, kYellow);
}

QString two_lines(const thermo::LimitMessage& message) {
    return text(message.reason + "\n" + message.advice);
}

QStringList cells_of(const std::vector<thermo::Cell>& row, const std::string& label) {
    QStringList cells{text(label)};
    for (const thermo::Cell& cell : row) {
        cells << text(thermo::cell_text(cell));
    }
    return cells;
}

// Runs one command of the page; a setting that is no number or anything unexpected ends it with
// a yellow status line.
void guarded(const std::function<void()>& command) {
    try {
        ui::Explore_Page->refresh_context();
        command();
    } catch (const NotANumber& problem) {
        ui::Explore_Page->set_status(invalid_setting_message(problem.setting), kYellow);
    } catch (const std::exception& error) {
        ui::Explore_Page->set_status(unexpected_error_message(QString::fromLocal8Bit(error.what())),
                                     kYellow);
    }
}

void step_off_stages() {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[0];
    const Context c = context();
    const bool ratio = page->reflux_spec->get() == ui::ExplorePage::kRefluxSpecs[1];
    const thermo::ColumnSpec column{
        number(page->feed, "Feed zF"),
        number(page->quality, "Feed Quality q"),
        number(page->distillate, "Distillate xD"),
        number(page->bottoms, "Bottoms xB"),
        ratio ? thermo::RefluxSpec::Ratio : thermo::RefluxSpec::MultipleOfMinimum,
        number(page->reflux, ratio ? "Reflux Ratio" : "Multiple of Minimum")};
    const std::string key = c.key.toStdString();
    const thermo::ColumnResult result = thermo::step_off_stages(key, c.P, column);
    if (result.refusal == thermo::ColumnRefusal::Pressure) {
        refuse(view, no_bubble_point_message(c.key, c.SysP, c.unit, result.check, 3));
        return;
    }
    if (result.refusal != thermo::ColumnRefusal::None) {
        refuse(view, two_lines(thermo::column_refusal(key, column, result)));
        return;
    }
    const figures::ColumnFigureData data{
        c.key,
        c.MVC,
        pressure_title(c),
        thermo::compute_diagram(key, c.P, figures::kColumnCurvePoints).points,
        column,
        result};
    const std::function<QCustomPlot*()> figure =
        with_raoult([data] { return figures::column_figure(data); },
                    [P = c.P](QCustomPlot* plot, const thermo::Mixture& mixture) {
                        figures::add_raoult_xy(plot, mixture, P);
                    });
    page->set_figure(view, figure());
    const thermo::ResultTable table = thermo::stage_table(result.stages, c.MVC.toStdString());
    QStringList headers{"Stage"};
    for (const std::string& header : table.headers) {
        headers << text(header);
    }
    QList<QStringList> rows;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        rows << cells_of(table.rows[i], table.row_labels[i]);
    }
    page->set_stage_table(headers, rows);
    page->set_status(
        QString("Rmin = %1, R = %2\n%3 Theoretical Stages (%4), Feed Stage %5")
            .arg(text(thermo::fixed_text(result.Rmin, 3)), text(thermo::fixed_text(result.R, 3)))
            .arg(result.stages.size())
            .arg(text(thermo::fixed_text(result.fractional_stages, 2)))
            .arg(result.feed_stage),
        kWhite);
    drawn()[view] = {{results::kColumnView, c.key, c.MVC, c.LVC,
                      results::column_values(c.SysP, c.unit, column, result, c.MVC.toStdString()),
                      table},
                     figure,
                     figures::kColumnImageLayout};
}

thermo::ResultTable isothermal_table(const std::vector<thermo::IsothermalPoint>& points,
                                     const Context& c) {
    thermo::ResultTable table;
    const std::string MVC = c.MVC.toStdString();
    table.headers = {"x (" + MVC + ")", "y (" + MVC + ")", "P (" + c.unit.toStdString() + ")",
                     "gamma1 (" + MVC + ")", "gamma2 (" + c.LVC.toStdString() + ")"};
    for (const thermo::IsothermalPoint& point : points) {
        table.row_labels.push_back(std::to_string(table.row_labels.size() + 1));
        table.rows.push_back({thermo::round_scaled(point.x, 3), thermo::round_scaled(point.y, 3),
                              thermo::round_scaled(point.P, 3),
                              thermo::round_scaled(point.gamma1, 3),
                              thermo::round_scaled(point.gamma2, 3)});
    }
    return table;
}

void draw_pxy() {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[1];
    const Context c = context();
    const double T = number(page->temperature, "Temperature");
    const int N = static_cast<int>(std::trunc(number(page->points, "Number of Data Points")));
    const thermo::IsothermalResult result = thermo::compute_isothermal(c.key.toStdString(), T, N);
    if (!result.usable) {
        refuse(view, two_lines(thermo::temperature_refusal(c.key.toStdString(), T, result.critical,
                                                           result.pole)));
        return;
    }
    // Pressures in the page's unit, on screen, in the table and in the file alike.
    const double per_unit = thermo::det_sys_pressure(1, c.unit.toStdString());
    std::vector<thermo::IsothermalPoint> points = result.points;
    for (thermo::IsothermalPoint& point : points) {
        point.P /= per_unit;
    }
    const figures::IsothermalFigureData data{c.key, c.MVC, text(thermo::title_text(T)) + " °C",
                                             c.unit, points};
    const auto overlay = [T, per_unit](QCustomPlot* plot, const thermo::Mixture& mixture) {
        figures::add_raoult_pxy(plot, mixture, T, per_unit);
    };
    page->set_figure(
        view, with_raoult([data] { return figures::isothermal_figure(data, false); }, overlay)());
    // The lowest and highest bubble pressure: with an azeotrope, not those of the pure ends.
    const auto [low, high] =
        std::minmax_element(points.begin(), points.end(),
                            [](const thermo::IsothermalPoint& a, const thermo::IsothermalPoint& b) {
                                return a.P < b.P;
                            });
    page->set_status(
        QString("P-X-Y Diagram at %1 °C: %2 Points\nBubble Pressures from %3 to %4 %5")
            .arg(text(thermo::shortest_text(T)))
            .arg(N)
            .arg(text(thermo::fixed_text(low->P, 3)), text(thermo::fixed_text(high->P, 3)), c.unit),
        kWhite);
    drawn()[view] = {
        {results::kIsothermalView,
         c.key,
         c.MVC,
         c.LVC,
         {{"Temperature (°C)", T}, {"Number of Data Points", static_cast<double>(N)}},
         isothermal_table(points, c)},
        with_raoult([data] { return figures::isothermal_figure(data, true); }, overlay),
        figures::kTwoPanelImageLayout};
}

QString pressure_text(double value) {
    return QString::number(value, 'g', 6);
}

void draw_azeotropes() {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = ui::ExplorePage::kViews[2];
    const Context c = context();
    const double from = number(page->pressure_from, "Pressure From");
    const double to = number(page->pressure_to, "Pressure To");
    const int steps = static_cast<int>(std::trunc(number(page->pressure_steps, "Steps")));
    const double per_unit = thermo::det_sys_pressure(1, c.unit.toStdString());
    const thermo::AzeotropeSweep sweep =
        thermo::sweep_azeotropes(c.key.toStdString(), from * per_unit, to * per_unit, steps);
    if (sweep.refused) {
        refuse(view,
               no_bubble_point_message(c.key, sweep.refused_at / per_unit, c.unit, *sweep.refused));
        return;
    }
    figures::AzeotropeFigureData data{c.key, c.MVC, c.unit, from, to, {}};
    thermo::ResultTable table;
    table.headers = {"Pressure (" + c.unit.toStdString() + ")", "x (" + c.MVC.toStdString() + ")",
                     "T (°C)", "Kind"};
    for (std::size_t i = 0; i < sweep.pressures.size(); ++i) {
        const double P = sweep.pressures[i] / per_unit;
        table.row_labels.push_back(std::to_string(i + 1));
        if (sweep.found[i].empty()) {
            table.rows.push_back({thermo::round_scaled(P, 3), "-", "-", "none"});
            continue;
        }
        const thermo::Azeotrope& azeotrope = sweep.found[i].front();
        data.points.push_back({P, azeotrope});
        table.rows.push_back({thermo::round_scaled(P, 3), thermo::round_scaled(azeotrope.x, 4),
                              thermo::round_scaled(azeotrope.T, 3),
                              thermo::azeotrope_kind(azeotrope)});
    }
    const QString range = pressure_text(from) + " and " + pressure_text(to) + " " + c.unit;
    QString message;
    if (data.points.empty()) {
        message = "No Azeotrope of " + c.key + " Between " + range;
    } else if (!sweep.boundaries.empty()) {
        QStringList where;
        for (double P : sweep.boundaries) {
            where << pressure_text(P / per_unit) + " " + c.unit;
        }
        message = "Azeotrope Between " + range + "\nIt Leaves the Composition Range at " +
                  where.join(", ");
    } else {
        message = "Azeotrope at Every Pressure Between " + range;
    }
    page->set_figure(view, figures::azeotrope_figure(data, false));
    page->set_status(message, kWhite);
    drawn()[view] = {{results::kAzeotropeView,
                      c.key,
                      c.MVC,
                      c.LVC,
                      {{"Pressure From (" + c.unit.toStdString() + ")", from},
                       {"Pressure To (" + c.unit.toStdString() + ")", to},
                       {"Steps", static_cast<double>(steps)},
                       {"Leaves the Range at (" + c.unit.toStdString() + ")",
                        sweep.boundaries.empty() ? thermo::Cell{std::string("-")}
                                                 : thermo::Cell{thermo::round_scaled(
                                                       sweep.boundaries.front() / per_unit, 3)}}},
                      table},
                     [data] { return figures::azeotrope_figure(data, true); },
                     figures::kTwoPanelImageLayout};
}

QString save_message(const QString& view, const results::SaveReport& saved) {
    const QString what = QString("%1 Save #%2").arg(view).arg(saved.run_number);
    if (saved.workbook == results::SaveOutcome::Saved &&
        saved.image == results::SaveOutcome::Saved) {
        return what + " Saved";
    }
    switch (saved.workbook == results::SaveOutcome::Saved ? saved.image : saved.workbook) {
    case results::SaveOutcome::Busy:
        return what + " Not Saved!\nAnother Program Is Saving There; Please Save Again.";
    case results::SaveOutcome::Unreadable:
        return what + " Not Saved!\nPlease Close, Repair or Move the Workbook Before Saving!";
    default:
        break;
    }
    return what + (saved.workbook == results::SaveOutcome::Saved ? ": Image" : ": Workbook") +
           " Not Saved!\nPlease Close the Files and Check the Folder Before Saving!";
}

void save_explore() {
    ui::ExplorePage* page = ui::Explore_Page;
    const QString view = page->current_view();
    const auto found = drawn().find(view);
    if (found == drawn().end()) {
        page->set_status("Nothing to Save Yet!\nPlease Draw the " + view + " First.", kYellow);
        return;
    }
    const std::optional<PreparedRun> run = prepare_run();
    if (!run) {
        // The preparation told the simulator page why; the user is looking at this one.
        page->set_status(ui::Info_Label->text(), kYellow);
        return;
    }
    const Drawn& last = found->second;
    std::unique_ptr<QCustomPlot> figure(last.image_figure());
    const results::SaveReport saved = results::save_view_results(
        run->save_path, run->Sim_Name, std::nullopt, last.record, figure.get(), last.layout);
    page->set_status(save_message(sheet_of(view), saved),
                     saved.workbook == results::SaveOutcome::Saved &&
                             saved.image == results::SaveOutcome::Saved
                         ? kWhite
                         : kYellow);
    ++explore_savecounter;
}

} // namespace

void Step_Off_Stages() {
    guarded(step_off_stages);
}

void Draw_PXY() {
    guarded(draw_pxy);
}

void Draw_Azeotropes() {
    guarded(draw_azeotropes);
}

void Save_Explore() {
    guarded(save_explore);
}

} // namespace runs
