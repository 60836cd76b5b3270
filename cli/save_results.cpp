// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/save_results.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "runs/diagram_run.hpp"
#include "runs/explore_figure.hpp"
#include "runs/explore_saving.hpp"
#include "runs/point_run.hpp"
#include "runs/results_folder_files.hpp"
#include "runs/results_workbook.hpp"
#include "runs/run_preparation.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "runs/results_root.hpp"
#include "thermo/numbers.hpp"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>
#include <qcustomplot.h>

namespace cli {

namespace {

constexpr int kExitNotSaved = 1;
constexpr std::size_t kNameLimit = 25;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

std::string s(const QString& text) {
    return text.toStdString();
}

// The figure is a widget: it needs an application object, on a screen-less platform when the
// machine has no display.
void ensure_application() {
    if (QApplication::instance()) {
        return;
    }
    // Qt's own notices (a missing runtime folder, fonts) are not the user's business here:
    // standard error carries one line per problem, in our words.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "brevant-cli";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

QString results_folder_of(const SaveRequest& request) {
    ensure_application();
    const QString root = request.root.empty() ? runs::default_results_root()
                                              : QFileInfo(q(request.root)).absoluteFilePath();
    return runs::results_folder(root, q(request.name));
}

// The results folder as the request wants it: created new (after the old one was removed with
// --overwrite), or as it is with --append. Deciding and creating are one step, so a folder that
// appears in between is refused, never removed. Empty on failure, with the line written.
QString prepare_folder(const SaveRequest& request, std::ostream& err) {
    const QString save_path = results_folder_of(request);
    if (request.append) {
        return save_path;
    }
    QString reason;
    if (request.overwrite && !runs::remove_folder_safely(save_path, reason)) {
        err << "brevant-cli: " << one_line(s(reason)) << '\n';
        return {};
    }
    bool exists = false;
    if (!runs::create_new_folder(save_path, exists, reason)) {
        err << "brevant-cli: "
            << one_line(exists ? "the results folder " + s(save_path) +
                                     " appeared while the results were computed; nothing saved"
                               : "cannot create the results folder: " + s(reason))
            << '\n';
        return {};
    }
    return save_path;
}

std::string outcome_line(runs::SaveOutcome outcome, const QString& file, const QString& reason) {
    switch (outcome) {
    case runs::SaveOutcome::Saved:
        return "saved " + s(file);
    case runs::SaveOutcome::Busy:
        return "not saved: " + s(reason) + "; try again when it has finished";
    case runs::SaveOutcome::Unreadable:
        return "not saved: " + s(reason);
    case runs::SaveOutcome::FileSystemError:
    case runs::SaveOutcome::NotSaved:
        break;
    }
    return "cannot write " + s(file) + (reason.isEmpty() ? "" : " (" + s(reason) + ")");
}

int report(const runs::SaveReport& saved, std::ostream& err) {
    bool ok = saved.workbook == runs::SaveOutcome::Saved;
    if (!saved.image_file.isEmpty()) {
        ok = ok && saved.image == runs::SaveOutcome::Saved;
        // One line for a busy folder, which stopped both files alike.
        if (saved.image != runs::SaveOutcome::Busy) {
            err << "brevant-cli: "
                << one_line(outcome_line(saved.image, saved.image_file, saved.image_reason))
                << '\n';
        }
    }
    if (!saved.workbook_file.isEmpty()) {
        err << "brevant-cli: "
            << one_line(outcome_line(saved.workbook, saved.workbook_file, saved.workbook_reason))
            << '\n';
    }
    return ok ? kExitOk : kExitNotSaved;
}

std::optional<int> block_index_of(const SaveRequest& request) {
    return request.append ? std::nullopt : std::optional<int>(0);
}

} // namespace

void check_save_target(const SaveRequest& request) {
    const QString save_path = results_folder_of(request);
    if (QFileInfo(save_path).exists() && !request.overwrite && !request.append) {
        throw BadInput("the results folder " + s(save_path) +
                       " already exists; add --overwrite to replace it or --append to add to it");
    }
}

void check_results_name(const std::string& name) {
    const bool allowed_characters =
        name.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
        std::string::npos;
    if (name.empty() || name.size() > kNameLimit || !allowed_characters) {
        throw BadInput("results name \"" + echoed(name) +
                       "\" must be 1 to 25 characters from A-Z, a-z, 0-9, \"_\" and \"-\"");
    }
}

int save_diagram(const SaveRequest& request, const std::string& Binary_Sys, double SysP,
                 const std::string& PUnit, double seconds,
                 const std::vector<thermo::DiagramPoint>& points, std::ostream& err) {
    ensure_application();
    const QString save_path = prepare_folder(request, err);
    if (save_path.isEmpty()) {
        return kExitNotSaved;
    }
    const thermo::SystemPara& system = thermo::system_dict.at(Binary_Sys);
    const runs::DiagramRecord record{q(thermo::system_type_of(Binary_Sys)),
                                     q(Binary_Sys),
                                     q(system.MVC),
                                     q(system.LVC),
                                     SysP,
                                     q(PUnit),
                                     seconds,
                                     1,
                                     points};
    std::unique_ptr<QCustomPlot> figure(runs::build_figure(runs::figure_data(record)));
    return report(runs::save_diagram_results(save_path, q(request.name), block_index_of(request),
                                             record, figure.get()),
                  err);
}

int save_point(const SaveRequest& request, const thermo::PointInputs& inputs,
               const thermo::PointResult& result, std::ostream& err) {
    ensure_application();
    const QString save_path = prepare_folder(request, err);
    if (save_path.isEmpty()) {
        return kExitNotSaved;
    }
    return report(runs::save_point_results(save_path, q(request.name), block_index_of(request),
                                           inputs, result),
                  err);
}

int save_isothermal(const SaveRequest& request, const std::string& Binary_Sys, double T,
                    const std::string& PUnit, const std::vector<thermo::IsothermalPoint>& points,
                    std::ostream& err) {
    ensure_application();
    const QString save_path = prepare_folder(request, err);
    if (save_path.isEmpty()) {
        return kExitNotSaved;
    }
    const double mmHg_per_unit = thermo::det_sys_pressure(1, PUnit);
    runs::FigureData data{
        q(Binary_Sys), q(thermo::system_dict.at(Binary_Sys).MVC), 0, q(PUnit), {}, true, T};
    for (const thermo::IsothermalPoint& point : points) {
        data.points.push_back(
            {point.x, point.y, point.P / mmHg_per_unit, point.gamma1, point.gamma2});
    }
    std::unique_ptr<QCustomPlot> figure(runs::build_figure(data));
    runs::ResultsToSave results;
    results.save_path = save_path;
    results.Sim_Name = q(request.name);
    results.kind = runs::RunKind::Diagram;
    results.block_index = block_index_of(request);
    results.image_kind = "PXY";
    results.write_image = [&figure](QIODevice& device) {
        return runs::write_figure_png(figure.get(), device);
    };
    return report(runs::save_results(results), err);
}

} // namespace cli

namespace cli {

int save_mccabe_thiele(const SaveRequest& request, const ColumnRequest& column,
                       const thermo::ColumnResult& result, std::ostream& err) {
    ensure_application();
    const QString save_path = prepare_folder(request, err);
    if (save_path.isEmpty()) {
        return kExitNotSaved;
    }
    const thermo::SystemPara& system = thermo::system_dict.at(column.key);
    const double P = thermo::det_sys_pressure(column.pressure, column.unit);
    const runs::ColumnFigureData figure_data{
        q(column.key),
        q(system.MVC),
        q(thermo::title_text(column.pressure) + " " + column.unit),
        thermo::compute_diagram(column.key, P, runs::kColumnCurvePoints).points,
        column.column,
        result};
    std::unique_ptr<QCustomPlot> figure(runs::column_figure(figure_data));
    const runs::ViewRecord record{
        runs::kColumnView,
        q(column.key),
        q(system.MVC),
        q(system.LVC),
        runs::column_values(column.pressure, q(column.unit), column.column, result, system.MVC),
        thermo::stage_table(result.stages, system.MVC)};
    return report(runs::save_view_results(save_path, q(request.name), block_index_of(request),
                                          record, figure.get(), runs::kColumnImageLayout),
                  err);
}

} // namespace cli
