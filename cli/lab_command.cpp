// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/lab_command.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/lab_output.hpp"
#include "cli/output_format.hpp"
#include "cli/save_options.hpp"
#include "cli/save_through.hpp"
#include "cli/system_option.hpp"
#include "figures/explore_figure.hpp"
#include "figures/lab_figure.hpp"
#include "inputs/files/input_files.hpp"
#include "results/lab_saving.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/lab_refusal.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

namespace cli {

namespace {

constexpr int kExitNotWritten = 1;

using Options = std::map<std::string, std::string>;

// The data's pressure as the command uses it (mmHg) and shows it (in `unit`).
struct LabPressure {
    double P;
    double shown;
    std::string unit;
};

// --pressure when given (it must agree with a pressure column within 0.5 %), else the column's
// mean, shown in --unit or the column's own unit.
LabPressure lab_pressure(const Options& options, const inputs::LabData& data,
                         const std::string& data_name) {
    const bool unit_given = options.contains("unit");
    const std::string unit = unit_option(options);
    if (options.contains("pressure")) {
        const double entered = positive_pressure(options.at("pressure"));
        const double P = thermo::det_sys_pressure(entered, unit);
        if (data.P_mmHg &&
            std::abs(P - *data.P_mmHg) > inputs::kPressureAgreement * std::min(P, *data.P_mmHg)) {
            const double column = *data.P_mmHg / thermo::det_sys_pressure(1, data.P_unit);
            throw BadInput("--pressure " + echoed(options.at("pressure")) + " " + unit +
                           " differs by more than 0.5 % from the pressure column of " + data_name +
                           " (" + thermo::shortest_text(thermo::round_decimal(column, 3)) + " " +
                           data.P_unit + ")");
        }
        return {P, entered, unit};
    }
    if (!data.P_mmHg) {
        throw BadInput(data_name + " has no pressure column; give the pressure with --pressure P "
                                   "[--unit UNIT]");
    }
    const std::string shown_unit = unit_given ? unit : data.P_unit;
    return {*data.P_mmHg,
            thermo::round_decimal(*data.P_mmHg / thermo::det_sys_pressure(1, shown_unit), 3),
            shown_unit};
}

double alpha_option(const Options& options) {
    if (!options.contains("alpha")) {
        return thermo::LabFitOptions{}.nrtl_alpha;
    }
    const auto value = thermo::parse_decimal(options.at("alpha"));
    if (!value || !std::isfinite(*value) || *value <= 0) {
        throw BadInput("--alpha \"" + echoed(options.at("alpha")) +
                       "\" is not a number greater than 0");
    }
    return *value;
}

// Everything the command was asked, checked before anything is computed.
struct LabRequest {
    std::string name;
    thermo::Mixture mixture;
    bool own = false; // a mixture file's
    QString data_name;
    inputs::LabData data;
    LabPressure pressure;
    std::string component;
    double alpha;
    std::string format;
    std::string mixture_file; // --write-mixture, empty without it
    std::string mixture_model;
    std::string data_path;
    bool replace_mixture = false; // --overwrite with --write-mixture
};

// --write-mixture FILE and --model M come together; M is one of the four fitted models.
void mixture_options(const Options& options, LabRequest& request) {
    if (!options.contains("write-mixture") && !options.contains("model")) {
        return;
    }
    if (!options.contains("write-mixture") || !options.contains("model")) {
        throw BadInput("--write-mixture FILE and --model MODEL go together");
    }
    request.mixture_file = path_option("--write-mixture", options.at("write-mixture"));
    std::vector<std::string> fits;
    for (const thermo::ModelKind kind : thermo::kFitModels) {
        fits.emplace_back(thermo::descriptor(kind).name);
    }
    request.mixture_model = one_of("model", options.at("model"), fits);
}

LabRequest lab_request(const Options& options) {
    LabRequest request;
    ChosenSystem system = chosen_system(options);
    request.name = system.name;
    request.mixture = std::move(system.mixture);
    request.own = system.own;
    const std::string path = path_option("--data", require(options, "data"));
    request.data_path = path;
    const inputs::LabDataResult read = inputs::read_lab_data_file(path);
    if (!read.ok()) {
        throw BadInput(read.error);
    }
    request.data_name = QFileInfo(QString::fromStdString(path)).fileName();
    request.data = *read.data;
    request.pressure = lab_pressure(options, request.data, request.data_name.toStdString());
    request.component =
        one_of("component", option_or(options, "component", request.mixture.mvc.name),
               {request.mixture.mvc.name, request.mixture.lvc.name});
    request.alpha = alpha_option(options);
    request.format = format_option(options);
    mixture_options(options, request);
    return request;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

results::LabRecord lab_record(const LabRequest& request, const thermo::LabPoints& points,
                              const thermo::LabAnalysis& analysis) {
    return {q(request.name),
            q(request.mixture.mvc.name),
            q(request.mixture.lvc.name),
            request.pressure.shown,
            q(request.pressure.unit),
            request.data_name,
            request.data.citation,
            request.alpha,
            points,
            request.data.source_rows,
            analysis};
}

int save_lab(const SaveRequest& save, const LabRequest& request, const results::LabRecord& record,
             const std::string& shown_fit, std::ostream& err) {
    const QString condition =
        q(thermo::title_text(request.pressure.shown) + " " + request.pressure.unit);
    return save_through(
        save,
        [&](const QString& save_path, std::optional<int> block_index, results::FolderUse folder) {
            const figures::LabFigureData data{
                record.Binary_Sys, q(request.mixture.mvc.name), condition, record.points,
                thermo::lab_model_curves(request.mixture, record.points, record.analysis, shown_fit,
                                         figures::kLabCurvePoints)};
            const std::unique_ptr<QCustomPlot> figure(figures::lab_figure(data, true));
            return results::save_lab_results(save_path, q(save.name), block_index, record,
                                             figure.get(), folder);
        },
        err);
}

int write_mixture(const LabRequest& request, const results::LabRecord& record, std::ostream& err) {
    const thermo::LabModelResult* model =
        thermo::find_model_result(record.analysis, request.mixture_model);
    QString reason;
    const QString path = QString::fromStdString(request.mixture_file);
    const results::MixtureFileTarget target{request.replace_mixture,
                                            QString::fromStdString(request.data_path),
                                            "add --overwrite to replace it"};
    if (!results::write_mixture_file(
            path, results::fitted_mixture_json(record, request.mixture, *model), reason, target)) {
        err << "brevant-cli: "
            << one_line("cannot write " + request.mixture_file +
                        (reason.isEmpty() ? "" : " (" + reason.toStdString() + ")"))
            << '\n';
        return kExitNotWritten;
    }
    err << "brevant-cli: " << one_line("wrote the mixture file " + request.mixture_file) << '\n';
    return kExitOk;
}

// The fit a figure shows when none is named: the best.
std::string shown_fit(const thermo::LabAnalysis& analysis) {
    const thermo::LabModelResult* best = thermo::best_fit(analysis);
    return best ? best->name : "";
}

} // namespace

int lab_command(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    SaveFlags flags = take_save_flags(args);
    const Options options = parse_options(
        args, with_save_options({"system", "mixture", "data", "pressure", "unit", "component",
                                 "alpha", "format", "write-mixture", "model"}));
    LabRequest request = lab_request(options);
    // --overwrite also lets --write-mixture replace an existing mixture file; without --save it
    // is that option's alone.
    request.replace_mixture = flags.overwrite && !request.mixture_file.empty();
    if (!options.contains("save") && request.replace_mixture) {
        flags.overwrite = false;
    }
    const std::optional<SaveRequest> save = save_request(options, flags);
    const thermo::LabPoints points = inputs::to_lab_points(
        request.data, request.pressure.P, request.component == request.mixture.mvc.name);
    const thermo::LabRefusal refusal = thermo::lab_data_refusal(
        points, request.mixture, request.data.source_rows,
        thermo::title_text(request.pressure.shown) + " " + request.pressure.unit);
    if (!refusal.sentence.empty()) {
        throw BadInput(request.data_name.toStdString() + ": " + refusal.sentence);
    }
    const thermo::LabAnalysis analysis = thermo::analyse_lab_data(
        points, request.mixture, {request.alpha},
        request.own ? thermo::MixtureSource::File : thermo::MixtureSource::BuiltIn);
    if (const thermo::LabModelResult* failed = thermo::first_failed_model(analysis)) {
        throw Untrusted((failed->fitted ? "the " + thermo::model_title(*failed) + " fit"
                                        : "the system's own model") +
                        " cannot be trusted on these data: " + failed->reason);
    }
    const LabHeader header{request.name,
                           request.pressure.shown,
                           request.pressure.unit,
                           request.mixture.mvc.name,
                           request.component,
                           request.data.citation,
                           request.data.source_rows};
    out << render_lab(request.format, header, analysis);
    out.flush();
    const results::LabRecord record = lab_record(request, points, analysis);
    int code = kExitOk;
    if (save) {
        code = save_lab(*save, request, record,
                        request.mixture_model.empty() ? shown_fit(analysis) : request.mixture_model,
                        err);
    }
    if (!request.mixture_file.empty()) {
        code = std::max(code, write_mixture(request, record, err));
    }
    return code;
}

} // namespace cli
