// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_deviations.hpp"

#include "liquid_stability.hpp"
#include "model_bubble.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thermo {

std::optional<LiquidSplit> data_liquid_split(const GammaFunction& gammas, const LabPoints& data) {
    // Empty data have no temperature to test.
    if (data.size() == 0) {
        return std::nullopt;
    }
    const auto [low, high] = std::minmax_element(data.T_celsius.begin(), data.T_celsius.end());
    // Only the two extreme temperatures are tested, the lowest first. When every T is the same,
    // one test is enough.
    if (std::optional<LiquidSplit> split = liquid_split(gammas, *low)) {
        return split;
    }
    return *high == *low ? std::nullopt : liquid_split(gammas, *high);
}

Deviations model_deviations(const GammaFunction& gammas, const LabPoints& data,
                            const Mixture& mixture) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    Deviations result;
    // The split test runs before any bubble point, so a model whose liquid splits gets this one
    // reason and no points.
    if (const std::optional<LiquidSplit> split = data_liquid_split(gammas, data)) {
        result.reason = liquid_split_text(*split) + " under this model";
        return result;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        const auto bubble =
            model_bubble_point(gammas, data.x[i], data.P, data.T_celsius[i], mixture);
        if (!bubble.trusted) {
            // One untrusted bubble point discards every point already computed, and stats keep
            // their zero defaults.
            result.points.clear();
            result.reason = "the bubble point of point " + std::to_string(i + 1) +
                            " cannot be trusted under this model";
            return result;
        }
        const double T = bubble.value.T;
        const double y = bubble.value.xy.y;
        result.points.push_back(
            {T, y, T - data.T_celsius[i], data.has_y(i) ? y - data.y[i] : kNaN});
    }
    result.stats = deviation_stats(result.points);
    result.ok = true;
    return result;
}

// Example with ΔT = 0.2 and −0.4: mean |ΔT| = 0.3, the bias mean ΔT = −0.1 and max |ΔT| = 0.4. An
// empty vector leaves every field 0, because both divisions are guarded.
DeviationStats deviation_stats(const std::vector<PointDeviation>& points) {
    DeviationStats s;
    double sum_abs_dT = 0;
    double sum_dT = 0;
    double sum_abs_dy = 0;
    for (const PointDeviation& p : points) {
        ++s.n;
        sum_abs_dT += std::abs(p.dT);
        sum_dT += p.dT;
        s.max_abs_dT = std::max(s.max_abs_dT, std::abs(p.dT));
        if (!std::isnan(p.dy)) {
            ++s.n_y;
            sum_abs_dy += std::abs(p.dy);
            s.max_abs_dy = std::max(s.max_abs_dy, std::abs(p.dy));
        }
    }
    if (s.n > 0) {
        s.mean_abs_dT = sum_abs_dT / s.n;
        s.mean_dT = sum_dT / s.n;
    }
    if (s.n_y > 0) {
        s.mean_abs_dy = sum_abs_dy / s.n_y;
    }
    return s;
}

} // namespace thermo
