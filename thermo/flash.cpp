// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "flash.hpp"

#include "azeotropes.hpp"
#include "dew_point.hpp"

#include <cmath>
#include <optional>

namespace thermo {

namespace {

constexpr int kScanSteps = 400;
// How far the feed may lie outside a tie line at the ends of the two-phase range, where the
// bubble and dew solves and the tie line's own bisection each leave their last bits.
constexpr double kEndSlack = 1e-7;

// The liquid of the tie line at T through z, or nothing when no root of the scan spans z.
std::optional<double> tie_line_liquid(const Mixture& mixture, double P, double T, double z) {
    const auto excess = [&mixture, P, T](double x) { return bubble_pressure(mixture, x, T) - P; };
    std::optional<double> best;
    double lo = 0;
    double f_lo = excess(lo);
    for (int i = 1; i <= kScanSteps; ++i) {
        double hi = static_cast<double>(i) / kScanSteps;
        const double f_hi = excess(hi);
        if (f_lo == 0 || (f_lo < 0) != (f_hi < 0)) {
            double a = lo;
            double b = hi;
            const bool rising = f_lo < 0;
            // Bisection to adjacent doubles: the midpoint stops moving.
            for (int k = 0; k < 200; ++k) {
                const double m = 0.5 * (a + b);
                if (m <= a || m >= b) {
                    break;
                }
                ((excess(m) < 0) == rising ? a : b) = m;
            }
            const double x = f_lo == 0 ? lo : 0.5 * (a + b);
            const double y = vapour_over_liquid(mixture, x, T);
            const bool spans = std::fmin(x, y) - kEndSlack <= z && z <= std::fmax(x, y) + kEndSlack;
            if (spans && (!best || std::abs(x - z) < std::abs(*best - z))) {
                best = x;
            }
        }
        lo = hi;
        f_lo = f_hi;
    }
    return best;
}

} // namespace

FeedBoilingRange feed_boiling_range(const Mixture& mixture, double P, double z) {
    FeedBoilingRange range{0, 0, false, check_pressure(mixture, P, Scope::WholeRange)};
    if (range.check.verdict != Verdict::Usable) {
        return range;
    }
    range.T_bubble = bubble_temperature_bisected(mixture, z, P);
    const DewResult dew = dew_point(mixture, P, z);
    range.T_dew = dew.T;
    range.trusted = dew.trusted && std::isfinite(range.T_bubble) && range.T_bubble <= dew.T;
    return range;
}

FlashResult flash(const Mixture& mixture, double P, double T, double z) {
    FlashResult result;
    const FeedBoilingRange range = feed_boiling_range(mixture, P, z);
    result.check = range.check;
    result.T_bubble = range.T_bubble;
    result.T_dew = range.T_dew;
    if (!range.trusted || !std::isfinite(T) || !(z >= 0 && z <= 1)) {
        return result;
    }
    if (T < range.T_bubble) {
        result.phase = FlashPhase::Liquid;
        result.x = z;
        return result;
    }
    if (T > range.T_dew) {
        result.phase = FlashPhase::Vapour;
        result.y = z;
        result.vapour_fraction = 1;
        return result;
    }
    const std::optional<double> x = tie_line_liquid(mixture, P, T, z);
    if (!x) {
        return result;
    }
    result.x = *x;
    result.y = vapour_over_liquid(mixture, *x, T);
    const double span = result.y - result.x;
    // A feed at its bubble or dew point whose tie line has shrunk to nothing (an azeotrope).
    result.vapour_fraction = span == 0 ? 0 : (z - result.x) / span;
    if (!std::isfinite(result.y) || result.vapour_fraction < -1e-6 ||
        result.vapour_fraction > 1 + 1e-6) {
        return result;
    }
    result.vapour_fraction = std::fmin(1.0, std::fmax(0.0, result.vapour_fraction));
    result.phase = FlashPhase::TwoPhase;
    return result;
}

} // namespace thermo
