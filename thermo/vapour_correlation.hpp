// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

namespace thermo {

// A vapour-pressure correlation in SI units (T in K, P in Pa), valid from Tmin to Tmax:
//   equation 101 (DIPPR 101):  ln P = A + B/T + C ln T + D T^E
//   equation 10  (Antoine):    ln P = A - B/(T + C)
struct VapourCorrelation {
    int equation = 101;
    double A = 0, B = 0, C = 0, D = 0, E = 0;
    double Tmin = 0, Tmax = 0;

    friend bool operator==(const VapourCorrelation&, const VapourCorrelation&) = default;
};

// P in Pa at T in K by the correlation's formula (no range check), and dP/dT in Pa/K.
double correlation_pressure(const VapourCorrelation& c, double T_kelvin);
double correlation_slope(const VapourCorrelation& c, double T_kelvin);
// The temperature in K at which the correlation gives P Pa, searched within Tmin..Tmax; NaN
// when P lies outside what the range reaches.
double correlation_temperature(const VapourCorrelation& c, double P_pascal);

} // namespace thermo
