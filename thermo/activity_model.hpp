// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace thermo {

using Pair = std::pair<double, double>;

// The activity models a mixture can use. Component 1 is always the MVC, component 2 the LVC.
// Each model lives in its own file with its formula (ideal_model.hpp, wilson_model.hpp,
// nrtl_model.hpp, van_laar_model.hpp, margules_model.hpp) and has one line in the table of
// activity_model.cpp, in the order of this list.
enum class ModelKind {
    Ideal,
    Wilson,
    Nrtl,
    VanLaar,
    Margules,
};

inline constexpr std::size_t kMaxModelParameters = 3;
using ModelParameters = std::array<double, kMaxModelParameters>;

class VaryingModel; // library_models.hpp

// One model with its constants, in the order its descriptor names them; unused slots are 0.
// A library model (UNIFAC, or pair parameters that depend on T) is `varying` instead: when set,
// it alone gives γ, and `kind` and `parameters` are not used.
struct ActivityModel {
    ModelKind kind = ModelKind::Ideal;
    ModelParameters parameters{};
    std::shared_ptr<const VaryingModel> varying{};

    friend bool operator==(const ActivityModel&, const ActivityModel&) = default;
};

// A parameter as files name it (ASCII) and as messages show it.
struct ModelParameter {
    std::string_view key;    // "Lambda12"
    std::string_view symbol; // "Λ12"
};

// What the rest of the program knows about a model: its name, its parameters, and three
// functions of its parameters. All of them take component 1 = MVC.
struct ModelDescriptor {
    ModelKind kind;
    std::string_view name; // "wilson", as files and the command line name it
    std::span<const ModelParameter> parameters;
    // γ1, γ2 of liquid x1 at T °C.
    Pair (*gammas)(const ModelParameters& p, double x1, double T_celsius);
    // Why these constants cannot be used ("α must be positive"), or "" when they can.
    std::string (*problem)(const ModelParameters& p);
    // The same model with the components' order reversed (component 1 becomes 2).
    ModelParameters (*reversed)(const ModelParameters& p);
};

// Every model, in the order of ModelKind.
std::span<const ModelDescriptor* const> model_descriptors();
const ModelDescriptor& descriptor(ModelKind kind);
// The model of this name ("ideal", "wilson", "nrtl", "vanlaar", "margules"), or nullptr.
const ModelDescriptor* find_model(std::string_view name);

// Activity coefficients (MVC first) of liquid of MVC mole fraction x1 at T_celsius.
//
// Every model of ModelKind has constant parameters, so γ does not depend on T: the solvers of a
// bubble temperature work γ out once per composition rather than once per trial temperature.
// A varying model's γ does depend on T (gammas_vary_with_T): the solvers evaluate it inside.
Pair gammas(const ActivityModel& model, double x1, double T_celsius);
bool gammas_vary_with_T(const ActivityModel& model);

// Why the model's constants cannot be used, or "" when they can (finite, and each model's own
// rule: Wilson's Λ and NRTL's α positive, van Laar's A non-zero and of one sign).
std::string model_problem(const ActivityModel& model);

// The same mixture described with the components in the other order: a file that lists the LVC
// first gives parameters for that order, and this turns them into MVC-first ones.
// reversed(reversed(m)) == m.
ActivityModel reversed(const ActivityModel& model);

// Shared pieces of the model files.
ModelParameters swapped_pair(const ModelParameters& p); // p0 <-> p1, p2 kept
std::string not_finite_problem(const ModelParameters& p, std::span<const ModelParameter> names);

} // namespace thermo
