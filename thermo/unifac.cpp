// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "unifac.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace thermo {

// Its build function writes UnifacMixture's underscored members directly, so the mixture is filled
// only here.
struct UnifacBuilder {
    static UnifacBuild build(const UnifacTable& table, const std::vector<GroupCounts>& groups,
                             const std::vector<std::string>& names);
};

namespace {

std::string main_group_text(const UnifacSubgroup& s) {
    return s.main_name + " (main group " + std::to_string(s.main_group) + ")";
}

} // namespace

// Works in three passes. It collects and sorts every subgroup id used by any component, then fills
// each component's counts together with r and q, then fills the K×K parameter table. At the first
// failed check it returns no mixture and a message.
UnifacBuild UnifacBuilder::build(const UnifacTable& table, const std::vector<GroupCounts>& groups,
                                 const std::vector<std::string>& names) {
    UnifacMixture m;
    m.variant_ = table.variant;
    m.components_ = groups.size();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // An empty component is refused first. The message takes names[i], so names needs one
        // entry for each component.
        if (groups[i].empty()) {
            return {std::nullopt, names[i] + " has no " + table.title + " groups"};
        }
        for (const auto& [id, count] : groups[i]) {
            if (!table.subgroups.contains(id)) {
                return {std::nullopt, names[i] + " has subgroup " + std::to_string(id) +
                                          ", which the " + table.title + " table lacks"};
            }
            // A linear search keeps each id once, even when both components list it.
            if (std::find(m.subgroups_.begin(), m.subgroups_.end(), id) == m.subgroups_.end()) {
                m.subgroups_.push_back(id);
            }
        }
    }
    // Sorting makes index k mean the same subgroup in nu_, Q_ and interaction_, whatever order the
    // components listed their subgroups in.
    std::sort(m.subgroups_.begin(), m.subgroups_.end());
    const std::size_t K = m.subgroups_.size();
    // Maps an id to its position in the sorted list. It is only called with ids that are already
    // in the list.
    const auto index = [&m](int id) {
        return static_cast<std::size_t>(std::find(m.subgroups_.begin(), m.subgroups_.end(), id) -
                                        m.subgroups_.begin());
    };
    m.nu_.assign(groups.size(), std::vector<double>(K, 0.0));
    for (std::size_t k = 0; k < K; ++k) {
        m.Q_.push_back(table.subgroups.at(m.subgroups_[k]).Q);
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        double r = 0;
        double q = 0;
        for (const auto& [id, count] : groups[i]) {
            const UnifacSubgroup& s = table.subgroups.at(id);
            // += adds up an id that one component lists twice. r and q are Σ count·R and Σ
            // count·Q: counts 1 and 2 with R of 0.9 and 0.6 give r = 2.1.
            m.nu_[i][index(id)] += count;
            r += count * s.R;
            q += count * s.Q;
        }
        m.r_.push_back(r);
        m.q_.push_back(q);
        // r^(3/4) is stored once so that the Dortmund combinatorial term needs no pow per call.
        m.r34_.push_back(std::pow(r, 0.75));
    }
    // Entries default to a = b = c = 0. psi turns these into exp(0) = 1, the value Ψ has inside a
    // main group.
    m.interaction_.resize(K * K, UnifacInteraction{0, 0, 0});
    for (std::size_t k = 0; k < K; ++k) {
        for (std::size_t l = 0; l < K; ++l) {
            const UnifacSubgroup& sk = table.subgroups.at(m.subgroups_[k]);
            const UnifacSubgroup& sl = table.subgroups.at(m.subgroups_[l]);
            if (sk.main_group == sl.main_group) {
                continue; // Ψ = 1 within a main group
            }
            // The key is the ordered pair (main group of k, main group of l), so both directions
            // must be in the table. A missing pair fails the whole build.
            const auto found = table.interactions.find({sk.main_group, sl.main_group});
            if (found == table.interactions.end()) {
                return {std::nullopt, table.title + " has no parameters between main groups " +
                                          main_group_text(sk) + " and " + main_group_text(sl)};
            }
            // The layout is row-major: entry k*K+l holds the parameters from subgroup k to
            // subgroup l.
            m.interaction_[k * K + l] = found->second;
        }
    }
    return {std::move(m), {}};
}

UnifacBuild make_unifac(const UnifacTable& table, const std::vector<GroupCounts>& groups,
                        const std::vector<std::string>& names) {
    return UnifacBuilder::build(table, groups, names);
}

