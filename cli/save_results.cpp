// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/save_results.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/save_through.hpp"
#include "figures/explore_figure.hpp"
#include "figures/figure_style.hpp"
#include "results/diagram_results.hpp"
#include "results/explore_saving.hpp"
#include "results/point_results.hpp"
#include "results/results_workbook.hpp"
#include "storage/file_kind.hpp"
#include "storage/results_root.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/numbers.hpp"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>
#include <qcustomplot.h>

namespace cli {

namespace {

// Exit code that report returns when any file it counts was not saved.
constexpr int kExitNotSaved = 1;

// Shorthands for converting between the request's std::string fields and Qt's QString in both
// directions.
QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string s(const QString& text) {
    return text.toStdString();
}

// The figure is a widget: it needs an application object, on a screen-less platform when the
// machine has no display.
void ensure_application() {
    // An existing application is reused, so repeated saves in one process never construct a second
    // QApplication.
    if (QApplication::instance()) {
        return;
    }
    // Qt's own notices (a missing runtime folder, fonts) are not the user's business here:
    // standard error carries one line per problem, in our words.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The offscreen platform is chosen only when no X11 or Wayland display is named. It must be
    // set before the QApplication below is constructed, because the platform is picked at
    // construction.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // argc and argv must stay valid for as long as the application lives, so they are static like
    // it. argv ends with a null entry.
    static int argc = 1;
    static char name[] = "brevant-cli";
    static char* argv[] = {name, nullptr};
    // Constructed on the first call only; later calls return at the instance() check above.
    static QApplication application(argc, argv);
}

// Turns the request into the absolute path of its results folder. An empty root means the default
// results root; a relative --root is resolved against the current working directory.
QString results_folder_of(const SaveRequest& request) {
    ensure_application();
    const QString root = request.root.empty() ? storage::default_results_root()
                                              : QFileInfo(q(request.root)).absoluteFilePath();
    return results::results_folder(root, q(request.name));
}

// What the save may do with the results folder: create it, replace it (--overwrite) or add to it
// (--append). The save decides under the results name's lock, so a folder that appears while the
// results are computed is refused, never removed.
results::FolderUse folder_use(const SaveRequest& request) {
    // --overwrite takes precedence over --append when both are set; with neither, the folder must
    // not exist yet.
    return request.overwrite ? results::FolderUse::Replace
           : request.append  ? results::FolderUse::Add
                             : results::FolderUse::New;
}

// Gives the words that follow "brevant-cli: " for one file. Busy always shows its reason with a
// retry hint. Unreadable and NotSaved show their reason alone when there is one; otherwise they
// fall through, like FileSystemError, to the "cannot write" line below.
std::string outcome_line(results::SaveOutcome outcome, const QString& file, const QString& reason) {
    switch (outcome) {
    case results::SaveOutcome::Saved:
        return "saved " + s(file);
    case results::SaveOutcome::Busy:
        return "not saved: " + s(reason) + "; try again when it has finished";
    case results::SaveOutcome::Unreadable:
    case results::SaveOutcome::NotSaved:
        if (!reason.isEmpty()) {
            return "not saved: " + s(reason);
        }
        break;
    case results::SaveOutcome::FileSystemError:
        break;
    }
    // For example, FileSystemError for /r/a.png with reason "disk full" gives "cannot write
    // /r/a.png (disk full)"; with an empty reason the parenthesis is left off.
    return "cannot write " + s(file) + (reason.isEmpty() ? "" : " (" + s(reason) + ")");
}

int report(const results::SaveReport& saved, std::ostream& err) {
    // The workbook's outcome counts toward the exit code whatever workbook_file holds. The image
    // counts only when image_file is not empty.
    bool ok = saved.workbook == results::SaveOutcome::Saved;
    if (!saved.image_file.isEmpty()) {
        ok = ok && saved.image == results::SaveOutcome::Saved;
        // One line for what stopped both files alike (a busy name, a workbook that cannot take
        // the block): the workbook's line tells it.
        const bool told_below =
            !saved.workbook_file.isEmpty() && saved.image != results::SaveOutcome::Saved &&
            saved.image == saved.workbook && saved.image_reason == saved.workbook_reason;
        if (!told_below) {
            err << "brevant-cli: "
                << one_line(outcome_line(saved.image, saved.image_file, saved.image_reason))
                << '\n';
        }
    }
    // Printed after the image line, so a problem shared by both files appears once, as the
    // workbook's line.
    if (!saved.workbook_file.isEmpty()) {
        err << "brevant-cli: "
            << one_line(outcome_line(saved.workbook, saved.workbook_file, saved.workbook_reason))
            << '\n';
    }
    // Any counted file that was not Saved turns the exit code into kExitNotSaved.
    return ok ? kExitOk : kExitNotSaved;
}

std::optional<int> block_index_of(const SaveRequest& request) {
    // Without --append, the block goes at index 0, the first run. With --append no index is given,
    // and the save places the block as the next run.
    return request.append ? std::nullopt : std::optional<int>(0);
}

} // namespace

// Runs before anything is computed. A refusal from results_folder_refusal stops the run unless
// --overwrite is set; after that, an existing real folder needs --overwrite or --append.
std::string save_target_refusal(const SaveRequest& request) {
    const QString save_path = results_folder_of(request);
    const QString refusal = results::results_folder_refusal(save_path);
    // With --overwrite the refusal is not reported here, and the save itself decides under the
    // results name's lock.
    if (!refusal.isEmpty() && !request.overwrite) {
        return s(refusal);
    }
    if (storage::is_real_folder(save_path) && !request.overwrite && !request.append) {
        return "the results folder " + s(save_path) +
               " already exists; add --overwrite to replace it or --append to add to it";
    }
    // An empty string means the folder can be written now.
    return {};
}

namespace {

// Built-in systems' blocks stay as they always were; an own mixture's records its model.
std::optional<thermo::ActivityModel> recorded_model(const ChosenSystem& system) {
    return system.own ? std::optional(system.mixture.model) : std::nullopt;
}

} // namespace

// The record feeds both the workbook block and, through figure_data, the figure, so the image and
// the workbook show the same points and pressure.
int save_diagram(const SaveRequest& request, const ChosenSystem& system, double SysP,
                 const std::string& PUnit, double seconds,
                 const std::vector<thermo::DiagramPoint>& points, std::ostream& err) {
    // Must come before build_figure, because the figure is a widget.
    ensure_application();
    const QString save_path = results_folder_of(request);
    const results::DiagramRecord record{q(system.type),
                                        q(system.name),
                                        q(system.mixture.mvc.name),
                                        q(system.mixture.lvc.name),
                                        SysP,
                                        q(PUnit),
                                        seconds,
                                        1,
                                        points,
                                        recorded_model(system)};
    // The unique_ptr owns the parentless figure and deletes it once the save has drawn it.
    std::unique_ptr<QCustomPlot> figure(figures::build_figure(results::figure_data(record)));
    return report(results::save_diagram_results(save_path, q(request.name), block_index_of(request),
                                                record, figure.get(), folder_use(request)),
                  err);
}

// Unlike save_diagram, it builds no figure itself. The inputs and result go straight to
// save_point_results under the same folder, block-index and model rules.
int save_point(const SaveRequest& request, const ChosenSystem& system,
               const thermo::PointInputs& inputs, const thermo::PointResult& result,
               std::ostream& err) {
    ensure_application();
    const QString save_path = results_folder_of(request);
    return report(results::save_point_results(save_path, q(request.name), block_index_of(request),
                                              inputs, result, recorded_model(system),
                                              folder_use(request)),
                  err);
}

int save_isothermal(const SaveRequest& request, const ChosenSystem& system, double T,
                    const std::string& PUnit, const std::vector<thermo::IsothermalPoint>& points,
                    std::ostream& err) {
    ensure_application();
    const QString save_path = results_folder_of(request);
    // The Explore page's P-X-Y figure as its Save writes it: pressures in the chosen unit.
    const double mmHg_per_unit = thermo::det_sys_pressure(1, PUnit);
    figures::IsothermalFigureData data{q(system.name), q(system.mixture.mvc.name),
                                       q(thermo::title_text(T)) + " °C", q(PUnit), points};
    for (thermo::IsothermalPoint& point : data.points) {
        point.P /= mmHg_per_unit;
    }
    // The dew line on the grid of y, as the page draws it.
    if (const thermo::DewLine dew =
            thermo::isothermal_dew_line(system.mixture, T, static_cast<int>(points.size()));
        dew.trusted) {
        data.dew = dew.points;
        for (thermo::DewLinePoint& point : data.dew) {
            point.value /= mmHg_per_unit;
        }
    }
    // Its pressure maxima or minima, marked as the page marks them.
    data.azeotropes =
        thermo::compute_isothermal(system.mixture, T, static_cast<int>(points.size())).azeotropes;
    for (thermo::IsothermalAzeotrope& azeotrope : data.azeotropes) {
        azeotrope.P /= mmHg_per_unit;
    }
    // Built only after every pressure has been divided, so the curves, the dew line and the
    // azeotrope markers share one unit.
    std::unique_ptr<QCustomPlot> figure(figures::isothermal_figure(data, true));
    figures::add_caption(figure.get(), figures::isothermal_caption(data));
    // Filled field by field as a "PXY" View run with only an image writer, so save_results writes
    // the PNG alone.
    results::ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = q(request.name);
    results.kind = results::RunKind::View;
    results.view = "PXY";
    results.block_index = block_index_of(request);
    results.folder = folder_use(request);
    // Captures figure by reference; it is valid only while save_results runs, before figure goes
    // out of scope at the end of this function.
    results.write_image = [&figure](QIODevice& device) {
        return figures::write_figure_png(figure.get(), device, figures::kTwoPanelImageLayout);
    };
    return report(results::save_results(results), err);
}

} // namespace cli

