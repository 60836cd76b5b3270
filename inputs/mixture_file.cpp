// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Reading a mixture file: the file's checks, then its fields one by one, then the mixture's own
// checks in thermo, each refusal named by the field it concerns.
#include "inputs/mixture_file.hpp"

#include "inputs/json_document.hpp"
#include "inputs/json_fields.hpp"
#include "inputs/library_mixture_file.hpp"
#include "inputs/mixture_fields.hpp"
#include "inputs/utf8_text.hpp"

namespace inputs {

namespace {

constexpr std::size_t kMaxMixtureName = 40;

MixtureFileResult refused(std::string_view name, std::string_view problem) {
    return {std::nullopt, {}, std::string(name) + ": " + std::string(problem) + "."};
}

const nlohmann::json& member_or_null(const nlohmann::json& object, const char* key) {
    static const nlohmann::json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

// The top-level members in order: format and version first, so that another kind of JSON file
// is named as such rather than by its first missing field.
thermo::MixtureBuild read_fields(const JsonFields& top, std::string& source) {
    const nlohmann::json& format = member_or_null(top.json(), "format");
    if (format != "brevant-mixture") {
        top.refuse("format", "\"brevant-mixture\" is needed, found " + found_text(format));
    }
    const nlohmann::json& version = member_or_null(top.json(), "version");
    if (version.is_number() && version == 2) {
        return read_library_fields(top, source); // a mixture made from the compound library
    }
    if (!version.is_number() || version != 1) {
        top.refuse("version", "1 or 2 is needed, found " + found_text(version));
    }
    top.expect({"format", "version", "name", "components", "model", "source"});
    const std::string name = top.name("name", kMaxMixtureName);
    const ComponentPair components = read_components(top);
    const thermo::ActivityModel model = read_model(top.object("model"));
    source = top.text("source");
    return build_mixture(name, components, model);
}

} // namespace

MixtureFileResult parse_mixture_json(std::string_view bytes, std::string_view file_name) {
    if (bytes.size() > kMaxMixtureFileBytes) {
        return refused(file_name, kMixtureFileTooLarge);
    }
    if (!utf8::is_valid(bytes)) {
        return refused(file_name, "the file is not UTF-8 text");
    }
    const JsonReading document = read_json(bytes);
    if (!document.document) {
        return refused(file_name, document.problem);
    }
    if (!document.document->is_object()) {
        return refused(file_name, "a mixture file is one JSON object in braces { }");
    }
    try {
        std::string source;
        thermo::MixtureBuild build = read_fields(JsonFields(*document.document, {}), source);
        return {std::move(build.mixture), source, {}};
    } catch (const FieldRefusal& refusal) {
        return refused(file_name, refusal.text);
    }
}

} // namespace inputs