std::vector<double> UnifacMixture::psi(double T) const {
    const std::size_t K = subgroups_.size();
    std::vector<double> Psi(K * K);
    for (std::size_t i = 0; i < K * K; ++i) {
        const UnifacInteraction& p = interaction_[i];
        // Ψ_kl = exp(-(a + bT + cT²)/T). A zero entry gives 1; T must not be 0.
        Psi[i] = std::exp(-(p.a + p.b * T + p.c * T * T) / T);
    }
    return Psi;
}

// Residual ln Γ_k for a liquid with subgroup amounts weights: θ_m = Q_m w_m / Σ Q w, then ln Γ_k =
// Q_k(1 − ln s_k − Σ_m θ_m Ψ_km / s_m), with s_k = Σ_m θ_m Ψ_mk.
std::vector<double> UnifacMixture::ln_Gamma(const std::vector<double>& weights,
                                            const std::vector<double>& Psi) const {
    const std::size_t K = subgroups_.size();
    std::vector<double> theta(K);
    double area = 0;
    for (std::size_t m = 0; m < K; ++m) {
        theta[m] = Q_[m] * weights[m];
        area += theta[m];
    }
    // Normalising makes θ sum to 1, so the caller may pass raw group amounts.
    for (double& t : theta) {
        t /= area;
    }
    // s[k] = Σ_m θ_m Ψ_mk
    std::vector<double> s(K, 0.0);
    for (std::size_t m = 0; m < K; ++m) {
        for (std::size_t k = 0; k < K; ++k) {
            s[k] += theta[m] * Psi[m * K + k];
        }
    }
    std::vector<double> result(K);
    for (std::size_t k = 0; k < K; ++k) {
        double sum = 0;
        for (std::size_t m = 0; m < K; ++m) {
            // Psi[k*K+m] is Ψ_km, the row of k, while s[m] sums over column m; swapping the two
            // would transpose the interactions.
            sum += theta[m] * Psi[k * K + m] / s[m];
        }
        result[k] = Q_[k] * (1 - std::log(s[k]) - sum);
    }
    return result;
}

// For each component the result is the combinatorial part, from the volume and surface fractions,
// plus the residual part Σ_k ν_ki (ln Γ_k in the mixture − ln Γ_k in pure i).
std::vector<double> UnifacMixture::ln_gammas(const std::vector<double>& x, double T) const {
    const std::size_t N = components_;
    const std::size_t K = subgroups_.size();
    const std::vector<double> Psi = psi(T);
    std::vector<double> weights(K, 0.0);
    double sum_r = 0;
    double sum_q = 0;
    double sum_r34 = 0;
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = 0; k < K; ++k) {
            // The mixture's group amounts are Σ_i x_i ν_ik, and ln_Gamma normalises them itself.
            weights[k] += x[i] * nu_[i][k];
        }
        sum_r += x[i] * r_[i];
        sum_q += x[i] * q_[i];
        sum_r34 += x[i] * r34_[i];
    }
    const std::vector<double> mixture = ln_Gamma(weights, Psi);
    std::vector<double> result(N);
    for (std::size_t i = 0; i < N; ++i) {
        const double V = r_[i] / sum_r;
        const double F = q_[i] / sum_q;
        // Dortmund uses the r^(3/4) fraction only in the first two terms; the term multiplied by
        // 5·q still uses V.
        const double Vc = variant_ == UnifacVariant::Dortmund ? r34_[i] / sum_r34 : V;
        const double combinatorial =
            1 - Vc + std::log(Vc) - 5 * q_[i] * (1 - V / F + std::log(V / F));
        const std::vector<double> pure = ln_Gamma(nu_[i], Psi);
        double residual = 0;
        for (std::size_t k = 0; k < K; ++k) {
            // Subgroups that component i lacks have ν = 0 and add nothing, so their mixture and
            // pure values are not used.
            if (nu_[i][k] != 0) {
                residual += nu_[i][k] * (mixture[k] - pure[k]);
            }
        }
        result[i] = combinatorial + residual;
    }
    return result;
}