namespace cli {

int save_mccabe_thiele(const SaveRequest& request, const ColumnRequest& column,
                       const thermo::ColumnResult& result, std::ostream& err) {
    ensure_application();
    const QString save_path = results_folder_of(request);
    const thermo::Mixture& mixture = column.system.mixture;
    const std::string& MVC = mixture.mvc.name;
    // Only compute_diagram gets the pressure converted by det_sys_pressure; the title, the figure
    // and the column values keep the pressure as entered, with its unit.
    const double P = thermo::det_sys_pressure(column.pressure, column.unit);
    // The equilibrium curve is computed here on kColumnCurvePoints points, for the figure only.
    const figures::ColumnFigureData figure_data{
        q(column.system.name),
        q(MVC),
        q(thermo::title_text(column.pressure) + " " + column.unit),
        column.pressure,
        q(column.unit),
        thermo::compute_diagram(mixture, P, figures::kColumnCurvePoints).points,
        column.column,
        result};
    std::unique_ptr<QCustomPlot> figure(figures::column_figure(figure_data));
    figures::add_caption(figure.get(), figures::column_caption(figure_data));
    // A block written under kColumnView, holding the column's values and the stage table, both
    // named with the MVC.
    const results::ViewRecord record{
        results::kColumnView,
        q(column.system.name),
        q(MVC),
        q(mixture.lvc.name),
        thermo::column_values(column.pressure, column.unit, column.column, result, MVC),
        thermo::stage_table(result.stages, MVC),
        recorded_model(column.system)};
    // The image is drawn at kColumnImageLayout rather than at the diagram figure's default size.
    return report(results::save_view_results(save_path, q(request.name), block_index_of(request),
                                             record, figure.get(), figures::kColumnImageLayout,
                                             folder_use(request)),
                  err);
}

} // namespace cli

namespace cli {

// The save receives the absolute folder, block index and folder use exactly as the built-in saves
// compute them, and its report is printed the same way.
int save_through(const SaveRequest& request, const FolderSave& save, std::ostream& err) {
    ensure_application();
    return report(save(results_folder_of(request), block_index_of(request), folder_use(request)),
                  err);
}

} // namespace cli
