// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "nrtl_model.hpp"

#include <cmath>

namespace thermo {

namespace {

// Keys for files and symbols for people, in the order p[0], p[1], p[2] in which nrtl reads them.
constexpr ModelParameter kParameters[] = {{"tau12", "τ12"}, {"tau21", "τ21"}, {"alpha", "α"}};

// The temperature argument is ignored because the parameters are constant.
Pair nrtl(const ModelParameters& p, double x1, double) {
    return nrtl_gammas(p[0], p[1], p[2], x1);
}

std::string nrtl_problem(const ModelParameters& p) {
    // Only α is checked, and any τ passes; an empty string means the parameters are usable.
    return p[2] > 0 ? std::string() : std::string(kParameters[2].symbol) + " must be positive";
}

} // namespace

Pair nrtl_gammas(double tau12, double tau21, double alpha, double x1) {
    const double x2 = 1 - x1;
    const double G12 = std::exp(-alpha * tau12);
    const double G21 = std::exp(-alpha * tau21);
    const double d1 = x1 + x2 * G21; // around component 1: its neighbours weighted by G21
    const double d2 = x2 + x1 * G12;
    const double ln_gamma1 = x2 * x2 * (tau21 * (G21 / d1) * (G21 / d1) + tau12 * G12 / (d2 * d2));
    const double ln_gamma2 = x1 * x1 * (tau12 * (G12 / d2) * (G12 / d2) + tau21 * G21 / (d1 * d1));
    // Each ln γ carries the other fraction squared, so γ1 is 1 for pure component 1 (x2 = 0), and
    // likewise γ2.
    return {std::exp(ln_gamma1), std::exp(ln_gamma2)};
}

// model_text and model_values reach the names and parameter order through this descriptor.
constinit const ModelDescriptor kNrtlModel{ModelKind::Nrtl, "nrtl",        kParameters,
                                           &nrtl,           &nrtl_problem, &swapped_pair};

} // namespace thermo