namespace {

// ln Γ_k of every subgroup of a liquid whose group amounts are `w`, in caller's buffers: the
// binary path of the bubble-point solves, which calls this thousands of times per diagram.
void ln_Gamma_into(std::size_t K, const double* Q, const double* Psi, const double* w,
                   double* out) {
    // The arrays are fixed at kFastSubgroups on the stack, so K must not exceed that; ln_gammas2
    // checks this before calling.
    constexpr std::size_t kMax = UnifacMixture::kFastSubgroups;
    double theta[kMax];
    double s[kMax];
    double area = 0;
    for (std::size_t m = 0; m < K; ++m) {
        theta[m] = Q[m] * w[m];
        area += theta[m];
    }
    for (std::size_t m = 0; m < K; ++m) {
        theta[m] /= area;
    }
    for (std::size_t k = 0; k < K; ++k) {
        double sum = 0;
        for (std::size_t m = 0; m < K; ++m) {
            sum += theta[m] * Psi[m * K + k];
        }
        s[k] = sum;
    }
    for (std::size_t k = 0; k < K; ++k) {
        double sum = 0;
        for (std::size_t m = 0; m < K; ++m) {
            sum += theta[m] * Psi[k * K + m] / s[m];
        }
        out[k] = Q[k] * (1 - std::log(s[k]) - sum);
    }
}

} // namespace

// Fast path for binaries. It falls back to the allocating ln_gammas when the stack buffers are too
// small for K or the mixture does not have two components.
std::pair<double, double> UnifacMixture::ln_gammas2(double x1, double T) const {
    const std::size_t K = subgroups_.size();
    if (K > kFastSubgroups || components_ != 2) {
        const std::vector<double> ln = ln_gammas({x1, 1 - x1}, T);
        return {ln[0], ln[1]};
    }
    // The same formulas as ln_gammas, without allocating.
    double Psi[kFastSubgroups * kFastSubgroups];
    for (std::size_t i = 0; i < K * K; ++i) {
        const UnifacInteraction& p = interaction_[i];
        // Zero parameters (pairs in the same main group) are set to 1 directly, the same value psi
        // computes, and this skips the exp call.
        Psi[i] =
            p.a == 0 && p.b == 0 && p.c == 0 ? 1.0 : std::exp(-(p.a + p.b * T + p.c * T * T) / T);
    }
    const double x[2] = {x1, 1 - x1};
    double w[kFastSubgroups];
    for (std::size_t k = 0; k < K; ++k) {
        // The same group amounts as ln_gammas, written out for two components.
        w[k] = x[0] * nu_[0][k] + x[1] * nu_[1][k];
    }
    double mixture[kFastSubgroups];
    double pure[kFastSubgroups];
    ln_Gamma_into(K, Q_.data(), Psi, w, mixture);
    const double sum_r = x[0] * r_[0] + x[1] * r_[1];
    const double sum_q = x[0] * q_[0] + x[1] * q_[1];
    const double sum_r34 = x[0] * r34_[0] + x[1] * r34_[1];
    double result[2];
    for (std::size_t i = 0; i < 2; ++i) {
        const double V = r_[i] / sum_r;
        const double F = q_[i] / sum_q;
        const double Vc = variant_ == UnifacVariant::Dortmund ? r34_[i] / sum_r34 : V;
        double ln = 1 - Vc + std::log(Vc) - 5 * q_[i] * (1 - V / F + std::log(V / F));
        // The pure liquid uses nu_[i] as its amounts, and ln_Gamma_into normalises them to area
        // fractions.
        ln_Gamma_into(K, Q_.data(), Psi, nu_[i].data(), pure);
        for (std::size_t k = 0; k < K; ++k) {
            if (nu_[i][k] != 0) {
                ln += nu_[i][k] * (mixture[k] - pure[k]);
            }
        }
        result[i] = ln;
    }
    return {result[0], result[1]};
}

// Reads comma-separated "id:count" items: "1:2,16:1" gives {(1,2),(16,1)}. A missing colon, an
// unparsable number, a count of 0 or less, or an empty item such as ",," returns an empty list.
// Empty input also gives an empty list, which the build then refuses.
GroupCounts parse_group_counts(const std::string& text) {
    GroupCounts counts;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // find gives npos for the last item, and min clamps that to the end of the text.
        const std::size_t end = std::min(text.find(',', pos), text.size());
        const std::string item = text.substr(pos, end - pos);
        const std::size_t colon = item.find(':');
        int id = 0;
        int count = 0;
        if (colon == std::string::npos ||
            std::from_chars(item.data(), item.data() + colon, id).ec != std::errc{} ||
            std::from_chars(item.data() + colon + 1, item.data() + item.size(), count).ec !=
                std::errc{} ||
            count <= 0) {
            return {};
        }
        counts.emplace_back(id, count);
        // Steps past the comma. After the last item pos goes past the end, which ends the loop.
        pos = end + 1;
    }
    return counts;
}

} // namespace thermo
