// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "lab_points.hpp"
#include "liquid_stability.hpp"

#include <optional>
#include <string>
#include <vector>

namespace thermo {

// How a model's bubble point at each measured x compares with the measurement, at the data's
// pressure P: T_calc, y_calc from model_bubble_point started at T_exp, and
//     ΔT = T_calc − T_exp (K),   Δy = y_calc − y_exp (NaN for a point without a measured y).
struct PointDeviation {
    double T_calc;
    double y_calc;
    double dT;
    double dy;
};

// Over the n points: mean |ΔT|, max |ΔT| and the bias mean ΔT; over the n_y points with a
// measured y: mean |Δy| and max |Δy| (0 when n_y = 0).
struct DeviationStats {
    int n = 0;
    int n_y = 0;
    double mean_abs_dT = 0;
    double max_abs_dT = 0;
    double mean_dT = 0;
    double mean_abs_dy = 0;
    double max_abs_dy = 0;
};

// Not a result (ok false) when the model's liquid splits into two phases at the data's lowest or
// highest temperature (data_liquid_split), or when a bubble point cannot be trusted: `reason`
// says where (a point 1-based, in the data's order) and `points` is empty.
struct Deviations {
    std::vector<PointDeviation> points;
    DeviationStats stats;
    bool ok = false;
    std::string reason;
};

Deviations model_deviations(const GammaFunction& gammas, const LabPoints& data,
                            const Mixture& mixture);

// Where the liquid of these γ splits (liquid_stability.hpp) at the data's lowest or highest
// temperature, or none.
std::optional<LiquidSplit> data_liquid_split(const GammaFunction& gammas, const LabPoints& data);

// The statistics of given ΔT and Δy (NaN entries of dy are skipped).
DeviationStats deviation_stats(const std::vector<PointDeviation>& points);

} // namespace thermo
