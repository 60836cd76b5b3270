// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/lab_request.hpp"

#include "cli/cli_options.hpp"
#include "cli/output_format.hpp"
#include "cli/system_option.hpp"
#include "inputs/files/input_files.hpp"
#include "thermo/conversions.hpp"
#include "thermo/lab_fit.hpp"
#include "thermo/model_text.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace cli {

namespace {

using Options = std::map<std::string, std::string>;

// --pressure when given (it must agree with a pressure column within 0.5 %), else the column's
// mean, shown in --unit or the column's own unit.
LabPressure lab_pressure(const Options& options, const inputs::LabData& data,
                         const std::string& data_name) {
    // Whether --unit was typed is read before unit_option fills in its default. Without --unit,
    // the branch further down shows the column in its own unit instead of the default one.
    const bool unit_given = options.contains("unit");
    const std::string unit = unit_option(options);
    if (options.contains("pressure")) {
        const double entered = positive_pressure(options.at("pressure"));
        // The entered value is converted from `unit` to mmHg, the unit every comparison and
        // computation here uses.
        const double P = thermo::det_sys_pressure(entered, unit);
        // Agreement is measured against the smaller of the two pressures. For example, 760 mmHg
        // against a column of 765: a 0.5 % tolerance allows 0.005 × 760 = 3.8, the difference is
        // 5, so --pressure is refused.
        if (data.P_mmHg &&
            std::abs(P - *data.P_mmHg) > inputs::kPressureAgreement * std::min(P, *data.P_mmHg)) {
            // For the message, the column's mmHg value is turned back into its own unit by
            // dividing by the mmHg of one such unit, then rounded to 3 decimals.
            const double column = *data.P_mmHg / thermo::det_sys_pressure(1, data.P_unit);
            throw BadInput("pressure",
                           "--pressure " + echoed(options.at("pressure")) + " " + unit +
                               " differs by more than 0.5 % from the pressure column of " +
                               data_name + " (" +
                               thermo::shortest_text(thermo::round_decimal(column, 3)) + " " +
                               data.P_unit + ")");
        }
        // The mmHg value is used for computing, and the entered number is kept unrounded for
        // showing.
        return {P, entered, unit};
    }
    if (!data.P_mmHg) {
        throw BadInput("pressure",
                       data_name + " has no pressure column; give the pressure with --pressure P "
                                   "[--unit UNIT]");
    }
    if (!unit_given) {
        // The optional is dereferenced unchecked. The check on data.P_mmHg just above is what
        // allows it.
        const inputs::ColumnPressure column = *inputs::column_pressure(data);
        return {column.mmHg, column.shown, column.unit};
    }
    // With --unit, the column's mmHg mean is shown in that unit, rounded to 3 decimals, while
    // computing still uses the mmHg value.
    return {*data.P_mmHg,
            thermo::round_decimal(*data.P_mmHg / thermo::det_sys_pressure(1, unit), 3), unit};
}

double alpha_option(const Options& options) {
    if (!options.contains("alpha")) {
        // Without --alpha, the fit's own default α is used, so the request and the fit cannot
        // disagree.
        return thermo::LabFitOptions{}.nrtl_alpha;
    }
    const auto value = thermo::parse_decimal(options.at("alpha"));
    // NaN and infinities are refused with the same sentence as text that is not a number. A finite
    // value must then pass nrtl_alpha_refusal, whose non-empty sentence means a refusal.
    if (!value || !std::isfinite(*value)) {
        throw BadInput("alpha", "--alpha \"" + echoed(options.at("alpha")) + "\" is not a number");
    }
    if (const std::string refusal = thermo::nrtl_alpha_refusal(*value); !refusal.empty()) {
        throw BadInput("alpha", refusal);
    }
    return *value;
}

// --write-mixture FILE and --model M come together; M is one of the four fitted models.
void mixture_options(const Options& options, LabRequest& request) {
    // Neither option means no mixture file is wanted. Exactly one of them is refused, naming the
    // one that is missing: with only --model given, the refusal names write-mixture.
    if (!options.contains("write-mixture") && !options.contains("model")) {
        return;
    }
    if (!options.contains("write-mixture") || !options.contains("model")) {
        throw BadInput(options.contains("model") ? "write-mixture" : "model",
                       "--write-mixture FILE and --model MODEL go together");
    }
    request.mixture_file = path_option("--write-mixture", options.at("write-mixture"));
    std::vector<std::string> fits;
    // The accepted --model names are the descriptor names of the fitted models only.
    for (const thermo::ModelKind kind : thermo::kFitModels) {
        fits.emplace_back(thermo::descriptor(kind).name);
    }
    request.mixture_model = one_of("model", "model", options.at("model"), fits);
}

} // namespace

// The checks run in a fixed order: system, data file, pressure (which needs the data read first),
// component, α, format, mixture options. The first failure throws, so this order decides which
// problem is reported.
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
        throw BadInput("data", read.error);
    }
    request.data_name = inputs::file_name_of(path);
    request.data = *read.data;
    request.pressure = lab_pressure(options, request.data, request.data_name);
    // --component defaults to the MVC and must name one of the mixture's two components.
    request.component =
        one_of("component", "component", option_or(options, "component", request.mixture.mvc.name),
               {request.mixture.mvc.name, request.mixture.lvc.name});
    request.alpha = alpha_option(options);
    request.format = format_option(options);
    mixture_options(options, request);
    return request;
}

} // namespace cli
