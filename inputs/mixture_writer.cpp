// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Writing a mixture file in the order docs/mixture-files.md shows its fields, so that a written
// file reads like a hand-written one. Numbers in their shortest form that reads back as the
// same double, so that the file gives the same mixture back.
#include "inputs/mixture_file.hpp"
#include "thermo/numbers.hpp"

#include <QJsonArray>
#include <QJsonDocument>

namespace inputs {

namespace {

QByteArray json_text(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2); // the text without the brackets around it
}

QByteArray json_text(const std::string& text) {
    return json_text(QString::fromStdString(text));
}

QByteArray json_number(double v) {
    return QByteArray::fromStdString(thermo::shortest_text(v));
}

QByteArray member(const char* key, const QByteArray& value) {
    return QByteArray("\"") + key + "\": " + value;
}

QByteArray component_json(const thermo::Component& comp) {
    QByteArray text = "    { " + member("name", json_text(comp.name)) + ",\n      " +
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

QByteArray model_json(const thermo::ActivityModel& model) {
    const thermo::ModelDescriptor& descriptor = thermo::descriptor(model.kind);
    QByteArray text = "{ " + member("name", json_text(std::string(descriptor.name)));
    for (std::size_t i = 0; i < descriptor.parameters.size(); ++i) {
        text += ", " + member(std::string(descriptor.parameters[i].key).c_str(),
                              json_number(model.parameters[i]));
    }
    return text + " }";
}

} // namespace

QByteArray write_mixture_json(const thermo::Mixture& mixture, const QString& source) {
    return "{ " + member("format", "\"brevant-mixture\"") + ", " + member("version", "1") +
           ",\n  " + member("name", json_text(mixture.name)) + ",\n  " +
           member("components", "[\n") + component_json(mixture.mvc) + ",\n" +
           component_json(mixture.lvc) + " ],\n  " + member("model", model_json(mixture.model)) +
           ",\n  " + member("source", json_text(source)) + " }\n";
}

} // namespace inputs
