// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "pressure_limits.hpp"

#include "bracketing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace thermo {

namespace {

constexpr double kKelvinOffset = 273.15;
// Scan of the composition range before golden-section refinements: every step that is a local
// extremum of the scan is refined between its neighbours, so the scan need only be fine enough
// that two extrema of the bubble pressure never share a pair of neighbouring steps.
constexpr int kScanSteps = 100;
constexpr double kFractionTolerance = 1e-12;
constexpr double kTemperatureTolerance = 1e-9;

// x * g1 * P1 + (1 - x) * g2 * P2 with the vapour pressures at T given: bubble_pressure, for
// scans at one temperature that work the vapour pressures out once.
double bubble_pressure_of(const Mixture& mixture, double x, double T, const Pair& pressures) {
    const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
    return x * gamma1 * pressures.first + (1 - x) * gamma2 * pressures.second;
}

Pair vapour_pressures(const Mixture& mixture, double T) {
    return {antoine_pressure(mixture.mvc, T), antoine_pressure(mixture.lvc, T)};
}

// The least of sign * g over x in [0, 1] from its values on the scan (`scan[i]` = sign * g at
// i / kScanSteps): each step at least as low as both neighbours and lower than one of them is
// refined by golden section between those neighbours; `sign` +1 finds the minimum of g, -1 the
// maximum.
template <class G>
double refined_extremum(const G& g, double sign, const std::array<double, kScanSteps + 1>& scan) {
    auto f = [&](double x) { return sign * g(x); };
    double best = *std::min_element(scan.begin(), scan.end());
    for (int i = 0; i <= kScanSteps; ++i) {
        const double left = i > 0 ? scan[i - 1] : scan[i];
        const double right = i < kScanSteps ? scan[i + 1] : scan[i];
        if (scan[i] > left || scan[i] > right || (scan[i] == left && scan[i] == right)) {
            continue;
        }
        // An end of the range that rises into the range within the refinement's own tolerance is
        // the extremum: golden section could only close in on the end itself.
        const bool end = i == 0 || i == kScanSteps;
        if (end && f(i == 0 ? kFractionTolerance : 1 - kFractionTolerance) >= scan[i]) {
            continue;
        }
        const double a = std::max(0, i - 1) / static_cast<double>(kScanSteps);
        const double b = std::min(kScanSteps, i + 1) / static_cast<double>(kScanSteps);
        best = std::min(best, f(golden_minimum(f, a, b, kFractionTolerance)));
    }
    return sign * best;
}

struct RangeLimits {
    double lower;
    double upper;
};

// Both limits of the whole composition range from one scan: the largest bubble pressure at the
// lowest liquid temperature and the smallest at the critical bound. The activity coefficients
// of each x serve both unless the model's γ depend on T. Computed afresh for each check: a
// coarse scan and a refinement of its extrema cost a few µs natively (brevant-bench's
// BM_Diagram), too little to justify remembering results.
RangeLimits whole_range_limits(const Mixture& mixture, double T_low, double T_crit) {
    const Pair at_low = vapour_pressures(mixture, T_low);
    const Pair at_crit = vapour_pressures(mixture, T_crit);
    auto at = [&mixture](double T, const Pair& pressures) {
        return [&mixture, T, pressures](double x) {
            return bubble_pressure_of(mixture, x, T, pressures);
        };
    };
    std::array<double, kScanSteps + 1> low{};
    std::array<double, kScanSteps + 1> high{};
    const bool varying = gammas_vary_with_T(mixture.model);
    for (int i = 0; i <= kScanSteps; ++i) {
        const double x = static_cast<double>(i) / kScanSteps;
        const auto [gamma1, gamma2] = gammas(mixture.model, x, T_low);
        low[i] = -(x * gamma1 * at_low.first + (1 - x) * gamma2 * at_low.second);
        high[i] = varying ? bubble_pressure_of(mixture, x, T_crit, at_crit)
                          : x * gamma1 * at_crit.first + (1 - x) * gamma2 * at_crit.second;
    }
    return {refined_extremum(at(T_low, at_low), -1, low),
            refined_extremum(at(T_crit, at_crit), 1, high)};
}

// Dew pressure of vapour y at T: the bubble pressure of the liquid whose vapour is y. That
// vapour rises monotonically with x (a stable liquid), so bisection finds the liquid.
double dew_pressure(const Mixture& mixture, double y, double T) {
    if (y <= 0) {
        return bubble_pressure(mixture, 0, T);
    }
    if (y >= 1) {
        return bubble_pressure(mixture, 1, T);
    }
    auto excess = [&](double x) { return vapour_over_liquid(mixture, x, T) - y; };
    const double x = bisect(excess, 0, 1, true, kFractionTolerance);
    return bubble_pressure(mixture, x, T);
}

// The lower limit of one liquid or vapour (the whole range has whole_range_limits).
double lower_limit(const Mixture& mixture, Scope scope, double fraction, const LowerBound& low) {
    switch (scope) {
    case Scope::WholeRange:
        break;
    case Scope::Liquid:
        return bubble_pressure(mixture, fraction, low.celsius);
    case Scope::Vapour: {
        // A correlation's range ends at a finite vapour pressure, as a melting point does.
        if (low.melting || low.correlation) {
            return dew_pressure(mixture, fraction, low.celsius);
        }
        // A vapour holding any of the pole's component condenses at pressures down to 0 as the
        // temperature approaches the pole; a pure vapour of the other component does not.
        const double pure_other = low.component == mixture.mvc.name ? 0.0 : 1.0;
        return fraction == pure_other ? bubble_pressure(mixture, pure_other, low.celsius) : 0;
    }
    }
    return 0;
}

// The upper limit of one liquid or vapour.
double upper_limit(const Mixture& mixture, Scope scope, double fraction, double T_crit) {
    switch (scope) {
    case Scope::WholeRange:
        break;
    case Scope::Liquid:
        return bubble_pressure(mixture, fraction, T_crit);
    case Scope::Vapour:
        return dew_pressure(mixture, fraction, T_crit);
    }
    return 0;
}

// The bubble temperature of liquid x at a usable P: the bubble pressure rises with T from below
// P at the lowest liquid temperature to at least P at the critical bound.
double bubble_temperature_at(const Mixture& mixture, double x, double P,
                             const PressureCheck& check) {
    const auto excess = [&](double T) { return bubble_pressure(mixture, x, T) - P; };
    return bisect(excess, check.lowest.celsius, check.critical.celsius, true,
                  kTemperatureTolerance);
}

// Where a pure component boils at P. A pressure outside its vapour-pressure correlation's range
// has no boiling point (NaN), and a scan at NaN would report every liquid as split: the end of
// the liquid's temperatures on that side stands in for it.
double boiling_within(const Component& component, double P, const PressureCheck& check) {
    const double T = antoine_temperature(component, P);
    if (std::isnan(T)) {
        return P <= antoine_pressure(component, check.lowest.celsius) ? check.lowest.celsius
                                                                        : check.critical.celsius;
    }
    return T;
}

std::optional<LiquidSplit> liquid_split_at(const Mixture& mixture, double P,
                                           const PressureCheck& check) {
    const std::optional<LiquidSplit> split =
        liquid_split_between(mixture.model, boiling_within(mixture.mvc, P, check),
                             boiling_within(mixture.lvc, P, check));
    if (!split) {
        return split;
    }
    const double T = bubble_temperature_at(mixture, 0.5 * (split->x_low + split->x_high), P, check);
    const std::optional<LiquidSplit> there = liquid_split(mixture.model, T);
    return there ? there : split;
}

} // namespace

