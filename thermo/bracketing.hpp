// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <cmath>

namespace thermo {

// Bisection of a continuous f whose sign differs at lo and hi; `rising` says f(lo) < 0 < f(hi).
// Stops when the bracket is at most `tolerance` wide or cannot shrink any further in doubles,
// and returns its midpoint. Only the sign of f is used, so steep or huge values do no harm.
template <class F> double bisect(const F& f, double lo, double hi, bool rising, double tolerance) {
    while (hi - lo > tolerance) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) {
            break;
        }
        if ((f(mid) < 0) == rising) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

// Golden-section search for the minimum of f on [a, b], to within `tolerance` in the argument.
// f is assumed unimodal on the interval (a fine scan chooses it).
template <class F> double golden_minimum(const F& f, double a, double b, double tolerance) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double c = b - ratio * (b - a);
    double d = a + ratio * (b - a);
    double fc = f(c);
    double fd = f(d);
    while (b - a > tolerance) {
        if (fc <= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return fc <= fd ? c : d;
}

} // namespace thermo
