// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "raoult_curves.hpp"

#include "ideal_mixture.hpp"
#include "isothermal.hpp"
#include "vle_tables.hpp"

namespace thermo {

// Runs the ordinary diagram solve on the ideal copy of the mixture that ideal_of gives, at
// kRaoultPoints points, so the dashed curve comes from the same solver as the real diagram.
RaoultCurves raoult_xy(const Mixture& mixture, double P_mmHg) {
    const DiagramResult ideal = compute_diagram(ideal_of(mixture), P_mmHg, kRaoultPoints);
    RaoultCurves curves;
    // An untrusted solve leaves x and y empty instead of giving a partial curve.
    if (!ideal.trusted) {
        return curves;
    }
    for (const DiagramPoint& point : ideal.points) {
        curves.x.push_back(point.x);
        curves.y.push_back(point.y);
    }
    return curves;
}

RaoultCurves raoult_pxy(const Mixture& mixture, double T_celsius, double mmHg_per_unit) {
    const IsothermalResult ideal = compute_isothermal(ideal_of(mixture), T_celsius, kRaoultPoints);
    RaoultCurves curves;
    if (!ideal.usable) {
        return curves;
    }
    for (const IsothermalPoint& point : ideal.points) {
        curves.x.push_back(point.x);
        curves.y.push_back(point.y);
        // point.P is divided by mmHg_per_unit to give the unit asked for: with 760 mmHg per unit,
        // 380 mmHg becomes 0.5.
        curves.P.push_back(point.P / mmHg_per_unit);
    }
    return curves;
}

} // namespace thermo
