// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace thermo {

// Group contribution: the original UNIFAC and modified UNIFAC (Dortmund), for any number of
// components. Component i holds ν_ki subgroups k (van der Waals volume R_k, area Q_k) of main
// group m(k). With r_i = Σ_k ν_ki R_k, q_i = Σ_k ν_ki Q_k:
//
//   ln γ_i = ln γ_i^C + ln γ_i^R
//
// Combinatorial part, V_i = r_i / Σ_j x_j r_j, F_i = q_i / Σ_j x_j q_j:
//   original:  ln γ_i^C = 1 - V_i + ln V_i - 5 q_i (1 - V_i/F_i + ln(V_i/F_i))
//   Dortmund:  the same with V'_i = r_i^(3/4) / Σ_j x_j r_j^(3/4) in the first two terms:
//              ln γ_i^C = 1 - V'_i + ln V'_i - 5 q_i (1 - V_i/F_i + ln(V_i/F_i))
//
// Residual part, group mole fractions X_m = Σ_j ν_mj x_j / Σ_j Σ_k ν_kj x_j, area fractions
// θ_m = Q_m X_m / Σ_n Q_n X_n, and
//   ln Γ_k = Q_k (1 - ln(Σ_m θ_m Ψ_mk) - Σ_m θ_m Ψ_km / Σ_n θ_n Ψ_nm)
//   ln γ_i^R = Σ_k ν_ki (ln Γ_k - ln Γ_k^(i))
// where Γ_k^(i) is the same in pure component i. Between main groups n and m (T in K):
//   Ψ_nm = exp(-(a_nm + b_nm T + c_nm T²) / T)   (original UNIFAC: b = c = 0)
// Ψ_nn = 1. A pair of main groups that meets in a mixture but has no published parameters is
// refused (unifac_problem), never taken as zero.

enum class UnifacVariant { Original, Dortmund };

struct UnifacSubgroup {
    int id;
    std::string name;
    int main_group;
    std::string main_name;
    double R;
    double Q;
};

struct UnifacInteraction {
    double a;
    double b = 0;
    double c = 0;
};

// One published parameter table: subgroups by id, interactions by main-group pair (n, m).
struct UnifacTable {
    UnifacVariant variant = UnifacVariant::Original;
    std::string title; // "UNIFAC", "modified UNIFAC (Dortmund 2016)"
    std::map<int, UnifacSubgroup> subgroups;
    std::map<std::pair<int, int>, UnifacInteraction> interactions;
};

// A component's groups: (subgroup id, count).
using GroupCounts = std::vector<std::pair<int, int>>;

// The groups of several components bound to a table, with what the formulas need worked out
// once. Built by make_unifac, which refuses what the table cannot describe.
class UnifacMixture {
public:
    // ln γ of every component at mole fractions x (same order as the components), T in K.
    std::vector<double> ln_gammas(const std::vector<double>& x, double T_kelvin) const;
    // The binary case without allocation of the caller's vector.
    std::pair<double, double> ln_gammas2(double x1, double T_kelvin) const;

    UnifacVariant variant() const { return variant_; }

    // Binary mixtures of up to this many distinct subgroups take the path without allocation.
    static constexpr std::size_t kFastSubgroups = 16;

private:
    friend struct UnifacBuilder;
    UnifacVariant variant_ = UnifacVariant::Original;
    std::size_t components_ = 0;
    std::vector<int> subgroups_;          // subgroup ids in use
    std::vector<double> Q_;               // by subgroup index
    std::vector<std::vector<double>> nu_; // [component][subgroup index]
    std::vector<double> r_, q_, r34_;     // by component
    // Ψ's exponent parts by subgroup index pair (k, l): a, b, c of main(k), main(l).
    std::vector<UnifacInteraction> interaction_;

    std::vector<double> psi(double T_kelvin) const;
    // ln Γ_k of each subgroup in a liquid of group counts `weights` (any scale).
    std::vector<double> ln_Gamma(const std::vector<double>& weights,
                                 const std::vector<double>& Psi) const;
};

struct UnifacBuild {
    std::optional<UnifacMixture> mixture;
    std::string problem; // why not, naming the compound or both main groups
};

// `names` label the components in refusals ("Water has no UNIFAC groups").
UnifacBuild make_unifac(const UnifacTable& table, const std::vector<GroupCounts>& groups,
                        const std::vector<std::string>& names);

// "1:2,2:4" -> {{1,2},{2,4}}; empty for "" or a malformed text.
GroupCounts parse_group_counts(const std::string& text);

} // namespace thermo
