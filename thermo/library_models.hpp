// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"
#include "compound_library.hpp"
#include "unifac.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace thermo {

enum class PairModelKind { Wilson, Nrtl, Uniquac };

// Everything a varying model is made of, component 1 first, so that a mixture file can carry it
// and make the same model again: UNIFAC's groups and only the table rows they need, or the pair
// parameters (and UNIQUAC's r, q).
struct VaryingModelData {
    bool unifac = false;
    UnifacTable table;                 // UNIFAC: the subgroups and interactions used
    std::array<GroupCounts, 2> groups; // UNIFAC: each component's groups
    PairModelKind pair = PairModelKind::Wilson;
    PairParameters p12, p21;
    double r1 = 0, q1 = 0, r2 = 0, q2 = 0;
};

// A model whose activity coefficients depend on temperature: the library's models. Component 1
// is the first one the model was made with, until reversed() swaps them.
class VaryingModel {
public:
    virtual ~VaryingModel() = default;
    virtual Pair gammas(double x1, double T_celsius) const = 0;
    virtual std::shared_ptr<const VaryingModel> reversed() const = 0;
    virtual VaryingModelData data() const = 0;
    // True when the liquid provably never splits, so stability needs no scan: the library's
    // Wilson pairs, whose Λij = exp(aij + bij/T) are positive (liquid_stability.hpp).
    virtual bool stays_one_liquid() const { return false; }

    std::string key;   // "unifac", "dortmund", "wilson", "nrtl", "uniquac"
    std::string title; // "modified UNIFAC (Dortmund 2016), ChemSep 8.32"
};

// The library's pair parameters with T in K; "ij" is the entry keyed "CAS_i CAS_j":
//   Wilson:  Λij = exp(aij + bij/T), then wilson_model.hpp's equation
//   NRTL:    τij = bij/T, α = αij, then nrtl_model.hpp's equation
//   UNIQUAC: τij = exp(bij/T), z = 10, l_i = (z/2)(r_i - q_i) - (r_i - 1),
//            Φ_i = x_i r_i / Σ x_j r_j, θ_i = x_i q_i / Σ x_j q_j,
//            ln γ1 = ln(Φ1/x1) + (z/2) q1 ln(θ1/Φ1) + Φ2 (l1 - (r1/r2) l2)
//                    - q1 ln(θ1 + θ2 τ21) + θ2 q1 (τ21/(θ1 + θ2 τ21) - τ12/(θ2 + θ1 τ12))
//            and ln γ2 by exchanging 1 and 2.

// The five library models, as the command line names them.
enum class LibraryModelKind { Unifac, Dortmund, Wilson, Nrtl, Uniquac };
std::string_view library_model_key(LibraryModelKind kind); // "unifac", ... "uniquac"
std::optional<LibraryModelKind> find_library_model(std::string_view key);
// The model's name as lists offer it: "UNIFAC", "modified UNIFAC (Dortmund 2016)", ...; a
// model's title is this name and the data source.
std::string library_model_name(LibraryModelKind kind);

struct VaryingModelBuild {
    std::shared_ptr<const VaryingModel> model; // null when `problem` says why
    std::string problem;
};

// The model `kind` for `first` (component 1) and `second` from the library, or why not: no
// groups, a subgroup or main-group pair without parameters, or no published pair.
VaryingModelBuild make_library_model(const CompoundLibrary& library, LibraryModelKind kind,
                                     const LibraryCompound& first, const LibraryCompound& second);

// The models the library offers for this pair, in the order of LibraryModelKind.
std::vector<LibraryModelKind> available_models(const CompoundLibrary& library,
                                               const LibraryCompound& first,
                                               const LibraryCompound& second);

// UNIFAC of two components from a table: the building block of the above, also for tables
// that come from a mixture file.
VaryingModelBuild make_unifac_model(const UnifacTable& table, const GroupCounts& first,
                                    const GroupCounts& second, const std::string& first_name,
                                    const std::string& second_name, std::string key,
                                    std::string title);

// Pair-parameter models from their numbers: p12 for component 1 in 2, p21 the other way;
// UNIQUAC also needs each component's r and q.
std::shared_ptr<const VaryingModel> make_pair_model(PairModelKind kind, const PairParameters& p12,
                                                    const PairParameters& p21, double r1, double q1,
                                                    double r2, double q2, std::string key,
                                                    std::string title);

} // namespace thermo
