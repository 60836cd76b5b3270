// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "system_option.hpp"

#include "cli_options.hpp"
#include "thermo/component_data.hpp"
#include "thermo/model_text.hpp"
#include "thermo/numbers.hpp"

namespace cli {

ChosenSystem chosen_system(const std::map<std::string, std::string>& options) {
    // The two are rejected together before either is looked at.
    if (options.contains("system") && options.contains("mixture")) {
        throw BadInput("mixture", "give either --system KEY or --mixture FILE, not both");
    }
    // lab's --model (beside its --data) names the model to fit, not a library model.
    if (options.contains("model") && !options.contains("compound") && !options.contains("data")) {
        // --model on its own is refused unless --compound or --data comes with it.
        throw BadInput("model", "--model MODEL goes with --compound NAME --compound NAME");
    }
    if (options.contains("compound")) {
        // --compound excludes both other ways, so compound_system sees only its own options.
        if (options.contains("system") || options.contains("mixture")) {
            throw BadInput("compound",
                           "give either --system KEY, --mixture FILE or --compound NAME "
                           "--compound NAME --model MODEL, not two of them");
        }
        return compound_system(options);
    }
    if (options.contains("mixture")) {
        thermo::Mixture mixture =
            read_mixture_option(path_option("--mixture", options.at("mixture")));
        // The name and the LVC name are read into locals before the mixture is moved into the
        // result, so nothing reads a moved-from mixture.
        const std::string name = mixture.name;
        const std::string LVC = mixture.lvc.name;
        // An own mixture's composition is the fraction of its LVC.
        return {name, std::move(mixture), true, LVC, kOwnMixtureType};
    }
    if (!options.contains("system")) {
        throw BadInput("system", "missing option --system KEY or --mixture FILE");
    }
    const std::string key = system_key(options.at("system"));
    const thermo::Mixture& mixture = thermo::resolve_system(key);
    // The key names the pair in the order of the page's two selectors; the user enters the
    // fraction of its second name.
    const std::string second =
        key == mixture.mvc.name + "-" + mixture.lvc.name ? mixture.lvc.name : mixture.mvc.name;
    // The library's mixture is copied into the result, which holds it by value.
    return {key, mixture, false, second, thermo::system_type_of(key)};
}

std::vector<std::string> with_compound_options(std::vector<std::string> names) {
    // "compound" is listed once, even though it is given twice on the command line.
    names.insert(names.end(), {"compound", "model"});
    return names;
}

std::string model_json(const thermo::ActivityModel& model) {
    // A varying model is written as its key text and title only, with no parameters.
    if (model.varying) {
        return "{\"name\": " + json_string(thermo::model_key_text(model)) +
               ", \"title\": " + json_string(thermo::model_text(model)) + "}";
    }
    const thermo::ModelDescriptor& d = thermo::descriptor(model.kind);
    std::string text = "{\"name\": " + json_string(std::string(d.name));
    // Each parameter key of the descriptor is paired with model.parameters at the same index, in
    // the descriptor's order, with the values written by shortest_text.
    for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        text += ", " + json_string(std::string(d.parameters[i].key)) + ": " +
                thermo::shortest_text(model.parameters[i]);
    }
    return text + "}";
}

Header header_of(const ChosenSystem& system, double condition, const std::string& unit,
                 const std::string& condition_name) {
    // The model's JSON object becomes the header's last member.
    return {system.name,
            condition,
            unit,
            system.mixture.mvc.name,
            system.mixture.lvc.name,
            condition_name,
            model_json(system.mixture.model)};
}

} // namespace cli
