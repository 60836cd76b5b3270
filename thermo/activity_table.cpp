// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "activity_table.hpp"

#include "numbers.hpp"

#include <cmath>

namespace thermo {

// Builds the activity-coefficient table of a mixture at temperature T. compute_isothermal runs
// first as a usability check, and an unusable mixture returns with an empty table. Otherwise each
// x on diagram_grid(N) adds a row of x, γ1, γ2, ln γ1, ln γ2 and GE/RT = x ln γ1 + (1 − x) ln γ2,
// all rounded.
ActivityResult compute_activity(const Mixture& mixture, double T, int N) {
    ActivityResult result;
    result.check = compute_isothermal(mixture, T, N);
    // The diagram's points are dropped so the result carries only the verdict, not the isothermal
    // curve.
    result.check.points.clear(); // only its verdict is needed
    if (!result.check.usable) {
        return result;
    }
    const std::string MVC = mixture.mvc.name;
    const std::string LVC = mixture.lvc.name;
    result.table.headers = {"x (" + MVC + ")",
                            "gamma1 (" + MVC + ")",
                            "gamma2 (" + LVC + ")",
                            "ln gamma1",
                            "ln gamma2",
                            "GE/RT"};
    int label = 0;
    for (const double x : diagram_grid(N)) {
        const auto [gamma1, gamma2] = gammas(mixture.model, x, T);
        const double ln1 = std::log(gamma1);
        const double ln2 = std::log(gamma2);
        // For example, x = 0.5, ln γ1 = 0.2 and ln γ2 = 0.4 give GE/RT = 0.3.
        const double excess = x * ln1 + (1 - x) * ln2;
        // + 0.0 turns a rounded -0 into 0, which people read.
        result.table.row_labels.push_back(std::to_string(++label));
        result.table.rows.push_back({round_scaled(x, 3), round_scaled(gamma1, 4),
                                     round_scaled(gamma2, 4), round_scaled(ln1, 4) + 0.0,
                                     round_scaled(ln2, 4) + 0.0, round_scaled(excess, 4) + 0.0});
    }
    // γ1 at x = 0 and γ2 at x = 1 are the infinite-dilution values of the MVC and the LVC.
    result.gamma1_infinite = gammas(mixture.model, 0, T).first;
    result.gamma2_infinite = gammas(mixture.model, 1, T).second;
    return result;
}

} // namespace thermo
