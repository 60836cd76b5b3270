// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "mixture.hpp"

#include "component_data.hpp"
#include "liquid_stability.hpp"
#include "numbers.hpp"
#include "phys_properties.hpp"
#include "typed_names.hpp"

#include <cmath>
#include <utility>

namespace thermo {

namespace {

// Converts °C to K for the correlation and the critical temperature.
constexpr double kKelvinOffset = 273.15;
// mmHg; the normal boiling point is taken at this pressure.
constexpr double kNormalPressure = 760;

// Reads the pure-component records by name; the density comes from the caller.
Component built_in_component(const std::string& name, double density_25) {
    const ComponentPara& para = component_dict.at(name);
    return {name,
            para.Pvap,
            para.MW,
            density_25,
            critical_temperature_dict.at(name),
            para.Tb,
            melting_point_dict.at(name)};
}

// One mixture for each built-in system, kept in system_dict's order. MVC comes first, and the
// model is Wilson with the system's two parameters and a third set to 0.
OrderedDict<Mixture> built_in_mixtures() {
    std::vector<std::pair<std::string, Mixture>> entries;
    for (const auto& [key, sys] : system_dict) {
        // The same evaluation the string-keyed volume conversion makes at 25 °C, so a built-in's
        // record converts to the same bits.
        const Pair density = Phys_properties(kFeedTemperature, key).LiqDensity();
        // The system key is used both as the dictionary key and as the mixture's name.
        entries.push_back({key,
                           {key,
                            built_in_component(sys.MVC, density.first),
                            built_in_component(sys.LVC, density.second),
                            {ModelKind::Wilson, {sys.Wilson[0], sys.Wilson[1], 0}}}});
    }
    return OrderedDict<Mixture>(std::move(entries));
}

// Refuses NaN and infinity as well as zero and negative values.
bool positive(double v) {
    return std::isfinite(v) && v > 0;
}

// Returns the first problem found, in the order checked, or "" when there is none.
std::string number_problem(const Component& comp) {
    const auto& [A, B, C] = comp.Pvap;
    if (comp.correlation) {
        // checked where the correlation came from; its Pvap only marks the range's lower end
    } else if (!std::isfinite(A) || !std::isfinite(B) || !std::isfinite(C)) {
        return "the Antoine constants of " + comp.name + " must be finite numbers";
    }
    // Applies only to Antoine constants; a correlation skips this test.
    if (!comp.correlation && !(B > 0)) {
        return "Antoine B of " + comp.name + " must be positive";
    }
    if (!positive(comp.MW)) {
        return "the molar mass of " + comp.name + " must be positive";
    }
    if (!positive(comp.density_25)) {
        return "the liquid density of " + comp.name + " must be positive";
    }
    if (!positive(comp.Tc)) {
        return "the critical temperature of " + comp.name + " must be positive (K)";
    }
    // The melting point is optional and is checked only when present.
    if (!std::isfinite(comp.Tb) || (comp.Tm && !std::isfinite(*comp.Tm))) {
        return "the boiling and melting points of " + comp.name + " must be finite numbers";
    }
    return {};
}

// Checks the name, then each component, then that the names differ, then the model; the first
// problem found is returned.
std::string mixture_problem(const std::string& name, const Component& first,
                            const Component& second, const ActivityModel& model) {
    if (name.empty()) {
        return "the mixture needs a name";
    }
    for (const Component* comp : {&first, &second}) {
        if (std::string problem = component_problem(*comp); !problem.empty()) {
            return problem;
        }
    }
    if (first.name == second.name) {
        return "the two components must have different names";
    }
    return model_problem(model);
}

// Built once, on first use.
const OrderedDict<Mixture>& built_in_systems() {
    // A function-local static is initialized once, on the first call, even with concurrent
    // callers.
    static const OrderedDict<Mixture> mixtures = built_in_mixtures();
    return mixtures;
}

} // namespace

const Mixture& resolve_system(const std::string& Binary_Sys) {
    return built_in_systems().at(Binary_Sys);
}

const Mixture* find_system(const std::string& Binary_Sys) {
    return built_in_systems().find(Binary_Sys);
}

// 101325 Pa per 760 mmHg, about 133.32 Pa.
constexpr double kPascalPerMmHg = 101325.0 / 760.0;

double antoine_pressure(const Component& comp, double t_celsius) {
    if (comp.correlation) {
        return correlation_pressure(*comp.correlation, t_celsius + kKelvinOffset) / kPascalPerMmHg;
    }
    const auto& [A, B, C] = comp.Pvap;
    // The Antoine equation log10 P = A − B/(t + C), with P in mmHg and t in °C.
    return std::pow(10.0, A - B / (t_celsius + C));
}

double antoine_temperature(const Component& comp, double P) {
    if (comp.correlation) {
        return correlation_temperature(*comp.correlation, P * kPascalPerMmHg) - kKelvinOffset;
    }
    const auto& [A, B, C] = comp.Pvap;
    // The Antoine equation inverted: t = B/(A − log10 P) − C. When P ≥ 10^A no temperature reaches
    // P, and the result is NaN.
    const double excess = A - std::log10(P);
    return excess > 0 ? B / excess - C : std::nan("");
}

std::string component_problem(const Component& comp) {
    if (comp.name.empty()) {
        return "every component needs a name";
    }
    if (std::string problem = number_problem(comp); !problem.empty()) {
        return problem;
    }
    // Tc is stored in K; the comparisons below use °C.
    const double Tc = comp.Tc - kKelvinOffset;
    if (std::isnan(antoine_temperature(comp, kNormalPressure))) {
        return comp.correlation
                   ? "the vapour-pressure range of " + comp.name + " (" +
                         fixed_text(comp.correlation->Tmin - kKelvinOffset, 2) + " to " +
                         fixed_text(comp.correlation->Tmax - kKelvinOffset, 2) +
                         " °C) does not reach 760 mmHg"
                   : "the Antoine equation of " + comp.name + " never reaches 760 mmHg";
    }
    // Also keeps Tc above −C, where the Antoine denominator t + C reaches 0.
    if (!(Tc > comp.Tb) || !(Tc > -comp.Pvap[2])) {
        return "the critical temperature of " + comp.name +
               " must lie above its boiling point and its Antoine pole";
    }
    if (comp.Tm && !(*comp.Tm < comp.Tb)) {
        return "the melting point of " + comp.name + " must lie below its boiling point";
    }
    return {};
}

MixtureBuild make_mixture(std::string name, Component first, Component second,
                          const ActivityModel& model) {
    // Validates before any reordering, so the messages name the components as they were given.
    if (std::string problem = mixture_problem(name, first, second, model); !problem.empty()) {
        return {std::nullopt, problem};
    }
    // The component with the lower normal boiling point becomes the first (the MVC). On a tie the
    // given order is kept, and on a swap the model is reversed to follow its components.
    const bool swap =
        antoine_temperature(second, kNormalPressure) < antoine_temperature(first, kNormalPressure);
    Mixture mixture =
        swap ? Mixture{std::move(name), std::move(second), std::move(first), reversed(model)}
             : Mixture{std::move(name), std::move(first), std::move(second), model};
    // A liquid that is two liquids everywhere has no result that a run could trust.
    if (std::string problem = mixture_split_problem(mixture); !problem.empty()) {
        return {std::nullopt, problem};
    }
    // Only a mixture that passed every check is returned, with an empty problem.
    return {std::move(mixture), {}};
}

} // namespace thermo
