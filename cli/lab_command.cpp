// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/lab_command.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/lab_output.hpp"
#include "cli/output_format.hpp"
#include "cli/save_options.hpp"
#include "cli/save_through.hpp"
#include "figures/explore_figure.hpp"
#include "figures/lab_figure.hpp"
#include "inputs/lab_data.hpp"
#include "results/lab_saving.hpp"
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <qcustomplot.h>

namespace cli {

namespace {

using Options = std::map<std::string, std::string>;

std::string option_or(const Options& options, const std::string& name, const std::string& fallback) {
    const auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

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
    const std::string unit = one_of("unit", option_or(options, "unit", "mmHg"),
                                    thermo::kPressureUnits);
    if (options.contains("pressure")) {
        const double entered = positive_pressure(options.at("pressure"));
        const double P = thermo::det_sys_pressure(entered, unit);
        if (data.P_mmHg && std::abs(P - *data.P_mmHg) >
                               inputs::kPressureAgreement * std::min(P, *data.P_mmHg)) {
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
    QString data_name;
    inputs::LabData data;
    LabPressure pressure;
    std::string component;
    double alpha;
    std::string format;
};

LabRequest lab_request(const Options& options) {
    LabRequest request;
    request.name = system_key(require(options, "system"));
    request.mixture = thermo::resolve_system(request.name);
    const std::string path = require(options, "data");
    if (path.empty()) {
        throw BadInput("--data needs a file");
    }
    const inputs::LabDataResult read = inputs::read_lab_data_file(QString::fromStdString(path));
    if (!read.ok()) {
        throw BadInput(read.error.toStdString());
    }
    request.data_name = QFileInfo(QString::fromStdString(path)).fileName();
    request.data = *read.data;
    request.pressure = lab_pressure(options, request.data, request.data_name.toStdString());
    request.component = one_of("component",
                               option_or(options, "component", request.mixture.mvc.name),
                               {request.mixture.mvc.name, request.mixture.lvc.name});
    request.alpha = alpha_option(options);
    request.format = one_of("format", option_or(options, "format", "table"), kFormats);
    return request;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

int save_lab(const SaveRequest& save, const LabRequest& request, const thermo::LabPoints& points,
             const thermo::LabAnalysis& analysis, const std::string& shown_fit,
             std::ostream& err) {
    const QString condition = q(thermo::title_text(request.pressure.shown) + " " +
                                request.pressure.unit);
    results::LabRecord record{q(request.name),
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
    return save_through(
        save,
        [&](const QString& save_path, std::optional<int> block_index) {
            const std::unique_ptr<QCustomPlot> figure(figures::lab_figure(
                figures::lab_figure_data(record.Binary_Sys, request.mixture, condition, points,
                                         analysis, shown_fit),
                true));
            return results::save_lab_results(save_path, q(save.name), block_index, record,
                                             figure.get());
        },
        err);
}

// The fit with the lowest S: the one a figure shows when none is named.
std::string best_fit(const thermo::LabAnalysis& analysis) {
    const thermo::LabModelResult* best = nullptr;
    for (const thermo::LabModelResult& model : analysis.models) {
        if (model.fitted && model.ok && (best == nullptr || model.S < best->S)) {
            best = &model;
        }
    }
    return best ? best->name : "";
}

} // namespace

int lab_command(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    const SaveFlags flags = take_save_flags(args);
    const Options options =
        parse_options(args, with_save_options({"system", "data", "pressure", "unit", "component",
                                               "alpha", "format"}));
    const LabRequest request = lab_request(options);
    const std::optional<SaveRequest> save = save_request(options, flags);
    const thermo::LabPoints points = inputs::to_lab_points(
        request.data, request.pressure.P, request.component == request.mixture.mvc.name);
    const thermo::LabAnalysis analysis =
        thermo::analyse_lab_data(points, request.mixture, {request.alpha});
    if (const thermo::LabModelResult* failed = thermo::first_failed_model(analysis)) {
        throw Untrusted((failed->fitted ? "the " + thermo::model_title(*failed) + " fit"
                                        : "the system's own model") +
                        " cannot be trusted on these data: " + failed->reason);
    }
    const LabHeader header{request.name,          request.pressure.shown, request.pressure.unit,
                           request.mixture.mvc.name, request.component,   request.data.citation,
                           request.data.source_rows};
    out << render_lab(request.format, header, analysis);
    if (save) {
        out.flush();
        return save_lab(*save, request, points, analysis, best_fit(analysis), err);
    }
    return kExitOk;
}

} // namespace cli
