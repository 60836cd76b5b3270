// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Writing a mixture file in the order docs/mixture-files.md shows its fields, so that a written
// file reads like a hand-written one. Numbers in their shortest form that reads back as the
// same double, so that the file gives the same mixture back.
#include "inputs/library_mixture_file.hpp"
#include "inputs/mixture_file.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/numbers.hpp"

namespace inputs {

namespace {

std::string json_text(std::string_view text) {
    return '"' + utf8::json_escaped(text) + '"';
}

std::string json_number(double v) {
    return thermo::shortest_text(v);
}

std::string member(std::string_view key, const std::string& value) {
    return '"' + std::string(key) + "\": " + value;
}

std::string component_json(const thermo::Component& comp) {
    std::string text = "    { " + member("name", json_text(comp.name)) + ",\n      " +
                       member("antoine", "{ " + member("A", json_number(comp.Pvap[0])) + ", " +
                                             member("B", json_number(comp.Pvap[1])) + ", " +
                                             member("C", json_number(comp.Pvap[2])) + " }") +
                       ",\n      " + member("molar_mass", json_number(comp.MW)) + ", " +
                       member("density_25C", json_number(comp.density_25)) + ",\n      " +
                       member("critical_temperature", json_number(comp.Tc)) + ", " +
                       member("normal_boiling_point", json_number(comp.Tb));
    if (comp.Tm) {
        text += ",\n      " + member("melting_point", json_number(*comp.Tm));
    }
    return text + " }";
}

std::string model_json(const thermo::ActivityModel& model) {
    const thermo::ModelDescriptor& descriptor = thermo::descriptor(model.kind);
    std::string text = "{ " + member("name", json_text(descriptor.name));
    for (std::size_t i = 0; i < descriptor.parameters.size(); ++i) {
        text += ", " + member(descriptor.parameters[i].key, json_number(model.parameters[i]));
    }
    return text + " }";
}

} // namespace

std::string write_mixture_json(const thermo::Mixture& mixture, const std::string& source) {
    if (mixture.model.varying) {
        return write_library_mixture_json(mixture, source);
    }
    return "{ " + member("format", "\"brevant-mixture\"") + ", " + member("version", "1") +
           ",\n  " + member("name", json_text(mixture.name)) + ",\n  " +
           member("components", "[\n") + component_json(mixture.mvc) + ",\n" +
           component_json(mixture.lvc) + " ],\n  " + member("model", model_json(mixture.model)) +
           ",\n  " + member("source", json_text(source)) + " }\n";
}

} // namespace inputs
