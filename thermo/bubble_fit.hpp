// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "lab_points.hpp"

#include <functional>
#include <string>
#include <vector>

namespace thermo {

// An activity model with parameters θ, in the coordinates the fit moves in (ln Λ for Wilson, so
// that Λ stays positive), with the box it may move in and the starts it is tried from.
struct ParametricGammas {
    int n = 0; // at most kMaxFitParameters
    std::function<Pair(const double* theta, double x1, double T_celsius)> gammas;
    bool gammas_vary_with_T = true; // false lets each bubble solve work the γ out once
    // Where the parameters may be used at all (van Laar's A of one sign); none: everywhere.
    std::function<bool(const double* theta)> admissible;
    std::vector<double> lower; // box sides in fit coordinates
    std::vector<double> upper;
    std::vector<std::vector<double>> starts; // candidates; the best few by S are refined
};

inline constexpr int kMaxFitParameters = 8;

// Scales of the residuals: a bubble temperature off by 0.1 K weighs as much as a vapour
// fraction off by 0.005.
inline constexpr double kFitTemperatureScale = 0.1;
inline constexpr double kFitVapourScale = 0.005;

// Least squares over the bubble points of the data at its pressure P:
//     r_T,i = (T_calc,i − T_exp,i) / 0.1 K                       every point
//     r_y,i = (y_calc,i − y_exp,i) / 0.005                       points with a measured y,
//                                                                 when `with_vapour`
//     S = Σ r²,   T_calc and y_calc from model_bubble_point at x_i, started at T_exp,i.
// lmder with the Jacobian of the implicit function: dT/dθ = −(∂F/∂θ)/(∂F/∂T), the γ's partial
// derivatives by central differences (no solve needed). Every start is scored by S, the best
// three are refined, the lowest S wins. Standard errors from covar1 at the optimum, scaled by
// S/(m − n). Not a result (ok false, `reason` says why) when: fewer points than n + 1, no start
// gives trusted bubble points everywhere, the winning run did not converge (lmder info not 1-4),
// it ends within 1e-4 of the box's width from a side, a bubble point at the optimum is not
// trusted, or the data do not determine the parameters there (no standard errors: the
// Jacobian is singular or nearly so, see least_squares.hpp).
struct BubbleFit {
    std::vector<double> theta;           // fit coordinates; empty, like S, when not ok
    std::vector<double> standard_errors; // of θ; empty, like θ, when not ok
    double S = 0;
    int m = 0;           // residuals
    int info = 0;        // lmder's, of the winning run
    int evaluations = 0; // residual vectors evaluated over all starts
    bool ok = false;
    std::string reason;
};

BubbleFit fit_bubble_points(const ParametricGammas& model, const LabPoints& data,
                            const Mixture& mixture, bool with_vapour);

// r(θ) as above into `residuals` (size m), and the bubble temperatures into `T_calc` when
// given (size n); the index of the first point whose bubble point cannot be trusted, or −1 when
// all can.
int bubble_residuals(const ParametricGammas& model, const double* theta, const LabPoints& data,
                     const Mixture& mixture, bool with_vapour, double* residuals,
                     double* T_calc = nullptr);

} // namespace thermo