double bubble_pressure(const Mixture& mixture, double x, double T) {
    return bubble_pressure_of(mixture, x, T, vapour_pressures(mixture, T));
}

double vapour_over_liquid(const Mixture& mixture, double x, double T) {
    const double P1 = antoine_pressure(mixture.mvc, T);
    return x * gammas(mixture.model, x, T).first * P1 / bubble_pressure(mixture, x, T);
}

CriticalBound lower_critical_temperature(const Mixture& mixture) {
    const double Tc1 = mixture.mvc.Tc;
    const double Tc2 = mixture.lvc.Tc;
    return Tc1 <= Tc2 ? CriticalBound{mixture.mvc.name, Tc1 - kKelvinOffset}
                      : CriticalBound{mixture.lvc.name, Tc2 - kKelvinOffset};
}

PoleBound higher_antoine_pole(const Mixture& mixture) {
    const double pole1 = -mixture.mvc.Pvap[2];
    const double pole2 = -mixture.lvc.Pvap[2];
    return pole1 >= pole2 ? PoleBound{mixture.mvc.name, pole1, mixture.mvc.correlation.has_value()}
                          : PoleBound{mixture.lvc.name, pole2, mixture.lvc.correlation.has_value()};
}

LowerBound lowest_liquid_temperature(const Mixture& mixture) {
    const PoleBound pole = higher_antoine_pole(mixture);
    const std::optional<double> Tm1 = mixture.mvc.Tm;
    const std::optional<double> Tm2 = mixture.lvc.Tm;
    if (!Tm1 || !Tm2) {
        return {pole.component, pole.celsius, false, pole.correlation};
    }
    const LowerBound melting = *Tm1 <= *Tm2 ? LowerBound{mixture.mvc.name, *Tm1, true}
                                            : LowerBound{mixture.lvc.name, *Tm2, true};
    return melting.celsius > pole.celsius
               ? melting
               : LowerBound{pole.component, pole.celsius, false, pole.correlation};
}

