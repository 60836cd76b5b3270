// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "van_laar_model.hpp"

#include <cmath>

namespace thermo {

namespace {

// Indexed in the order the two functions below read them: p[0] is A12 and p[1] is A21.
constexpr ModelParameter kParameters[] = {{"A12", "A12"}, {"A21", "A21"}};

// The unnamed third argument is ignored, since A12 and A21 are constants of the model.
Pair van_laar(const ModelParameters& p, double x1, double) {
    return van_laar_gammas(p[0], p[1], x1);
}

// An empty string means the pair is accepted. The zero test comes first, so the sign test below
// only sees non-zero values.
std::string van_laar_problem(const ModelParameters& p) {
    if (p[0] == 0 || p[1] == 0) {
        return "A12 and A21 must be non-zero";
    }
    if ((p[0] > 0) != (p[1] > 0)) {
        return "A12 and A21 must have the same sign";
    }
    return {};
}

} // namespace

// Worked example: A12 = 1, A21 = 2, x1 = 0.5 gives sum = 1.5, share2 = 0.667 and share1 = 0.333,
// so ln γ1 = 0.444 and ln γ2 = 0.222. At x1 = 0, share2 = 1 and ln γ1 = A12.
Pair van_laar_gammas(double A12, double A21, double x1) {
    const double x2 = 1 - x1;
    const double sum = A12 * x1 + A21 * x2;
    const double share2 = A21 * x2 / sum;
    const double share1 = A12 * x1 / sum;
    return {std::exp(A12 * share2 * share2), std::exp(A21 * share1 * share1)};
}

// constinit makes the descriptor constant-initialised, so it holds its value before any dynamic
// initialiser reads it.
constinit const ModelDescriptor kVanLaarModel{ModelKind::VanLaar, "vanlaar",         kParameters,
                                              &van_laar,          &van_laar_problem, &swapped_pair};

} // namespace thermo
