// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/point_still.hpp"

#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/output_format.hpp"
#include "cli/system_option.hpp"
#include "thermo/conversions.hpp"
#include "thermo/still_overlay.hpp"
#include "thermo/view_inputs.hpp"

namespace cli {

// Parses the options that `point` takes, computes the bubble point, and returns the core's overlay
// items and caption lines as one JSON object. Any exception thrown while parsing or computing
// becomes the refusal JSON instead of leaving this function.
std::string point_still_json(const std::vector<std::string>& args) {
    try {
        const auto options = parse_options(
            args, {"system", "mixture", "pressure", "unit", "composition", "type", "format"});
        const ChosenSystem system = chosen_system(options);
        // The pressure must be positive and the composition a fraction before anything is
        // computed. --type falls back to the core's omitted_text("type") and must be one of
        // choices_of("type").
        thermo::PointInputs inputs{1,
                                   system.name,
                                   system.second,
                                   system.mixture.mvc.name,
                                   positive_pressure(require(options, "pressure")),
                                   unit_option(options),
                                   fraction(require(options, "composition")),
                                   one_of("type", "composition type",
                                          option_or(options, "type", thermo::omitted_text("type")),
                                          thermo::choices_of("type"))};
        // det_sys_pressure turns the entered pressure and its unit into the value that
        // compute_point takes.
        const thermo::PointResult result =
            thermo::compute_point(system.mixture, inputs.second_component,
                                  thermo::det_sys_pressure(inputs.pressure, inputs.unit),
                                  inputs.composition, inputs.composition_type);
        // An untrusted result gives "" rather than a refusal, so the caller can tell the two apart
        // and write its own sentence.
        if (!result.trusted) {
            return "";
        }
        // x and y go through std::to_string, which writes six decimals (0.5 becomes "0.500000").
        // text and colour are escaped by json_string.
        const auto item = [](const thermo::StillOverlayItem& i) {
            return "{\"x\": " + std::to_string(i.x) + ", \"y\": " + std::to_string(i.y) +
                   ", \"text\": " + json_string(i.text) + ", \"colour\": " + json_string(i.colour) +
                   ", \"italic\": " + (i.italic ? "true" : "false") + "}";
        };
        return "{\"items\": " +
               json_array(thermo::still_overlay(inputs, result, system.mixture.lvc.name), item) +
               ", \"caption\": " + json_array(thermo::still_caption(inputs, result), json_string) +
               "}";
    } catch (const std::exception&) {
        // The refusal comes from current_refusal(), not from the caught exception, which is never
        // read.
        return refusal_json(current_refusal());
    }
}

} // namespace cli
