// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/diagram_run.hpp"

#include "figures/hover_readout.hpp"
#include "results/results_workbook.hpp"
#include "runs/run_messages.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "thermo/conversions.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/numbers.hpp"
#include "thermo/vle_tables.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/dropdown.hpp"
#include "ui/new_window.hpp"
#include "ui/number_input.hpp"
#include "ui/plain_text.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <qcustomplot.h>

namespace runs {

namespace {

// Holds the figure the way the diagram window lays it out: extra height beyond the figure's
// natural height is shared equally between an empty band above it and the figure.
class FigureHolder : public QWidget {
public:
    FigureHolder(QCustomPlot* figure, QWidget* parent) : QWidget(parent), figure_(figure) {
        figure_->setParent(this);
        figure_->setMinimumSize(200, 100);
    }
    QSize sizeHint() const override { return {figures::kFigureWidth, figures::kFigureHeight}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const QSize size = event->size();
        const int band = std::max(0, size.height() - figures::kFigureHeight) / 2;
        figure_->setGeometry(0, band, size.width(), size.height() - band);
    }

private:
    QCustomPlot* figure_;
};

struct DiagramInputs {
    QString Sys_Type;
    QString Binary_Sys;
    thermo::Mixture mixture;
    bool own = false;
    double SysP;
    QString PUnit;
    int Ne;
};

// Reads the page once, in order. Empty, with the label set, when a number cannot be read.
std::optional<DiagramInputs> read_inputs() {
    DiagramInputs inputs;
    inputs.Sys_Type = ui::sys_type_select->get();
    inputs.Binary_Sys = ui::selected_system_name();
    inputs.mixture = ui::selected_mixture();
    inputs.own = ui::own_mixture_selected();
    const std::optional<double> pressure = ui::P_set->get();
    if (!pressure) {
        ui::set_status(invalid_setting_message("System Pressure"), kYellow);
        return std::nullopt;
    }
    inputs.SysP = thermo::round_decimal(*pressure, 3);
    inputs.PUnit = ui::PUnit_set->get();
    const std::optional<double> points = ui::DataPoints_slide->get();
    // The field repairs its text on focus-out; a number outside its range can only come from
    // elsewhere, and fewer than 2 points make no grid.
    if (!points || !(*points >= ui::DataPoints_slide->minimum() &&
                     *points <= ui::DataPoints_slide->maximum())) {
        ui::set_status(invalid_setting_message("Number of Data Points"), kYellow);
        return std::nullopt;
    }
    inputs.Ne = static_cast<int>(std::trunc(*points));
    return inputs;
}

// "\nBelow the melting point of Water (0 °C): part of this diagram may be solid", or "".
QString melting_line(const thermo::Mixture& mixture,
                     const std::vector<thermo::DiagramPoint>& points) {
    const double coldest =
        thermo::coldest(points, [](const thermo::DiagramPoint& point) { return point.Tb; });
    QString warning = QString::fromStdString(thermo::melting_warning(mixture, coldest));
    if (warning.isEmpty()) {
        return warning;
    }
    warning[0] = warning[0].toUpper();
    return "\n" + warning;
}

void print_run(const results::DiagramRecord& record) {
    std::printf("Time: %.3fs\n", record.time_int);
    std::cout << thermo::render_text(results::run_info_table(record)) << std::flush;
}

void open_window(RunState& state, QCustomPlot* figure, const QString& notes) {
    auto* window = new ui::NewWindow(ui::D_canvas->window(), "VLE Plots");
    auto* grid = new QGridLayout(window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new FigureHolder(figure, window), 0, 0);
    // On screen only: the saved image is the figure alone, without read-outs or notes.
    figures::enable_hover_readouts(figure);
    auto* label = ui::plain_label(notes, window);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, 1, 0, Qt::AlignCenter);
    state.PlotWindow = window;
    window->show();
}

// Shows the outcome of the saves, under the number of the block the run went to; the run counts
// afterwards in any case.
void report(const results::DiagramRecord& record, const results::SaveReport& saved) {
    const int run_number = saved.run_number;
    const bool image_saved = saved.image == results::SaveOutcome::Saved;
    // One cause that stopped both files (a busy name, a refused folder) is told once, below.
    const bool both_failed_alike =
        saved.image == results::SaveOutcome::Busy ||
        (saved.image == saved.workbook && saved.image_reason == saved.workbook_reason);
    const QString image_note = image_saved || both_failed_alike
                                   ? QString()
                                   : image_failure_message(run_number, saved.image) + "\n";
    if (saved.workbook == results::SaveOutcome::Saved) {
        ui::set_status(image_note + plot_success_message(run_number, record.time_int) +
                           moved_block_line(record.run_number, run_number),
                       image_saved ? kWhite : kYellow);
    } else {
        ui::set_status(image_note + workbook_failure_message(results::RunKind::Diagram, run_number,
                                                             saved.workbook, saved.workbook_file,
                                                             saved.workbook_reason),
                       kYellow);
    }
}

void run_diagram(RunState& state, const PreparedRun& run) {
    QElapsedTimer clock;
    clock.start();
    const std::optional<DiagramInputs> inputs = read_inputs();
    if (!inputs) {
        return;
    }
    const QString& Binary_Sys = inputs->Binary_Sys;
    const thermo::Mixture& mixture = inputs->mixture;
    const double P = thermo::det_sys_pressure(inputs->SysP, inputs->PUnit.toStdString());
    const thermo::DiagramResult result = thermo::compute_diagram(mixture, P, inputs->Ne);
    if (!result.trusted) {
        ui::set_status(
            no_bubble_point_message(Binary_Sys, inputs->SysP, inputs->PUnit, result.check, 3),
            kYellow);
        return;
    }
    const results::DiagramRecord record{inputs->Sys_Type,
                                        Binary_Sys,
                                        QString::fromStdString(mixture.mvc.name),
                                        QString::fromStdString(mixture.lvc.name),
                                        inputs->SysP,
                                        inputs->PUnit,
                                        clock.nsecsElapsed() / 1e9,
                                        state.plot_runcounter + 1,
                                        result.points,
                                        inputs->own ? std::optional(mixture.model) : std::nullopt};
    print_run(record);
    QCustomPlot* figure = figures::build_figure(results::figure_data(record));

    // A later run's workbook is checked before anything on screen changes: when it cannot be
    // read the run ends here, and what is shown still matches the last counted run.
    if (state.runcounter > 0) {
        try {
            results::check_workbook_readable(results::excel_file_name(run.save_path, run.Sim_Name));
        } catch (const xlsx::WorkbookReadError&) {
            delete figure;
            ui::set_status(
                unreadable_workbook_message(results::excel_file_name(run.save_path, run.Sim_Name)),
                kYellow);
            return;
        }
    }
    clear_previous_display(state);
    open_window(state, figure,
                azeotrope_line(mixture, P, record.SysP, record.PUnit) +
                    melting_line(mixture, result.points));
    // The desktop's run keeps its block when the picture fails, and the picture when the
    // workbook does.
    report(record, results::save_diagram_results(run.save_path, run.Sim_Name, state.plot_runcounter,
                                                 record, figure, run.folder, true));
    advance_run_counters(state, results::RunKind::Diagram);
}

} // namespace

void Plot(RunState& state) {
    run_guarded(state, [&state](const PreparedRun& run) { run_diagram(state, run); });
}

} // namespace runs
