// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "vapour_correlation.hpp"

#include "bracketing.hpp"

#include <cmath>
#include <limits>

namespace thermo {

// Only equation 10 takes the Antoine form; every other value, not only 101, falls through to the
// DIPPR 101 formula.
double correlation_pressure(const VapourCorrelation& c, double T) {
    if (c.equation == 10) {
        return std::exp(c.A - c.B / (T + c.C));
    }
    return std::exp(c.A + c.B / T + c.C * std::log(T) + c.D * std::pow(T, c.E));
}

// dP/dT = P · d(ln P)/dT. For Antoine, d(-B/(T+C))/dT = B/(T+C)². For DIPPR 101, it is the
// derivative of each term of ln P.
double correlation_slope(const VapourCorrelation& c, double T) {
    if (c.equation == 10) {
        return correlation_pressure(c, T) * c.B / ((T + c.C) * (T + c.C));
    }
    return correlation_pressure(c, T) *
           (-c.B / (T * T) + c.C / T + c.D * c.E * std::pow(T, c.E - 1));
}

// The negated comparisons also reject a NaN P. After this check P lies between P(Tmin) and
// P(Tmax), so the ln P residual bisected below has opposite signs, or zero, at the two ends.
double correlation_temperature(const VapourCorrelation& c, double P) {
    if (!(P > 0) || !(correlation_pressure(c, c.Tmin) <= P) ||
        !(P <= correlation_pressure(c, c.Tmax))) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double lnP = std::log(P);
    const auto excess = [&](double T) { return std::log(correlation_pressure(c, T)) - lnP; };
    return bisect(excess, c.Tmin, c.Tmax, true, 0);
}

} // namespace thermo
