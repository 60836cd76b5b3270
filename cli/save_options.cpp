// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "save_options.hpp"

#include "cli/save_backend.hpp"
#include "cli_options.hpp"

#include <algorithm>

namespace cli {

namespace {

// Takes a flag out of the arguments; true when it was there.
bool take_flag(std::vector<std::string>& args, const std::string& flag) {
    // Only the first occurrence is removed, so a repeated flag leaves a copy in args.
    const auto it = std::find(args.begin(), args.end(), flag);
    if (it == args.end()) {
        return false;
    }
    args.erase(it);
    return true;
}

// These names are appended to each saving command's own option list by with_save_options.
const std::vector<std::string> kSaveOptions = {"save", "results-root"};
constexpr std::size_t kNameLimit = 25;

// Throws BadInput unless the name is one the desktop program accepts: A-Z, a-z, 0-9, "_" and
// "-", 1 to 25 characters.
void check_results_name(const std::string& name) {
    // The test lists every allowed character; any other character, including non-ASCII bytes,
    // fails it.
    const bool allowed_characters =
        name.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
        std::string::npos;
    if (name.empty() || name.size() > kNameLimit || !allowed_characters) {
        throw BadInput("save",
                       "results name \"" + echoed(name) +
                           "\" must be 1 to 25 characters from A-Z, a-z, 0-9, \"_\" and \"-\"");
    }
}

} // namespace

std::vector<std::string> with_save_options(std::vector<std::string> names) {
    names.insert(names.end(), kSaveOptions.begin(), kSaveOptions.end());
    return names;
}

// These flags take no value, so they must be taken out before parse_options reads the rest.
SaveFlags take_save_flags(std::vector<std::string>& args) {
    SaveFlags flags;
    flags.overwrite = take_flag(args, "--overwrite");
    flags.append = take_flag(args, "--append");
    return flags;
}

std::optional<SaveRequest> save_request(const std::map<std::string, std::string>& options,
                                        SaveFlags flags) {
    // Without --save, the other save options are refused rather than silently ignored.
    if (!options.contains("save")) {
        if (options.contains("results-root") || flags.overwrite || flags.append) {
            throw BadInput("save", "--results-root, --overwrite and --append need --save NAME");
        }
        return std::nullopt;
    }
    if (flags.overwrite && flags.append) {
        throw BadInput("append", "--overwrite and --append exclude each other");
    }
    if (options.contains("results-root") && options.at("results-root").empty()) {
        throw BadInput("results-root", "--results-root needs a folder");
    }
    // save_backend throws when no saving library is available. It runs before the name check, so a
    // missing library is reported ahead of a bad name.
    const SaveBackend& backend = save_backend();
    check_results_name(options.at("save"));
    // An absent --results-root becomes "" in the request.
    const SaveRequest request{options.at("save"),
                              options.contains("results-root") ? options.at("results-root") : "",
                              flags.overwrite, flags.append};
    // target_refusal answers with text instead of throwing; a non-empty answer becomes BadInput
    // here.
    if (const std::string refusal = backend.target_refusal(request); !refusal.empty()) {
        throw BadInput("save", refusal);
    }
    return request;
}

} // namespace cli
