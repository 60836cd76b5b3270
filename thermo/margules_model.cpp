// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "margules_model.hpp"

#include <cmath>

namespace thermo {

namespace {

constexpr ModelParameter kParameters[] = {{"A12", "A12"}, {"A21", "A21"}};

Pair margules(const ModelParameters& p, double x1, double) {
    return margules_gammas(p[0], p[1], x1);
}

// Any finite constants describe some liquid; finiteness is checked for every model.
std::string no_problem(const ModelParameters&) {
    return {};
}

} // namespace

Pair margules_gammas(double A12, double A21, double x1) {
    const double x2 = 1 - x1;
    const double ln_gamma1 = x2 * x2 * (A12 + 2 * (A21 - A12) * x1);
    const double ln_gamma2 = x1 * x1 * (A21 + 2 * (A12 - A21) * x2);
    return {std::exp(ln_gamma1), std::exp(ln_gamma2)};
}

constinit const ModelDescriptor kMargulesModel{ModelKind::Margules, "margules",  kParameters,
                                               &margules,           &no_problem, &swapped_pair};

} // namespace thermo
