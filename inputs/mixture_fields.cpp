// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/mixture_fields.hpp"

#include "thermo/component_data.hpp"

#include <cmath>
#include <utility>
#include <vector>

namespace inputs {

namespace {

constexpr int kMaxComponentName = 30;
// A file that copies a built-in component's constants from a table may round them a little.
constexpr double kSameConstant = 1e-4;

QString shown(double v) {
    return found_text(QJsonValue(v));
}

bool same_constant(double a, double b) {
    return std::abs(a - b) <= kSameConstant * std::max(std::abs(a), std::abs(b));
}

// A component that takes a built-in one's name must be that component: otherwise a run on the
// file and a run on the built-in pair would show two different "Water"s under one name.
void check_built_in_name(const JsonFields& fields, const thermo::Component& comp) {
    const thermo::Component* built_in = built_in_component(QString::fromStdString(comp.name));
    if (built_in == nullptr) {
        return;
    }
    const std::vector<std::pair<QString, std::pair<double, double>>> constants = {
        {"antoine.A", {comp.Pvap[0], built_in->Pvap[0]}},
        {"antoine.B", {comp.Pvap[1], built_in->Pvap[1]}},
        {"antoine.C", {comp.Pvap[2], built_in->Pvap[2]}},
        {"molar_mass", {comp.MW, built_in->MW}},
        {"density_25C", {comp.density_25, built_in->density_25}},
        {"critical_temperature", {comp.Tc, built_in->Tc}},
        {"normal_boiling_point", {comp.Tb, built_in->Tb}},
    };
    for (const auto& [key, values] : constants) {
        if (!same_constant(values.first, values.second)) {
            fields.refuse(key, QString::fromStdString(built_in->name) +
                                   " is a built-in component with " + key + " " +
                                   shown(values.second) + ", found " + shown(values.first) +
                                   "; give its own constants or another name");
        }
    }
}

thermo::Component read_component(const JsonFields& fields) {
    fields.expect({"name", "antoine", "molar_mass", "density_25C", "critical_temperature",
                   "normal_boiling_point"},
                  {"melting_point"});
    thermo::Component comp;
    comp.name = fields.name("name", kMaxComponentName).toStdString();
    const JsonFields antoine = fields.object("antoine");
    antoine.expect({"A", "B", "C"});
    comp.Pvap = {antoine.number("A"), antoine.positive("B"), antoine.number("C")};
    comp.MW = fields.positive("molar_mass");
    comp.density_25 = fields.positive("density_25C");
    comp.Tc = fields.positive("critical_temperature");
    comp.Tb = fields.number("normal_boiling_point");
    comp.Tm = fields.optional_number("melting_point");
    check_built_in_name(fields, comp);
    return comp;
}

void check_parameter(const JsonFields& model, thermo::ModelKind kind,
                     const thermo::ModelParameters& p, std::size_t i, const QString& key) {
    const bool positive_needed =
        kind == thermo::ModelKind::Wilson || (kind == thermo::ModelKind::Nrtl && key == "alpha");
    if (positive_needed && !(p[i] > 0)) {
        model.refuse(key, "a positive number is needed, found " + shown(p[i]));
    }
    if (kind == thermo::ModelKind::VanLaar) {
        if (p[i] == 0) {
            model.refuse(key, "a non-zero number is needed, found " + shown(p[i]));
        }
        if (i == 1 && (p[0] > 0) != (p[1] > 0)) {
            model.refuse(key, "a number of the same sign as A12 is needed, found " + shown(p[i]));
        }
    }
}

} // namespace

const thermo::Component* built_in_component(const QString& name) {
    for (const auto& entry : thermo::system_dict) {
        const thermo::Mixture& system = thermo::resolve_system(entry.first);
        for (const thermo::Component* comp : {&system.mvc, &system.lvc}) {
            if (QString::fromStdString(comp->name).compare(name, Qt::CaseInsensitive) == 0) {
                return comp;
            }
        }
    }
    return nullptr;
}

ComponentPair read_components(const JsonFields& top) {
    const QJsonArray list = top.array("components");
    if (list.size() != 2) {
        top.refuse("components",
                   QStringLiteral("a list of two components is needed, found %1").arg(list.size()));
    }
    ComponentPair components;
    for (int i = 0; i < 2; ++i) {
        const QString path = QStringLiteral("components[%1]").arg(i);
        if (!list[i].isObject()) {
            throw FieldRefusal{path + ": an object in braces { } is needed, found " +
                               found_text(list[i])};
        }
        components[i] = read_component(JsonFields(list[i].toObject(), path));
    }
    const QString first = QString::fromStdString(components[0].name);
    if (first.compare(QString::fromStdString(components[1].name), Qt::CaseInsensitive) == 0) {
        throw FieldRefusal{"components[1].name: the two components need different names, both "
                           "are \"" +
                           first + "\""};
    }
    return components;
}

thermo::ActivityModel read_model(const JsonFields& model) {
    const QString name = model.text("name");
    const thermo::ModelDescriptor* descriptor = thermo::find_model(name.toStdString());
    if (descriptor == nullptr) {
        QString names;
        for (const thermo::ModelDescriptor* known : thermo::model_descriptors()) {
            names += (names.isEmpty() ? "\"" : ", \"") + QString::fromUtf8(known->name) + "\"";
        }
        model.refuse("name", "one of " + names + " is needed, found " + found_text(name));
    }
    QStringList keys = {"name"};
    for (const thermo::ModelParameter& parameter : descriptor->parameters) {
        keys.append(QString::fromUtf8(parameter.key));
    }
    model.expect(keys);
    thermo::ActivityModel result{descriptor->kind, {}};
    for (std::size_t i = 0; i < descriptor->parameters.size(); ++i) {
        const QString key = keys[static_cast<qsizetype>(i) + 1];
        result.parameters[i] = model.number(key);
        check_parameter(model, descriptor->kind, result.parameters, i, key);
    }
    // Whatever a model's own rules add beyond the checks above.
    if (const std::string problem = thermo::model_problem(result); !problem.empty()) {
        throw FieldRefusal{"model: " + QString::fromStdString(problem)};
    }
    return result;
}

thermo::MixtureBuild build_mixture(const QString& name, const ComponentPair& components,
                                   const thermo::ActivityModel& model) {
    for (int i = 0; i < 2; ++i) {
        if (const std::string problem = thermo::component_problem(components[i]);
            !problem.empty()) {
            throw FieldRefusal{QStringLiteral("components[%1]: ").arg(i) +
                               QString::fromStdString(problem)};
        }
    }
    thermo::MixtureBuild build =
        thermo::make_mixture(name.toStdString(), components[0], components[1], model);
    if (!build.mixture) {
        throw FieldRefusal{QString::fromStdString(build.problem)};
    }
    return build;
}

} // namespace inputs
