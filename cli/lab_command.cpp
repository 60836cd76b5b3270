// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/lab_command.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/lab_files.hpp"
#include "cli/lab_output.hpp"
#include "cli/save_options.hpp"
#include "inputs/fitted_mixture.hpp"
#include "thermo/lab_refusal.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>

namespace cli {

namespace {

// Exit 1 means only the mixture file could not be written, kept apart from the codes 2, 3 and 70
// used for refusals.
constexpr int kExitNotWritten = 1;

// Writes the fit of request.mixture_model as a mixture file, with its origin: name, number of
// points, data name, pressure, alpha and citation. It expects analysis to hold a result for that
// model, since the pointer is dereferenced. Both outcomes are reported on err, leaving out to the
// analysis.
int write_mixture(const LabRequest& request, const thermo::LabPoints& points,
                  const thermo::LabAnalysis& analysis, std::ostream& err) {
    const thermo::LabModelResult* model =
        thermo::find_model_result(analysis, request.mixture_model);
    const inputs::FitOrigin origin{request.name,           points.size(),         request.data_name,
                                   request.pressure.shown, request.pressure.unit, request.alpha,
                                   request.data.citation};
    std::string reason;
    if (!write_mixture_output(request, inputs::fitted_mixture_json(origin, request.mixture, *model),
                              reason)) {
        err << "brevant-cli: "
            << one_line("cannot write " + request.mixture_file +
                        (reason.empty() ? "" : " (" + reason + ")"))
            << '\n';
        return kExitNotWritten;
    }
    err << "brevant-cli: " << one_line("wrote the mixture file " + request.mixture_file) << '\n';
    return kExitOk;
}

} // namespace

LabRun analyse_lab(const LabRequest& request) {
    // The last argument says whether the measured component is the mixture's MVC.
    const thermo::LabPoints points = inputs::to_lab_points(
        request.data, request.pressure.P, request.component == request.mixture.mvc.name);
    const thermo::LabRefusal refusal = thermo::lab_data_refusal(
        points, request.mixture, request.data.source_rows,
        thermo::title_text(request.pressure.shown) + " " + request.pressure.unit,
        {request.pressure.unit, {}});
    // A non-empty sentence means the data cannot be analysed; it is refused as BadInput on data,
    // prefixed with the data's name.
    if (!refusal.sentence.empty()) {
        throw BadInput("data", request.data_name + ": " + refusal.sentence);
    }
    thermo::LabAnalysis analysis = thermo::analyse_lab_data(
        points, request.mixture, {request.alpha},
        request.own ? thermo::MixtureSource::File : thermo::MixtureSource::BuiltIn);
    return {points, std::move(analysis)};
}

int lab_command(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    SaveFlags flags = take_save_flags(args);
    const auto options = parse_options(args, with_save_options(kLabOptions));
    LabRequest request = lab_request(options);
    // --overwrite also lets --write-mixture replace an existing mixture file; without --save it
    // is that option's alone.
    request.replace_mixture = flags.overwrite && !request.mixture_file.empty();
    // With --write-mixture and --overwrite but no --save, replace_mixture is true and
    // flags.overwrite becomes false before save_request reads the flags.
    if (!options.contains("save") && request.replace_mixture) {
        flags.overwrite = false;
    }
    const std::optional<SaveRequest> save = save_request(options, flags);
    const auto [points, analysis] = analyse_lab(request);
    // A failed model refuses the whole command as Untrusted before any output. The sentence says
    // whether a named fit or the system's own model failed.
    if (const thermo::LabModelResult* failed = thermo::first_failed_model(analysis)) {
        throw Untrusted("data", (failed->fitted ? "the " + thermo::model_title(*failed) + " fit"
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
    // The analysis is rendered and flushed before saving or writing the mixture file, so it is on
    // out even when those fail.
    out.flush();
    int code = kExitOk;
    if (save) {
        code = save_backend().lab(*save, request, points, analysis, err);
    }
    if (!request.mixture_file.empty()) {
        // The larger code wins: a save returning 0 and a failed mixture write give 1.
        code = std::max(code, write_mixture(request, points, analysis, err));
    }
    return code;
}

} // namespace cli