bool above_lower_bound(const LowerBound& bound, double T) {
    return bound.melting ? T >= bound.celsius : T > bound.celsius;
}

std::optional<LowerBound> highest_melting_point(const Mixture& mixture) {
    std::optional<LowerBound> highest;
    for (const Component* component : {&mixture.mvc, &mixture.lvc}) {
        if (component->Tm && (!highest || *component->Tm > highest->celsius)) {
            highest = LowerBound{component->name, *component->Tm, true};
        }
    }
    return highest;
}

PressureCheck check_pressure(const Mixture& mixture, double P, Scope scope, double fraction) {
    PressureCheck check{Verdict::Usable,
                        scope,
                        0,
                        0,
                        lower_critical_temperature(mixture),
                        lowest_liquid_temperature(mixture),
                        std::nullopt};
    if (scope == Scope::WholeRange) {
        const RangeLimits limits =
            whole_range_limits(mixture, check.lowest.celsius, check.critical.celsius);
        check.lower = limits.lower;
        check.upper = limits.upper;
    } else {
        check.lower = lower_limit(mixture, scope, fraction, check.lowest);
        check.upper = upper_limit(mixture, scope, fraction, check.critical.celsius);
    }
    if (!(P > 0)) {
        check.verdict = Verdict::NotPositive;
    } else if (P <= check.lower) {
        check.verdict =
            check.lowest.melting ? Verdict::BelowMeltingPoint : Verdict::BelowAntoineReach;
    } else if (P > check.upper) {
        check.verdict = Verdict::AboveCritical;
    } else if ((check.split = liquid_split_at(mixture, P, check)) &&
               (scope != Scope::Liquid ||
                (fraction >= check.split->x_low && fraction <= check.split->x_high))) {
        check.verdict = Verdict::LiquidSplits;
    }
    return check;
}

PressureCheck check_pressure(const std::string& Binary_Sys, double P, Scope scope,
                             double fraction) {
    return check_pressure(resolve_system(Binary_Sys), P, scope, fraction);
}

} // namespace thermo
