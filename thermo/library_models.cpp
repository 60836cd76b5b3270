// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "library_models.hpp"

#include "nrtl_model.hpp"
#include "wilson_model.hpp"

#include <array>
#include <cmath>

namespace thermo {

namespace {

constexpr double kKelvinOffset = 273.15;

// The order of these keys must match LibraryModelKind: library_model_key indexes this array by the
// enum's value, and find_library_model casts an index back to the enum, so reordering either one
// silently maps keys to the wrong model.
constexpr std::array<std::string_view, 5> kKeys = {"unifac", "dortmund", "wilson", "nrtl",
                                                   "uniquac"};

// A UNIFAC pair whose built mixture and trimmed table sit behind shared pointers to const, so the
// copy that reversed() makes shares them; swapped_ changes only which component is reported as 1.
class UnifacModel final : public VaryingModel {
public:
    UnifacModel(UnifacMixture mixture, UnifacTable used, GroupCounts first, GroupCounts second)
        : mixture_(std::make_shared<const UnifacMixture>(std::move(mixture))),
          used_(std::make_shared<const UnifacTable>(std::move(used))), groups_{std::move(first),
                                                                               std::move(second)},
          swapped_(false) {}

    // Reports the groups with the current component 1 first, so a mixture file written after
    // reversed() rebuilds the model in the order it was shown.
    VaryingModelData data() const override {
        VaryingModelData d;
        d.unifac = true;
        d.table = *used_;
        d.groups = swapped_ ? std::array<GroupCounts, 2>{groups_[1], groups_[0]} : groups_;
        return d;
    }

    // The underlying mixture keeps its build order, so a swapped model asks it for its own first
    // component's fraction, 1 - x1, and exchanges the answers: with swapped_ set and x1 = 0.2, the
    // mixture gets 0.8 and returns (ln γ of our 2, ln γ of our 1).
    Pair gammas(double x1, double T_celsius) const override {
        const double T = T_celsius + kKelvinOffset;
        if (swapped_) {
            const auto [ln2, ln1] = mixture_->ln_gammas2(1 - x1, T);
            return {std::exp(ln1), std::exp(ln2)};
        }
        const auto [ln1, ln2] = mixture_->ln_gammas2(x1, T);
        return {std::exp(ln1), std::exp(ln2)};
    }

    // Reversing twice restores the original order; no UNIFAC data is rebuilt.
    std::shared_ptr<const VaryingModel> reversed() const override {
        auto copy = std::make_shared<UnifacModel>(*this);
        copy->swapped_ = !swapped_;
        return copy;
    }

private:
    std::shared_ptr<const UnifacMixture> mixture_;
    std::shared_ptr<const UnifacTable> used_;
    std::array<GroupCounts, 2> groups_;
    bool swapped_;
};

// The rows of `table` that these groups need: their subgroups and the interactions between
// their main groups.
UnifacTable used_rows(const UnifacTable& table, const GroupCounts& first,
                      const GroupCounts& second) {
    // Keeps only what this pair needs, so a mixture file does not carry the whole table; .at
    // throws if a subgroup is absent, but make_unifac_model calls this only after make_unifac has
    // built the mixture from the same table and groups.
    UnifacTable used;
    used.variant = table.variant;
    used.title = table.title;
    for (const GroupCounts* groups : {&first, &second}) {
        for (const auto& [id, count] : *groups) {
            used.subgroups[id] = table.subgroups.at(id);
        }
    }
    // Every ordered pair of used main groups is tried, including a group with itself and both
    // directions; pairs with no entry in the table are skipped, and repeated main groups just
    // overwrite the same entry.
    for (const auto& [i, a] : used.subgroups) {
        for (const auto& [j, b] : used.subgroups) {
            const auto found = table.interactions.find({a.main_group, b.main_group});
            if (found != table.interactions.end()) {
                used.interactions[found->first] = found->second;
            }
        }
    }
    return used;
}

// Wilson, NRTL or UNIQUAC from the library's pair parameters, stored in component order: p12 for 1
// in 2, p21 the other way, with r and q used only by UNIQUAC.
class PairModel final : public VaryingModel {
public:
    PairModelKind kind;
    PairParameters p12, p21;
    double r1, q1, r2, q2;

    PairModel(PairModelKind k, const PairParameters& a, const PairParameters& b, double r1_,
              double q1_, double r2_, double q2_)
        : kind(k), p12(a), p21(b), r1(r1_), q1(q1_), r2(r2_), q2(q2_) {}

