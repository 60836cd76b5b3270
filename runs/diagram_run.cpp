// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/diagram_run.hpp"

#include "runs/run_messages.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/vle_tables.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/dropdown.hpp"
#include "ui/new_window.hpp"
#include "ui/number_input.hpp"
#include "ui/simulation_page.hpp"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <cmath>
#include <cstdio>
#include <iostream>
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
    QSize sizeHint() const override { return {kFigureWidth, kFigureHeight}; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const QSize size = event->size();
        const int band = std::max(0, size.height() - kFigureHeight) / 2;
        figure_->setGeometry(0, band, size.width(), size.height() - band);
    }

private:
    QCustomPlot* figure_;
};

struct DiagramInputs {
    QString Sys_Type;
    QString Sys_Comp1;
    QString Sys_Comp2;
    double SysP;
    QString PUnit;
    int Ne;
};

// Reads the page once, in order. Empty, with the label set, when a number cannot be read.
std::optional<DiagramInputs> read_inputs() {
    DiagramInputs inputs;
    inputs.Sys_Type = ui::sys_type_select->get();
    inputs.Sys_Comp1 = ui::comp1_select->get();
    inputs.Sys_Comp2 = ui::comp2_select->get();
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

void print_run(const DiagramRecord& record) {
    std::printf("Time: %.3fs\n", record.time_int);
    std::cout << thermo::render_text(run_info_table(record)) << std::flush;
}

void open_window(QCustomPlot* figure, const QString& azeotropes) {
    auto* window = new ui::NewWindow(ui::D_canvas->window(), "VLE Plots");
    auto* grid = new QGridLayout(window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new FigureHolder(figure, window), 0, 0);
    // On screen only: the saved image is the figure alone.
    grid->addWidget(new QLabel(azeotropes, window), 1, 0, Qt::AlignCenter);
    PlotWindow = window;
    window->show();
}

// Shows the outcome of the saves; the run counts afterwards in any case.
void report(const DiagramRecord& record, const SaveReport& saved) {
    const bool image_saved = saved.image == SaveOutcome::Saved;
    const bool both_failed_alike = saved.image == SaveOutcome::Busy;
    const QString image_note = image_saved || both_failed_alike
                                   ? QString()
                                   : image_failure_message(record.run_number, saved.image) + "\n";
    if (saved.workbook == SaveOutcome::Saved) {
        ui::set_status(image_note + plot_success_message(record.run_number, record.time_int),
                       image_saved ? kWhite : kYellow);
    } else {
        ui::set_status(image_note + workbook_failure_message(RunKind::Diagram, record.run_number,
                                                             saved.workbook, saved.workbook_file),
                       kYellow);
    }
}

void run_diagram(const PreparedRun& run) {
    QElapsedTimer clock;
    clock.start();
    const std::optional<DiagramInputs> inputs = read_inputs();
    if (!inputs) {
        return;
    }
    const QString Binary_Sys = inputs->Sys_Comp1 + "-" + inputs->Sys_Comp2;
    const thermo::SystemPara& system = thermo::system_dict.at(Binary_Sys.toStdString());
    const double P = thermo::det_sys_pressure(inputs->SysP, inputs->PUnit.toStdString());
    const thermo::DiagramResult result =
        thermo::compute_diagram(Binary_Sys.toStdString(), P, inputs->Ne);
    if (!result.trusted) {
        ui::set_status(
            no_bubble_point_message(Binary_Sys, inputs->SysP, inputs->PUnit, result.check, 3),
            kYellow);
        return;
    }
    const DiagramRecord record{inputs->Sys_Type,
                               Binary_Sys,
                               QString::fromStdString(system.MVC),
                               QString::fromStdString(system.LVC),
                               inputs->SysP,
                               inputs->PUnit,
                               clock.nsecsElapsed() / 1e9,
                               plot_runcounter + 1,
                               result.points};
    print_run(record);
    QCustomPlot* figure = build_figure(figure_data(record));

    // A later run's workbook is checked before anything on screen changes: when it cannot be
    // read the run ends here, and what is shown still matches the last counted run.
    if (runcounter > 0) {
        try {
            check_workbook_readable(excel_file_name(run.save_path, run.Sim_Name));
        } catch (const WorkbookReadError&) {
            delete figure;
            ui::set_status(
                unreadable_workbook_message(excel_file_name(run.save_path, run.Sim_Name)), kYellow);
            return;
        }
    }
    clear_previous_display();
    open_window(figure, azeotrope_line(Binary_Sys, record.MVC, P, record.SysP, record.PUnit));
    report(record,
           save_diagram_results(run.save_path, run.Sim_Name, plot_runcounter, record, figure));
    advance_run_counters(RunKind::Diagram);
}

} // namespace

SaveReport save_diagram_results(const QString& save_path, const QString& Sim_Name,
                                std::optional<int> block_index, const DiagramRecord& record,
                                QCustomPlot* figure) {
    ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = Sim_Name;
    results.kind = RunKind::Diagram;
    results.block_index = block_index;
    results.cells = [&record](int index) {
        DiagramRecord numbered = record;
        numbered.run_number = index + 1;
        return plot_block(index, run_info_table(numbered), point_table(numbered));
    };
    results.write_image = [figure](QIODevice& device) { return write_figure_png(figure, device); };
    return save_results(results);
}

FigureData figure_data(const DiagramRecord& record) {
    return {record.Binary_Sys, record.MVC, record.SysP, record.PUnit, record.points};
}

thermo::ResultTable run_info_table(const DiagramRecord& record) {
    thermo::ResultTable table;
    table.headers = {"Run & Input Info"};
    table.row_labels = {"Run #",
                        "Runtime (s)",
                        "System Type",
                        "Binary System",
                        "MVC",
                        "LVC",
                        "Pressure (" + record.PUnit.toStdString() + ")"};
    table.rows = {{static_cast<double>(record.run_number)},
                  {thermo::round_scaled(record.time_int, 3)},
                  {record.Sys_Type.toStdString()},
                  {record.Binary_Sys.toStdString()},
                  {record.MVC.toStdString()},
                  {record.LVC.toStdString()},
                  {record.SysP}};
    return table;
}

thermo::ResultTable point_table(const DiagramRecord& record) {
    return thermo::diagram_point_table(record.points, record.MVC.toStdString(),
                                       record.LVC.toStdString());
}

QString image_file_name(const QString& save_path, const QString& Sim_Name, int run_number) {
    return save_path + "VLE_Calculation_" + Sim_Name + "_Plot_Run" + QString::number(run_number) +
           ".png";
}

void Plot() {
    run_guarded(run_diagram);
}

} // namespace runs
