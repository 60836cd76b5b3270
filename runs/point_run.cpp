// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/point_run.hpp"

#include "results/results_workbook.hpp"
#include "runs/run_messages.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/numbers.hpp"
#include "thermo/still_overlay.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/dropdown.hpp"
#include "ui/number_input.hpp"
#include "ui/scaling.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"
#include "ui/startup_scaling.hpp"

#include <QElapsedTimer>
#include <cstdio>
#include <iostream>

namespace runs {

namespace {

// draw_overlay uses kBlue for items whose colour is "blue" and kPurple for every other colour.
const QColor kBlue(0, 0, 255);
const QColor kPurple(160, 32, 240);

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The inputs and the system they name, read once at the start of the run.
struct PointSetup {
    thermo::PointInputs inputs;
    thermo::Mixture mixture;
    // own also decides whether the saved row gets the mixture's model or none.
    bool own = false; // an opened mixture, whose saved row records its model
};

// Reads the six inputs once, in order. Empty, with the label set, when a number cannot be read.
std::optional<PointSetup> read_inputs(const RunState& state) {
    PointSetup setup{{}, ui::selected_mixture(), ui::own_mixture_selected()};
    thermo::PointInputs& inputs = setup.inputs;
    const QString system_name = ui::selected_system_name();
    const QString second = ui::comp2_select->get();
    const std::optional<double> pressure = ui::P_set->get();
    if (!pressure) {
        ui::set_status(invalid_setting_message("System Pressure"), kYellow);
        return std::nullopt;
    }
    inputs.unit = ui::PUnit_set->get().toStdString();
    const std::optional<double> composition = ui::Cin_slide->get();
    if (!composition) {
        ui::set_status(invalid_setting_message("Initial Comp."), kYellow);
        return std::nullopt;
    }
    inputs.composition_type = ui::CinUnit_set->get().toStdString();
    inputs.Binary_Sys = system_name.toStdString();
    inputs.second_component = second.toStdString();
    inputs.MVC = setup.mixture.mvc.name;
    inputs.pressure = *pressure;
    inputs.composition = *composition;
    // The point number is one past the counter, which advance_run_counters moves on only after the
    // save.
    inputs.point_number = state.point_runcounter + 1;
    return setup;
}

// The run's time and its table go to standard output, flushed so they appear at once.
void print_run(const PointRecord& record) {
    std::printf("Time: %.3fs\n", record.time_int);
    std::cout << thermo::render_text(thermo::point_table(record.inputs, record.result))
              << std::flush;
}

void save_and_report(RunState& state, const PreparedRun& run, const PointRecord& record,
                     const std::optional<thermo::ActivityModel>& model) {
    const results::SaveReport saved =
        results::save_point_results(run.save_path, run.Sim_Name, state.point_runcounter,
                                    record.inputs, record.result, model, run.folder);
    // Told under the number of the rows the run went to.
    if (saved.workbook == results::SaveOutcome::Saved) {
        ui::set_status(point_success_message(saved.run_number, record.time_int) +
                           moved_block_line(record.inputs.point_number, saved.run_number),
                       kWhite);
    } else {
        ui::set_status(workbook_failure_message(results::RunKind::Point, saved.run_number,
                                                saved.workbook, saved.workbook_file,
                                                saved.workbook_reason),
                       kYellow);
    }
    advance_run_counters(state, results::RunKind::Point);
}

void run_point(RunState& state, const PreparedRun& run) {
    // The clock covers reading the inputs and compute_point. nsecsElapsed / 1e9 turns, say,
    // 2,500,000 ns into 0.0025 s.
    QElapsedTimer clock;
    clock.start();
    const std::optional<PointSetup> setup = read_inputs(state);
    if (!setup) {
        return;
    }
    const thermo::PointInputs* inputs = &setup->inputs;
    const double P = thermo::det_sys_pressure(inputs->pressure, inputs->unit);
    const thermo::PointResult result = thermo::compute_point(
        setup->mixture, inputs->second_component, P, inputs->composition, inputs->composition_type);
    // An untrusted result shows the check and returns before the display is cleared or anything is
    // saved.
    if (!result.trusted) {
        ui::set_status(no_bubble_point_message(q(inputs->Binary_Sys), inputs->pressure,
                                               q(inputs->unit), result.check),
                       kYellow);
        return;
    }
    const PointRecord record{*inputs, result, q(setup->mixture.lvc.name),
                             clock.nsecsElapsed() / 1e9};
    print_run(record);

    // Checked before the display changes, so an unreadable workbook leaves the screen as it was.
    if (state.runcounter > 0) {
        try {
            results::check_workbook_readable(results::excel_file_name(run.save_path, run.Sim_Name));
        } catch (const xlsx::WorkbookReadError&) {
            ui::set_status(
                unreadable_workbook_message(results::excel_file_name(run.save_path, run.Sim_Name)),
                kYellow);
            return;
        }
    }
    // The order matters: the old display is cleared, the new overlay is drawn, then the run is
    // saved and reported.
    clear_previous_display(state);
    draw_overlay(record);
    // The model is saved only for an opened mixture; a built-in one is saved with none.
    save_and_report(state, run, record,
                    setup->own ? std::optional(setup->mixture.model) : std::nullopt);
}

} // namespace

// Each thermo overlay item is copied with its strings turned into QStrings, in the order
// still_overlay gives.
std::vector<OverlayItem> overlay_items(const PointRecord& record) {
    std::vector<OverlayItem> items;
    for (const thermo::StillOverlayItem& item :
         thermo::still_overlay(record.inputs, record.result, record.LVC.toStdString())) {
        items.push_back({item.x, item.y, q(item.text), q(item.colour), item.italic, q(item.tag)});
    }
    return items;
}

void draw_overlay(const PointRecord& record) {
    // The positions are scaled by picture_scaling_factor, and the font is scaled the same way.
    const double f = ui::picture_scaling_factor;
    for (const OverlayItem& item : overlay_items(record)) {
        ui::D_canvas->create_text(ui::scaled_pixels(item.x, f), ui::scaled_pixels(item.y, f),
                                  item.text, item.colour == "blue" ? kBlue : kPurple,
                                  ui::scaled_font("Arial", 10, item.italic), item.tag);
    }
}

void VLE_Point(RunState& state) {
    // run_guarded supplies the prepared run, with its save path, name and folder.
    run_guarded(state, [&state](const PreparedRun& run) { run_point(state, run); });
}

} // namespace runs
