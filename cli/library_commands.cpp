// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "library_commands.hpp"

#include "cli_app.hpp"
#include "cli_options.hpp"
#include "inputs/mixture_file.hpp"
#include "lab_files.hpp"
#include "lab_request.hpp"
#include "output_format.hpp"
#include "system_option.hpp"
#include "thermo/compound_search.hpp"
#include "thermo/library_mixture.hpp"
#include "thermo/library_table.hpp"
#include "thermo/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace cli {

namespace {

bool has_pair(const thermo::PairTable& table, const std::string& cas) {
    for (const auto& [key, parameters] : table) {
        if (key.first == cas) {
            return true;
        }
    }
    return false;
}

// The models a compound can take part in: UNIFAC where its groups are complete, a pair model
// where the library has at least one pair with it.
std::string models_of(const thermo::CompoundLibrary& library,
                      const thermo::LibraryCompound& compound) {
    std::string models;
    const auto add = [&models](const char* name, bool available) {
        if (available) {
            if (!models.empty()) {
                models += ',';
            }
            models += name;
        }
    };
    const auto unifac = [&](const thermo::UnifacTable& table, const thermo::GroupCounts& groups) {
        return thermo::make_unifac(table, {groups}, {compound.name}).mixture.has_value();
    };
    add("unifac", unifac(library.unifac, compound.unifac));
    add("dortmund", unifac(library.dortmund, compound.dortmund));
    add("wilson", has_pair(library.wilson, compound.cas));
    add("nrtl", has_pair(library.nrtl, compound.cas));
    add("uniquac", has_pair(library.uniquac, compound.cas));
    return models.empty() ? "-" : models;
}

} // namespace

ChosenSystem compound_system(const std::map<std::string, std::string>& options) {
    if (!options.contains("compound2")) {
        throw BadInput("give two compounds: --compound NAME --compound NAME --model MODEL");
    }
    const std::string model = require(options, "model");
    thermo::LibraryMixtureBuild build = thermo::make_library_mixture(
        thermo::compound_library(), options.at("compound"), options.at("compound2"), model);
    if (!build.mixture) {
        throw BadInput(build.problem);
    }
    const std::string name = build.mixture->name;
    const std::string LVC = build.mixture->lvc.name;
    // As the same mixture read from its file: the fraction entered is the LVC's.
    return {name, std::move(*build.mixture), true, LVC, kOwnMixtureType};
}

int mixture_command(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    // --overwrite stands alone (no value), as with lab --write-mixture.
    const auto flag = std::find(args.begin(), args.end(), "--overwrite");
    const bool overwrite = flag != args.end();
    if (overwrite) {
        args.erase(flag);
    }
    const auto options = parse_options(args, {"compound", "model", "write-mixture"});
    if (!options.contains("compound")) {
        throw BadInput("give two compounds: --compound NAME --compound NAME --model MODEL");
    }
    const ChosenSystem system = compound_system(options);
    const std::string source =
        std::string(thermo::kLibraryCredit) + "; made from Brevant's compound library";
    const std::string bytes = inputs::write_mixture_json(system.mixture, source);
    if (!options.contains("write-mixture")) {
        out << bytes;
        return kExitOk;
    }
    LabRequest request{};
    request.mixture_file = path_option("--write-mixture", options.at("write-mixture"));
    request.replace_mixture = overwrite;
    std::string reason;
    if (!write_mixture_output(request, bytes, reason)) {
        err << "brevant-cli: "
            << one_line("cannot write " + request.mixture_file +
                        (reason.empty() ? "" : " (" + reason + ")"))
            << '\n';
        return 1;
    }
    err << "brevant-cli: " << one_line("wrote the mixture file " + request.mixture_file) << '\n';
    return kExitOk;
}

int compounds_command(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() > 1) {
        throw BadInput("compounds takes at most one search text");
    }
    const std::string text = args.empty() ? std::string() : args.front();
    if (!valid_utf8(text)) {
        throw BadInput("the search text is not valid UTF-8");
    }
    const thermo::CompoundLibrary& library = thermo::compound_library();
    for (const thermo::LibraryCompound* c : thermo::search_compounds(library, text)) {
        const std::string Tb =
            std::isfinite(c->Tb) ? thermo::fixed_text(c->Tb - 273.15, 2) : std::string("-");
        out << c->name << '\t' << c->cas << '\t' << c->formula << '\t' << Tb << '\t'
            << models_of(library, *c)
            << (thermo::inconsistent_boiling_point(*c) ? "\tinconsistent Tb" : "") << '\n';
    }
    return kExitOk;
}

} // namespace cli