    VaryingModelData data() const override {
        VaryingModelData d;
        d.pair = kind;
        d.p12 = p12;
        d.p21 = p21;
        d.r1 = r1;
        d.q1 = q1;
        d.r2 = r2;
        d.q2 = q2;
        return d;
    }

    // T is converted to kelvin before the parameters are applied; for example, 25 °C is 298.15 K,
    // and b = -300 gives b/T = -1.006, which is NRTL's τ, while Wilson's and UNIQUAC's exp(...) of
    // it is about 0.366.
    Pair gammas(double x1, double T_celsius) const override {
        const double T = T_celsius + kKelvinOffset;
        switch (kind) {
        case PairModelKind::Wilson:
            return wilson_gammas(std::exp(p12.a + p12.b / T), std::exp(p21.a + p21.b / T), x1);
        case PairModelKind::Nrtl:
            return nrtl_gammas(p12.b / T, p21.b / T, p12.alpha, x1);
        // Breaking to the return after the switch means every enumerator yields a value without a
        // default case.
        case PairModelKind::Uniquac:
            break;
        }
        return uniquac(x1, std::exp(p12.b / T), std::exp(p21.b / T));
    }

    // Only Wilson claims a single liquid; NRTL and UNIQUAC always go through the stability scan.
    bool stays_one_liquid() const override { return kind == PairModelKind::Wilson; }

    // Reversal exchanges p12 with p21 and component 1's r, q with component 2's; key and title are
    // copied by hand because the constructor does not set them.
    std::shared_ptr<const VaryingModel> reversed() const override {
        auto copy = std::make_shared<PairModel>(kind, p21, p12, r2, q2, r1, q1);
        copy->key = key;
        copy->title = title;
        return copy;
    }

private:
    // The UNIQUAC combinatorial part (c1, c2) plus the residual part (res1, res2), with z = 10.
    Pair uniquac(double x1, double tau12, double tau21) const {
        constexpr double z = 10;
        const double x2 = 1 - x1;
        const double sum_r = x1 * r1 + x2 * r2;
        const double sum_q = x1 * q1 + x2 * q2;
        // For example, r = 2, q = 2 gives l = 5·0 - 1 = -1.
        const double l1 = z / 2 * (r1 - q1) - (r1 - 1);
        const double l2 = z / 2 * (r2 - q2) - (r2 - 1);
        // Φi/xi and θi/Φi written without dividing by xi, so pure components work.
        const double phi1_x = r1 / sum_r;
        const double phi2_x = r2 / sum_r;
        const double theta1 = x1 * q1 / sum_q;
        const double theta2 = x2 * q2 / sum_q;
        const double sum_xl = x1 * l1 + x2 * l2;
        // The term l1 - (Φ1/x1)·Σ xj lj is equal to the header's Φ2(l1 - (r1/r2) l2), so the two
        // forms agree.
        const double c1 =
            std::log(phi1_x) + z / 2 * q1 * std::log((q1 / sum_q) / phi1_x) + l1 - phi1_x * sum_xl;
        const double c2 =
            std::log(phi2_x) + z / 2 * q2 * std::log((q2 / sum_q) / phi2_x) + l2 - phi2_x * sum_xl;
        // A check with pure component 1 (x1 = 1): θ1 = 1, θ2 = 0 and d1 = 1 make res1 = q1(1 - 0 -
        // 1 - 0) = 0, and Φ1/x1 = 1 makes c1 = 0, so γ1 = 1 as a pure liquid requires.
        const double d1 = theta1 + theta2 * tau21;
        const double d2 = theta2 + theta1 * tau12;
        const double res1 = q1 * (1 - std::log(d1) - theta1 / d1 - theta2 * tau12 / d2);
        const double res2 = q2 * (1 - std::log(d2) - theta2 / d2 - theta1 * tau21 / d1);
        return {std::exp(c1 + res1), std::exp(c2 + res2)};
    }
};

// Any kind other than Wilson or NRTL gets the UNIQUAC table, so callers must pass pair kinds only;
// make_library_model does this after handling both UNIFAC kinds.
const PairTable& pair_table(const CompoundLibrary& library, LibraryModelKind kind) {
    return kind == LibraryModelKind::Wilson ? library.wilson
           : kind == LibraryModelKind::Nrtl ? library.nrtl
                                            : library.uniquac;
}

// The title is the display name followed by ", " and the data source.
std::string library_title(LibraryModelKind kind) {
    return library_model_name(kind) + ", " + std::string(kLibrarySource);
}

} // namespace

std::string_view library_model_key(LibraryModelKind kind) {
    return kKeys[static_cast<std::size_t>(kind)];
}

std::string library_model_name(LibraryModelKind kind) {
    switch (kind) {
    case LibraryModelKind::Unifac:
        return "UNIFAC";
    case LibraryModelKind::Dortmund:
        return "modified UNIFAC (Dortmund 2016)";
    case LibraryModelKind::Wilson:
        return "Wilson (T-dependent)";
    case LibraryModelKind::Nrtl:
        return "NRTL (T-dependent)";
    case LibraryModelKind::Uniquac:
        break;
    }
    return "UNIQUAC (T-dependent)";
}

// The match is exact and case-sensitive; the array index becomes the enum value.
std::optional<LibraryModelKind> find_library_model(std::string_view key) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i] == key) {
            return static_cast<LibraryModelKind>(i);
        }
    }
    return std::nullopt;
}

