// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "runs/lab_run.hpp"

#include "figures/lab_figure.hpp"
#include "inputs/files/input_files.hpp"
#include "results/lab_saving.hpp"
#include "results/results_workbook.hpp"
#include "runs/lab_display.hpp"
#include "runs/page_settings.hpp"
#include "runs/run_messages.hpp"
#include "runs/run_preparation.hpp"
#include "runs/run_state.hpp"
#include "thermo/conversions.hpp"
#include "thermo/lab_refusal.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"
#include "ui/dropdown.hpp"
#include "ui/filename_input.hpp"
#include "ui/lab_data_page.hpp"
#include "ui/number_input.hpp"
#include "ui/opened_mixtures.hpp"
#include "ui/selected_system.hpp"
#include "ui/simulation_page.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <memory>
#include <optional>
#include <qcustomplot.h>

namespace runs {

namespace {

// Both are empty until a test sets them through set_lab_open_dialog or set_lab_save_dialog. While
// one is set, the commands below call it instead of a QFileDialog, with only a title and a filter
// and no start path. An empty value brings back the real dialog.
ChooseFile open_dialog;
ChooseFile save_dialog;

// The last fit of the page on show; a page built anew (as tests build windows) has none, and
// neither has a page whose table or system changed since (its results stamp moved on).
std::optional<LabFitted>& last_fit(RunState& state) {
    // A fit belongs to one page object. When the stored page is gone or is not the Lab Data page
    // now on show, the entry is replaced by one for the current page with no fit. A fit from an
    // earlier window is then never drawn or saved.
    LabFit& last = state.lab_fit;
    if (last.page.isNull() || last.page != static_cast<QWidget*>(ui::Lab_Data_Page)) {
        last = {ui::Lab_Data_Page, std::nullopt};
    }
    // fit_lab_data records results_stamp() in the fit just before storing it. Any later change
    // that moves the page's stamp drops the fit here, so Save, Save as Mixture and model changes
    // then find nothing.
    if (last.fitted && last.fitted->stamp != ui::Lab_Data_Page->results_stamp()) {
        last.fitted.reset();
    }
    // This is a reference into the run state, so callers can reset or assign it. Callers call
    // last_fit again rather than keeping the optional, because each call checks the page and stamp
    // anew.
    return last.fitted;
}

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// refresh_context runs before every command, so each one reads the page's current context. A
// NotANumber from number() becomes the invalid-setting message. Any other std::exception becomes
// the unexpected-error message. Both go on the status line in yellow and end the command.
void guarded(const std::function<void()>& command) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    try {
        page->refresh_context();
        command();
    } catch (const NotANumber& problem) {
        page->set_status(invalid_setting_message(problem.setting), kYellow);
    } catch (const std::exception& error) {
        page->set_status(unexpected_error_message(QString::fromLocal8Bit(error.what())), kYellow);
    }
}

// Data that no fit should be tried on, marked on the row they name.
bool refuse_foreign_data(RunState& state, const thermo::LabPoints& points,
                         const thermo::Mixture& mixture, const std::vector<int>& rows,
                         const QString& condition, const thermo::LabPressures& pressures) {
    // An empty sentence means lab_data_refusal found nothing to refuse, and false lets the fit go
    // on.
    const thermo::LabRefusal refusal =
        thermo::lab_data_refusal(points, mixture, rows, condition.toStdString(), pressures);
    if (refusal.sentence.empty()) {
        return false;
    }
    ui::LabDataPage* page = ui::Lab_Data_Page;
    const QString sentence = "Data table: " + text(refusal.sentence);
    // The old fit is dropped and the results are cleared before the mark goes on, so no stale fit
    // stays beside the marked row. The refusal's row is shifted down by one for mark_problem, and
    // column -1 marks the row rather than a cell.
    last_fit(state).reset();
    page->clear_results();
    page->mark_problem(refusal.row - 1, -1, sentence);
    page->set_status(sentence, kYellow);
    return true;
}

void refuse_data(RunState& state, const inputs::LabDataResult& read) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    last_fit(state).reset();
    page->clear_results();
    const QString error = QString::fromStdString(read.error);
    // The parser's error row is shifted down by one for mark_problem, as in refuse_foreign_data.
    // Its column is passed as it is, so the fault lands on its cell.
    page->mark_problem(read.error_row - 1, read.error_column, error);
    page->set_status(error, kYellow);
}

