// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "wilson_model.hpp"

#include <cmath>

namespace thermo {

namespace {

constexpr ModelParameter kParameters[] = {{"Lambda12", "Λ12"}, {"Lambda21", "Λ21"}};

Pair wilson(const ModelParameters& p, double x1, double) {
    return wilson_gammas(p[0], p[1], x1);
}

std::string wilson_problem(const ModelParameters& p) {
    for (int i = 0; i < 2; ++i) {
        if (!(p[i] > 0)) {
            return std::string(kParameters[i].symbol) + " must be positive";
        }
    }
    return {};
}

} // namespace

// The built-in systems' tables were computed with exactly these operations in this order; a
// rearranged formula would move their last digits.
Pair wilson_gammas(double L12, double L21, double x1) {
    const double x = x1;
    const double S = L12 / (x + (1 - x) * L12) - L21 / ((1 - x) + x * L21);
    const double gamma1 = std::exp(-std::log(x + (1 - x) * L12) + (1 - x) * S);
    const double gamma2 = std::exp(-std::log((1 - x) + x * L21) - x * S);
    return {gamma1, gamma2};
}

constinit const ModelDescriptor kWilsonModel{ModelKind::Wilson, "wilson",        kParameters,
                                             &wilson,           &wilson_problem, &swapped_pair};

} // namespace thermo
