#include "cli/save_results.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "runs/diagram_run.hpp"
#include "runs/results_root.hpp"
#include "runs/results_workbook.hpp"
#include "runs/run_preparation.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <qcustomplot.h>

namespace cli {

namespace {

constexpr int kExitNotSaved = 1;
constexpr std::size_t kNameLimit = 25;

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The figure is a widget: it needs an application object, on a screen-less platform when the
// machine has no display.
void ensure_application() {
    if (QApplication::instance()) {
        return;
    }
    // Qt's own notices (a missing runtime folder, fonts) are not the user's business here:
    // standard error carries one line per problem.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            fprintf(stderr, "brevant-cli: %s\n", qPrintable(text));
        }
    });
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

// The results folder of the request, emptied first when --overwrite allows; empty on failure.
QString prepare_folder(const SaveRequest& request, std::ostream& err) {
    const QString save_path = results_folder_of(request);
    if (QFileInfo(save_path).exists()) {
        if (!QDir(save_path).removeRecursively()) {
            err << "brevant-cli: cannot remove " << save_path.toStdString() << '\n';
            return {};
        }
    }
    return save_path;
}

int report_saved(bool saved, const QStringList& files, std::ostream& err) {
    if (!saved) {
        return kExitNotSaved;
    }
    for (const QString& file : files) {
        err << "brevant-cli: saved " << file.toStdString() << '\n';
    }
    return kExitOk;
}

} // namespace

void check_save_target(const SaveRequest& request) {
    const QString save_path = results_folder_of(request);
    if (QFileInfo(save_path).exists() && !request.overwrite) {
        throw BadInput("the results folder " + save_path.toStdString() +
                       " already exists; add --overwrite to replace it");
    }
}

void check_results_name(const std::string& name) {
    const bool allowed_characters =
        name.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
        std::string::npos;
    if (name.empty() || name.size() > kNameLimit || !allowed_characters) {
        throw BadInput("results name \"" + name +
                       "\" must be 1 to 25 characters from A-Z, a-z, 0-9, \"_\" and \"-\"");
    }
}

int save_diagram(const SaveRequest& request, const DiagramToSave& run, std::ostream& err) {
    ensure_application();
    const QString save_path = prepare_folder(request, err);
    if (save_path.isEmpty()) {
        return kExitNotSaved;
    }
    const runs::DiagramRecord record{q(run.Sys_Type), q(run.Binary_Sys), q(run.MVC),  q(run.LVC),
                                     run.SysP,        q(run.PUnit),      run.seconds, 1,
                                     run.points};
    std::unique_ptr<QCustomPlot> figure(runs::build_figure(runs::figure_data(record)));
    const QString name = q(request.name);
    const runs::Workbook workbook = runs::add_plot_block(
        save_path, name, 0, true, runs::run_info_table(record), runs::point_table(record));
    const runs::DiagramSaveResult saved =
        runs::save_diagram_files(save_path, name, 1, figure.get(), workbook);
    if (!saved.image_saved) {
        err << "brevant-cli: cannot write "
            << runs::image_file_name(save_path, name, 1).toStdString() << '\n';
    }
    if (saved.workbook != runs::SaveOutcome::Saved) {
        err << "brevant-cli: cannot write " << runs::excel_file_name(save_path, name).toStdString()
            << '\n';
    }
    return report_saved(
        saved.image_saved && saved.workbook == runs::SaveOutcome::Saved,
        {runs::image_file_name(save_path, name, 1), runs::excel_file_name(save_path, name)}, err);
}

int save_point(const SaveRequest& request, const thermo::PointInputs& inputs,
               const thermo::PointResult& result, std::ostream& err) {
    ensure_application();
    const QString save_path = prepare_folder(request, err);
    if (save_path.isEmpty()) {
        return kExitNotSaved;
    }
    const QString name = q(request.name);
    const runs::Workbook workbook =
        runs::add_point_block(save_path, name, 0, true, thermo::point_table(inputs, result));
    runs::ensure_results_folder(save_path);
    const QString file = runs::excel_file_name(save_path, name);
    const bool saved = runs::save_results_workbook(workbook, file) == runs::SaveOutcome::Saved;
    if (!saved) {
        err << "brevant-cli: cannot write " << file.toStdString() << '\n';
    }
    return report_saved(saved, {file}, err);
}

} // namespace cli