void fit_lab_data(RunState& state) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    // Marks from the previous Fit are cleared first, so any mark left after this run comes from
    // this run's own refusal.
    page->clear_marks();
    const inputs::LabProvenance provenance = page->provenance();
    // A non-empty provenance.mixed is a sentence refusing the table's sources as they stand. It is
    // shown as it is, and the table is not parsed.
    if (!provenance.mixed.empty()) {
        last_fit(state).reset();
        page->clear_results();
        page->set_status(text(provenance.mixed), kYellow);
        return;
    }
    // The page's cells are joined into one grid and parsed the way a data file is. "Data table"
    // names the source in the parser's errors.
    const inputs::LabDataResult read =
        inputs::parse_lab_data(inputs::join_lab_grid(ui::std_rows(page->cells())), "Data table");
    if (!read.ok()) {
        refuse_data(state, read);
        return;
    }
    const inputs::LabData& data = *read.data;
    // The fit starts from the simulator's selected mixture. Its record and condition are filled
    // below, and its stamp only once the analysis is done.
    LabFitted fitted{{}, ui::selected_mixture(), {}};
    // A table's own pressure as it wrote it (101.3 kPa), else the simulator's.
    const std::optional<inputs::ColumnPressure> column = inputs::column_pressure(data);
    const QString simulator_unit = ui::PUnit_set->get();
    // The simulator's pressure, the data's when the table has none, or one the student may
    // have meant when it has (a field that holds no number is not needed then).
    const std::optional<double> simulator_entry = ui::P_set->get();
    // number() is called only to throw NotANumber for "System Pressure", when neither the table
    // nor the simulator gives a pressure. With a pressure column, an empty simulator field is
    // allowed.
    if (!column && !simulator_entry) {
        number(ui::P_set, "System Pressure"); // refuses as every run does
    }
    // The entry is rounded to three decimals, so the pressure used matches the text shown;
    // 101.32549 becomes 101.325. det_sys_pressure(1, unit) gives one unit's worth, and the rounded
    // value is scaled by it.
    const double simulator_shown = thermo::round_decimal(simulator_entry.value_or(0), 3);
    const double simulator_P =
        simulator_shown * thermo::det_sys_pressure(1, simulator_unit.toStdString());
    std::vector<thermo::MeantPressure> simulator_meant;
    // The simulator's pressure and its text, such as "101.325 kPa", are offered to the refusal
    // check only when the field held a number.
    if (simulator_entry) {
        simulator_meant.push_back({simulator_P, thermo::shortest_text(simulator_shown) + " " +
                                                    simulator_unit.toStdString()});
    }
    // A pressure column in the table decides the unit, the shown value and P together. Without
    // one, all three come from the simulator.
    const QString unit = column ? text(column->unit) : simulator_unit;
    const double shown = column ? column->shown : simulator_shown;
    const double P = column ? column->mmHg : simulator_P;
    // A non-number α throws to guarded. A number that nrtl_alpha_refusal rejects clears the
    // results and stops before anything is fitted.
    const double alpha = number(page->alpha, "NRTL α");
    if (const std::string refusal = thermo::nrtl_alpha_refusal(alpha); !refusal.empty()) {
        last_fit(state).reset();
        page->clear_results();
        page->set_status(text(refusal), kYellow);
        return;
    }
    // This is true when the component chosen on the page is the mixture's MVC. It is passed to
    // to_lab_points with the data and P.
    const bool of_mvc = page->component_select->get() == text(fitted.mixture.mvc.name);
    results::LabRecord& record = fitted.record;
    // The members left empty here are set further down: the citation from the provenance, and the
    // analysis only after the data pass the refusal check.
    record = {ui::selected_system_name(),
              text(fitted.mixture.mvc.name),
              text(fitted.mixture.lvc.name),
              shown,
              unit,
              text(provenance.data_name),
              {},
              alpha,
              inputs::to_lab_points(data, P, of_mvc),
              data.source_rows,
              {}};
    record.citation = provenance.citation;
    // The condition text is the rounded pressure and its unit, as the refusal check and the
    // summary show it.
    fitted.condition = text(thermo::title_text(shown)) + " " + unit;
    // The check runs before analyse_lab_data, so refused data are never fitted.
    if (refuse_foreign_data(state, record.points, fitted.mixture, record.rows, fitted.condition,
                            {unit.toStdString(), simulator_meant})) {
        return;
    }
    // The analysis is told whether the mixture was opened from a file or is built in.
    record.analysis = thermo::analyse_lab_data(
        record.points, fitted.mixture, {alpha},
        ui::own_mixture_selected() ? thermo::MixtureSource::File : thermo::MixtureSource::BuiltIn);
    // The stamp is read here, after every read of the page, and last_fit compares later stamps
    // against it. The model choice is set to the lowest-S model before the fit is stored. Showing
    // then goes through the stored copy.
    fitted.stamp = page->results_stamp();
    page->model_select->set(best_fit_shown(record.analysis));
    last_fit(state) = fitted;
    show_lab_fit(*last_fit(state));
}

void save_lab_data(RunState& state) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    if (!last_fit(state)) {
        page->set_status("Nothing to Save Yet!\nPlease Fit the Data First.", kYellow);
        return;
    }
    // An empty results name means the simulator's file name is invalid, so nothing is written.
    const std::optional<QString> name = results_name();
    if (!name) {
        page->set_status("Invalid Simulation File Name!\nPlease Re-enter It on the Simulator Page.",
                         kYellow);
        return;
    }
    const LabFitted& fitted = *last_fit(state);
    // The figure is drawn with the model chosen now, not necessarily the best fit. The unique_ptr
    // owns it until the save below has used it.
    const std::unique_ptr<QCustomPlot> figure(
        figures::lab_figure(lab_figure_data(fitted, page->model_select->get()), true));
    const results::SaveReport saved = save_from_page(state, *name, [&](const QString& folder) {
        return results::save_lab_results(folder, *name, std::nullopt, fitted.record, figure.get());
    });
    // The save counts as done only when both the workbook block and the image were written.
    // Otherwise the line is yellow, though the summary still heads it.
    const bool ok =
        saved.workbook == results::SaveOutcome::Saved && saved.image == results::SaveOutcome::Saved;
    // The fit's summary stays; the saved files (or why not) are added below it.
    page->set_status(lab_fit_summary(fitted) + "\n" + view_save_message(results::kLabView, saved),
                     ok ? kWhite : kYellow);
}

