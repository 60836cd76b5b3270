// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mixture.hpp"
#include "root_finder.hpp"

#include <string>

namespace thermo {

// Residuals of the modified Raoult law, P - (x g1 P1 + (1-x) g2 P2), in mmHg.
double DeltaP(double T, double x, double P, const std::string& Binary_Sys);
double DeltaP_TXY(double x, double T, double P, const std::string& Binary_Sys);

struct XYResult {
    double y;
    double gamma1;
    double gamma2;
};

struct TXYResult {
    double xeq;
    double yeq;
};

// The plain forms return the solver's final iterate as it comes, converged or not.
double BP(double x, double P, double To, const std::string& Binary_Sys);
XYResult EquilibriumXY(double x, double P, double To, const std::string& Binary_Sys);
TXYResult EquilibriumT_XY(double T, double P, double xo, const std::string& Binary_Sys);

// A value together with whether it may be shown to a user. A solve is trusted when MINPACK
// reports convergence (info 1) or leaves a residual within 1e-9 of P, the result is finite
// and a temperature lies above both Antoine poles. A pressure that is not a positive finite number
// is refused unsolved (info kNotSolved), since no bubble point exists there and the residual can
// look converged.
template <class Value> struct Checked {
    Value value;
    int info;
    int nfev;
    bool trusted;
};

inline constexpr int kNotSolved = -1;

Checked<double> BP_checked(double x, double P, double To, const std::string& Binary_Sys);
Checked<XYResult> EquilibriumXY_checked(double x, double P, double To,
                                        const std::string& Binary_Sys);
Checked<TXYResult> EquilibriumT_XY_checked(double T, double P, double xo,
                                           const std::string& Binary_Sys);

// The same for a mixture record: a built-in system resolved once (the hot loops look the key up
// only once) or the user's own mixture.
Checked<double> BP_checked(double x, double P, double To, const Mixture& mixture);
Checked<XYResult> EquilibriumXY_checked(double x, double P, double To, const Mixture& mixture);
Checked<TXYResult> EquilibriumT_XY_checked(double T, double P, double xo, const Mixture& mixture);

// EquilibriumXY's solve together with the temperature it found. BP solves the same residual
// from the same start, so T is bit for bit the bubble temperature BP returns for the same
// arguments, and a diagram needs one solve per composition. Trusted as EquilibriumXY_checked
// (which implies BP_checked's trust in T).
struct BubblePoint {
    double T;
    XYResult xy;
};
Checked<BubblePoint> bubble_point_checked(double x, double P, double To, const Mixture& mixture);

// Whether a bubble point solved at P may be shown, the one rule every bubble-point solve uses
// (bubble_point_checked here, model_bubble_point for any γ): MINPACK converged (info 1) or the
// residual is within 1e-9 P, T is finite and above both Antoine poles, y and the γ are finite.
bool bubble_point_trusted(const RootResult& solve, double P, const BubblePoint& point,
                          const Mixture& mixture);

// True for a pressure in mmHg that a solve may be attempted at.
bool is_usable_pressure(double P);

} // namespace thermo
