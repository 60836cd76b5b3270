// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <type_traits>

namespace thermo {

// Outcome of one hybrid Powell solve of a single equation.
struct RootResult {
    double root;     // the solver's final iterate, as returned
    int info;        // MINPACK's status: 1 means the relative step fell below xtol
    int nfev;        // residual evaluations, including those of the difference Jacobian
    double residual; // the residual at `root`
};

// A non-owning reference to a residual u -> f(u). Cheaper than std::function in the solver's
// inner loop, where it is called a few thousand times per diagram.
class Residual {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Residual>)
        Residual(const F& f) // NOLINT: implicit on purpose, callers pass lambdas
        : object_(&f),
          call_([](const void* object, double u) { return (*static_cast<const F*>(object))(u); }) {}

    double operator()(double u) const { return call_(object_, u); }

private:
    const void* object_;
    double (*call_)(const void*, double);
};

// Solves residual(u) = 0 from `start` with MINPACK's hybrd, using the settings of its easy
// driver hybrd1: xtol = sqrt(machine eps), maxfev = 400, forward differences, unit scaling.
RootResult solve_hybrd(const Residual& residual, double start);

} // namespace thermo
