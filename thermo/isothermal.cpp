// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "isothermal.hpp"

#include "numbers.hpp"
#include "vle_tables.hpp"

#include <cmath>

namespace thermo {

bool is_liquid_temperature(const Mixture& mixture, double T) {
    return std::isfinite(T) && above_lower_bound(lowest_liquid_temperature(mixture), T) &&
           T <= round_scaled(lower_critical_temperature(mixture).celsius, 2);
}

IsothermalResult compute_isothermal(const std::string& Binary_Sys, double T, int N) {
    return compute_isothermal(resolve_system(Binary_Sys), T, N);
}

IsothermalResult compute_isothermal(const Mixture& mixture, double T, int N) {
    IsothermalResult result{{},
                            is_liquid_temperature(mixture, T),
                            lower_critical_temperature(mixture),
                            lowest_liquid_temperature(mixture),
                            std::nullopt};
    if (!result.usable) {
        return result;
    }
    if ((result.split = liquid_split(mixture.model, T))) {
        result.usable = false;
        return result;
    }
    for (double x : diagram_grid(N)) {
        const double P = bubble_pressure(mixture, x, T);
        const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
        result.points.push_back(
            {x, x * gamma1 * antoine_pressure(mixture.mvc, T) / P, P, gamma1, gamma2});
    }
    return result;
}

LimitMessage isothermal_refusal(const std::string& Binary_Sys, double T,
                                const IsothermalResult& result) {
    if (result.split) {
        return split_refusal("P-X-Y Diagram of " + Binary_Sys, *result.split);
    }
    return temperature_refusal(Binary_Sys, T, result.critical, result.lowest);
}

} // namespace thermo
