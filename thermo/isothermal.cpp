// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "isothermal.hpp"

#include "numbers.hpp"
#include "vle_tables.hpp"

#include <cmath>

namespace thermo {

bool is_liquid_temperature(const SystemRecords& records, double T) {
    return std::isfinite(T) && T > higher_antoine_pole(records).celsius &&
           T <= round_scaled(lower_critical_temperature(records).celsius, 2);
}

IsothermalResult compute_isothermal(const std::string& Binary_Sys, double T, int N) {
    const SystemRecords records = resolve_system(Binary_Sys);
    IsothermalResult result{{},
                            is_liquid_temperature(records, T),
                            lower_critical_temperature(records),
                            higher_antoine_pole(records)};
    if (!result.usable) {
        return result;
    }
    for (double x : diagram_grid(N)) {
        const double P = bubble_pressure(records, x, T);
        const auto [gamma1, gamma2] = wilson_gammas(records.sys, x);
        result.points.push_back(
            {x, x * gamma1 * antoine_pressure(records.mvc, T) / P, P, gamma1, gamma2});
    }
    return result;
}

} // namespace thermo
