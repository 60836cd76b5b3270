// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Writing a mixture file in the order docs/mixture-files.md shows its fields, so that a written
// file reads like a hand-written one. Numbers in their shortest form that reads back as the
// same double, so that the file gives the same mixture back.
#include "inputs/json_writing.hpp"
#include "inputs/library_mixture_file.hpp"
#include "inputs/mixture_file.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/numbers.hpp"

namespace inputs {

namespace {

std::string component_json(const thermo::Component& comp) {
    std::string text =
        "    { " + json_member("name", json_text(comp.name)) + ",\n      " +
        json_member("antoine", "{ " + json_member("A", json_number(comp.Pvap[0])) + ", " +
                                   json_member("B", json_number(comp.Pvap[1])) + ", " +
                                   json_member("C", json_number(comp.Pvap[2])) + " }") +
        ",\n      " + json_member("molar_mass", json_number(comp.MW)) + ", " +
        json_member("density_25C", json_number(comp.density_25)) + ",\n      " +
        json_member("critical_temperature", json_number(comp.Tc)) + ", " +
        json_member("normal_boiling_point", json_number(comp.Tb));
    if (comp.Tm) {
        text += ",\n      " + json_member("melting_point", json_number(*comp.Tm));
    }
    return text + " }";
}

std::string model_json(const thermo::ActivityModel& model) {
    const thermo::ModelDescriptor& descriptor = thermo::descriptor(model.kind);
    std::string text = "{ " + json_member("name", json_text(descriptor.name));
    for (std::size_t i = 0; i < descriptor.parameters.size(); ++i) {
        text += ", " + json_member(descriptor.parameters[i].key, json_number(model.parameters[i]));
    }
    return text + " }";
}

} // namespace

std::string write_mixture_json(const thermo::Mixture& mixture, const std::string& source) {
    if (mixture.model.varying) {
        return write_library_mixture_json(mixture, source);
    }
    return "{ " + json_member("format", "\"brevant-mixture\"") + ", " +
           json_member("version", "1") + ",\n  " + json_member("name", json_text(mixture.name)) +
           ",\n  " + json_member("components", "[\n") + component_json(mixture.mvc) + ",\n" +
           component_json(mixture.lvc) + " ],\n  " +
           json_member("model", model_json(mixture.model)) + ",\n  " +
           json_member("source", json_text(source)) + " }\n";
}

} // namespace inputs