// If make_unifac refuses the groups, the result has a null model with make_unifac's reason;
// otherwise the model keeps only the table rows this pair uses, for data().
VaryingModelBuild make_unifac_model(const UnifacTable& table, const GroupCounts& first,
                                    const GroupCounts& second, const std::string& first_name,
                                    const std::string& second_name, std::string key,
                                    std::string title) {
    UnifacBuild build = make_unifac(table, {first, second}, {first_name, second_name});
    if (!build.mixture) {
        return {nullptr, build.problem};
    }
    auto model = std::make_shared<UnifacModel>(std::move(*build.mixture),
                                               used_rows(table, first, second), first, second);
    model->key = std::move(key);
    model->title = std::move(title);
    return {model, {}};
}

std::shared_ptr<const VaryingModel> make_pair_model(PairModelKind kind, const PairParameters& p12,
                                                    const PairParameters& p21, double r1, double q1,
                                                    double r2, double q2, std::string key,
                                                    std::string title) {
    auto model = std::make_shared<PairModel>(kind, p12, p21, r1, q1, r2, q2);
    model->key = std::move(key);
    model->title = std::move(title);
    return model;
}

VaryingModelBuild make_library_model(const CompoundLibrary& library, LibraryModelKind kind,
                                     const LibraryCompound& first, const LibraryCompound& second) {
    const std::string key(library_model_key(kind));
    // The table and both compounds' group counts come from the same variant, original or Dortmund.
    if (kind == LibraryModelKind::Unifac || kind == LibraryModelKind::Dortmund) {
        const bool original = kind == LibraryModelKind::Unifac;
        return make_unifac_model(original ? library.unifac : library.dortmund,
                                 original ? first.unifac : first.dortmund,
                                 original ? second.unifac : second.dortmund, first.name,
                                 second.name, key, library_title(kind));
    }
    const PairTable& table = pair_table(library, kind);
    // Pair tables are keyed by ordered CAS pairs, and both directions must be present; p12 is the
    // entry for (first, second).
    const auto p12 = table.find({first.cas, second.cas});
    const auto p21 = table.find({second.cas, first.cas});
    if (p12 == table.end() || p21 == table.end()) {
        return {nullptr, std::string(kLibrarySource) + " has no " + key + " parameters for " +
                             first.name + " with " + second.name};
    }
    const PairModelKind pair = kind == LibraryModelKind::Wilson ? PairModelKind::Wilson
                               : kind == LibraryModelKind::Nrtl ? PairModelKind::Nrtl
                                                                : PairModelKind::Uniquac;
    // UNIQUAC is refused unless all four of r and q are positive.
    if (pair == PairModelKind::Uniquac &&
        !(first.r > 0 && first.q > 0 && second.r > 0 && second.q > 0)) {
        return {nullptr, "UNIQUAC needs r and q of " + first.name + " and " + second.name};
    }
    return {make_pair_model(pair, p12->second, p21->second, first.r, first.q, second.r, second.q,
                            key, library_title(kind)),
            {}};
}

// Each candidate is fully built, so the list holds exactly the kinds make_library_model accepts
// for this order of compounds, at the cost of building every UNIFAC model that can be built.
std::vector<LibraryModelKind> available_models(const CompoundLibrary& library,
                                               const LibraryCompound& first,
                                               const LibraryCompound& second) {
    std::vector<LibraryModelKind> kinds;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const auto kind = static_cast<LibraryModelKind>(i);
        if (make_library_model(library, kind, first, second).model) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

} // namespace thermo
