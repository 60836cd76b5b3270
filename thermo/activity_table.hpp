// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "isothermal.hpp"
#include "result_tables.hpp"

namespace thermo {

// The activity coefficients of a mixture's model at T °C on the diagram grid (diagram_grid(N)):
// "x (MVC)", "gamma1 (MVC)", "gamma2 (LVC)", "ln gamma1", "ln gamma2", "GE/RT", with
//   G^E/RT = x1 ln γ1 + x2 ln γ2,
// x to 3 decimals and the rest to 4, rows labelled 1 to N; and the two values at infinite
// dilution, γ1∞ (x1 = 0) and γ2∞ (x1 = 1), unrounded. Not usable where compute_isothermal is not
// (outside the liquid's temperatures, or a liquid that splits at T): `check` says why.
struct ActivityResult {
    ResultTable table;
    double gamma1_infinite = 0;
    double gamma2_infinite = 0;
    IsothermalResult check;
};

ActivityResult compute_activity(const Mixture& mixture, double T, int N);

} // namespace thermo
