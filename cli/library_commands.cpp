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

// The option a refused library mixture is about: a compound the library does not know or names
// twice, else the model (unknown, or without parameters for the pair).
std::string library_option(const std::map<std::string, std::string>& options) {
    // Called only after the library refused the mixture, this repeats the compound lookups to
    // decide which option to blame. For example, giving the same compound twice returns
    // "compound2". Two known, distinct compounds leave the model to blame.
    const thermo::CompoundLibrary& library = thermo::compound_library();
    const thermo::LibraryCompound* first = thermo::find_compound(library, options.at("compound"));
    if (first == nullptr) {
        return "compound";
    }
    const thermo::LibraryCompound* second = thermo::find_compound(library, options.at("compound2"));
    return second == nullptr || second == first ? "compound2" : "model";
}

} // namespace

ChosenSystem compound_system(const std::map<std::string, std::string>& options) {
    // The second compound is checked before --model is required, so a missing compound is reported
    // first.
    if (!options.contains("compound2")) {
        throw BadInput("compound2",
                       "give two compounds: --compound NAME --compound NAME --model MODEL");
    }
    const std::string model = require(options, "model");
    thermo::LibraryMixtureBuild build = thermo::make_library_mixture(
        thermo::compound_library(), options.at("compound"), options.at("compound2"), model);
    // No mixture means the library refused; its problem sentence becomes the error.
    if (!build.mixture) {
        throw BadInput(library_option(options), build.problem);
    }
    // The name and the LVC are copied out first because the return below moves the mixture out of
    // the build.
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
        throw BadInput("compound",
                       "give two compounds: --compound NAME --compound NAME --model MODEL");
    }
    const ChosenSystem system = compound_system(options);
    // The mixture file's bytes are built once and then either printed or written.
    const std::string bytes =
        inputs::write_mixture_json(system.mixture, thermo::library_mixture_source());
    if (!options.contains("write-mixture")) {
        out << bytes;
        return kExitOk;
    }
    // Only the mixture file and the overwrite choice are set; every other field keeps its default,
    // data_path among them.
    LabRequest request{};
    request.mixture_file = path_option("--write-mixture", options.at("write-mixture"));
    request.replace_mixture = overwrite;
    std::string reason;
    // A failed write exits with 1. The reason is added in parentheses only when it is not empty.
    if (!write_mixture_output(request, bytes, reason)) {
        err << "brevant-cli: "
            << one_line("cannot write " + request.mixture_file +
                        (reason.empty() ? "" : " (" + reason + ")"))
            << '\n';
        return 1;
    }
    // The success message goes to err, so standard output stays empty when a file is written.
    err << "brevant-cli: " << one_line("wrote the mixture file " + request.mixture_file) << '\n';
    return kExitOk;
}

int compounds_command(const std::vector<std::string>& args, std::ostream& out) {
    if (args.size() > 1) {
        throw BadInput("", "compounds takes at most one search text");
    }
    const std::string text = args.empty() ? std::string() : args.front();
    // The search text is refused unless it is valid UTF-8, before the library is searched.
    if (!valid_utf8(text)) {
        throw BadInput("", "the search text is not valid UTF-8");
    }
    for (const thermo::CompoundListing& c :
         thermo::list_compounds(thermo::compound_library(), text)) {
        // Fields are tab-separated. The inconsistency mark is added as a sixth field only for
        // compounds flagged inconsistent.
        out << c.compound->name << '\t' << c.compound->cas << '\t' << c.compound->formula << '\t'
            << c.Tb << '\t' << c.models
            << (c.inconsistent ? "\t" + std::string(thermo::kInconsistentMark) : "") << '\n';
    }
    return kExitOk;
}

} // namespace cli
