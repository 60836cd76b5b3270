// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "activity_model.hpp"

#include "ideal_model.hpp"
#include "library_models.hpp"
#include "margules_model.hpp"
#include "nrtl_model.hpp"
#include "van_laar_model.hpp"
#include "wilson_model.hpp"

#include <cmath>

namespace thermo {

namespace {

// One line per model, in the order of ModelKind.
const std::array<const ModelDescriptor*, 5> kModels = {
    &kIdealModel, &kWilsonModel, &kNrtlModel, &kVanLaarModel, &kMargulesModel,
};

} // namespace

// Dispatches each activity-model operation through kModels, a table of descriptor pointers indexed
// by ModelKind, so the table order must match the enum. gammas, model_problem and reversed first
// check the varying model; when it is set, it takes over entirely. Otherwise they call the
// descriptor's function pointers with the fixed parameters. find_model searches the table by name
// and returns nullptr when nothing matches.
std::span<const ModelDescriptor* const> model_descriptors() {
    return kModels;
}

const ModelDescriptor& descriptor(ModelKind kind) {
    // The cast turns the enum into a table index, so kind must be one of the five enumerators and
    // the table must be kept in enum order.
    return *kModels[static_cast<std::size_t>(kind)];
}

const ModelDescriptor* find_model(std::string_view name) {
    for (const ModelDescriptor* model : kModels) {
        if (model->name == name) {
            return model;
        }
    }
    return nullptr;
}

Pair gammas(const ActivityModel& model, double x1, double T_celsius) {
    if (model.varying) {
        return model.varying->gammas(x1, T_celsius);
    }
    return descriptor(model.kind).gammas(model.parameters, x1, T_celsius);
}

bool gammas_vary_with_T(const ActivityModel& model) {
    return model.varying != nullptr;
}

std::string model_problem(const ActivityModel& model) {
    if (model.varying) {
        return {}; // checked when it was made from the library or a file
    }
    const ModelDescriptor& d = descriptor(model.kind);
    // Slots past the model's own count must be 0. For example, a two-parameter model with p[2] =
    // 0.5 is rejected with "<name> takes 2 parameters".
    for (std::size_t i = d.parameters.size(); i < kMaxModelParameters; ++i) {
        if (model.parameters[i] != 0) {
            return std::string(d.name) + " takes " + std::to_string(d.parameters.size()) +
                   " parameters";
        }
    }
    std::string problem = not_finite_problem(model.parameters, d.parameters);
    // Finiteness is checked first, so a model's own problem function only ever sees finite
    // numbers.
    return problem.empty() ? d.problem(model.parameters) : problem;
}

ActivityModel reversed(const ActivityModel& model) {
    if (model.varying) {
        // Only the varying model is reversed; kind and parameters are carried over unchanged,
        // since they are not used while it is set.
        return {model.kind, model.parameters, model.varying->reversed()};
    }
    return {model.kind, descriptor(model.kind).reversed(model.parameters)};
}

ModelParameters swapped_pair(const ModelParameters& p) {
    // For example, {a, b, c} becomes {b, a, c}.
    return {p[1], p[0], p[2]};
}

std::string not_finite_problem(const ModelParameters& p, std::span<const ModelParameter> names) {
    // Only the slots the model names are checked, and the first non-finite one is reported by its
    // symbol.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!std::isfinite(p[i])) {
            return std::string(names[i].symbol) + " must be a finite number";
        }
    }
    return {};
}

} // namespace thermo