// Where the dialog starts: in the folder whose mixtures the program opens at start, made for it
// when missing.
QString mixture_file_start(const QString& suggested) {
    // mkpath succeeds when the folder exists or can be made. When it fails, the dialog starts from
    // the bare suggested name.
    const QString folder = ui::mixtures_folder();
    return QDir().mkpath(folder) ? QDir(folder).filePath(suggested) : suggested;
}

void save_lab_mixture(RunState& state) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    if (!last_fit(state)) {
        page->set_status("Nothing to Save Yet!\nPlease Fit the Data First.", kYellow);
        return;
    }
    const LabFitted& fitted = *last_fit(state);
    const QString shown = page->model_select->get();
    // The shown model name is mapped through lab_fit_name and looked up in the analysis. A model
    // that is absent or not ok cannot be written as a mixture.
    const thermo::LabModelResult* model =
        thermo::find_model_result(fitted.record.analysis, lab_fit_name(shown));
    if (model == nullptr || !model->ok) {
        page->set_status(shown +
                             " Is Not a Result on These Data!\nPlease Choose Another Fitted Model.",
                         kYellow);
        return;
    }
    const QString filter = "Mixture Files (*.json)";
    // Spaces are removed from the model name only; a system "A-B" with the model "Two Words"
    // suggests "A-B-TwoWords.json".
    const QString suggested = fitted.record.Binary_Sys + "-" + QString(shown).remove(' ') + ".json";
    QString path = save_dialog
                       ? save_dialog("Save as Mixture", filter)
                       : QFileDialog::getSaveFileName(page, "Save as Mixture",
                                                      mixture_file_start(suggested), filter);
    if (path.isEmpty()) {
        return;
    }
    // A bare name gets ".json", while a path with any other suffix keeps it.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += ".json";
    }
    QString reason;
    if (!results::write_mixture_file(
            path, results::fitted_mixture_json(fitted.record, fitted.mixture, *model), reason)) {
        page->set_status("Mixture File Not Saved!\n" + reason, kYellow);
        return;
    }
    page->set_status("Mixture File Saved: " + QFileInfo(path).fileName() + "\n" + shown +
                         " Fit of " + fitted.record.Binary_Sys,
                     kWhite);
}

void open_lab_data(RunState& state) {
    ui::LabDataPage* page = ui::Lab_Data_Page;
    const QString filter = "Lab Data (*.csv *.tsv *.txt);;All Files (*)";
    const QString path = open_dialog
                             ? open_dialog("Open Lab Data", filter)
                             : QFileDialog::getOpenFileName(page, "Open Lab Data", {}, filter);
    if (path.isEmpty()) {
        return;
    }
    // read.text is empty when the file cannot be read, and read.error then says why.
    const inputs::LabTextResult read = inputs::read_lab_text_file(path.toStdString());
    if (!read.text) {
        page->set_status(QString::fromStdString(read.error), kYellow);
        return;
    }
    const inputs::LabGrid grid = inputs::split_lab_text(*read.text);
    const std::string name = QFileInfo(path).fileName().toStdString();
    // The source is recorded as the file's name alone, not its path.
    page->set_cells(inputs::lab_source(inputs::LabSourceKind::File, name, grid),
                    ui::qt_rows(grid.rows));
    // The table now holds other data, so the old results and the stored fit both go.
    page->clear_results();
    last_fit(state).reset();
    page->set_status("Opened " + QFileInfo(path).fileName() + "\nPress Fit to Compare the Models",
                     kWhite);
}

} // namespace

void set_lab_open_dialog(ChooseFile choose) {
    open_dialog = std::move(choose);
}

void set_lab_save_dialog(ChooseFile choose) {
    save_dialog = std::move(choose);
}

void Open_Lab_Data(RunState& state) {
    // Every command runs inside guarded, so a bad setting or an exception ends on the status line
    // instead of leaving the slot.
    guarded([&state] { open_lab_data(state); });
}

void Fit_Lab_Data(RunState& state) {
    guarded([&state] { fit_lab_data(state); });
}

// The chosen model's name is not used here. Redrawing happens only while a current fit exists;
// without one, choosing a model does nothing.
void Show_Lab_Model(RunState& state, const QString&) {
    guarded([&state] {
        if (last_fit(state)) {
            draw_lab_fit(*last_fit(state));
        }
    });
}

void Save_Lab_Data(RunState& state) {
    guarded([&state] { save_lab_data(state); });
}

void Save_Lab_Mixture(RunState& state) {
    guarded([&state] { save_lab_mixture(state); });
}

} // namespace runs
