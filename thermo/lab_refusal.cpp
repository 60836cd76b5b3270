// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_refusal.hpp"

#include "equilibrium.hpp"
#include "numbers.hpp"
#include "pressure_limits.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace thermo {

namespace {

constexpr int kRangeCompositions = 51;

struct Range {
    double low;
    double high;
};

std::string celsius(double T) {
    return message_number(T) + " °C";
}

std::string range_text(const Range& range) {
    return fixed_text(range.low, 1) + "–" + fixed_text(range.high, 1) + " °C";
}

int row_of(const std::vector<int>& rows, std::size_t i) {
    return i < rows.size() ? rows[i] : static_cast<int>(i) + 1;
}

LabRefusal row_refusal(const std::vector<int>& rows, std::size_t i, const std::string& what) {
    const int row = row_of(rows, i);
    return {"row " + std::to_string(row) + ": " + what + ".", row};
}

// The first point at a temperature no liquid of the pair has.
LabRefusal impossible_temperature(const LabPoints& data, const Mixture& mixture,
                                  const std::vector<int>& rows) {
    const LowerBound lowest = lowest_liquid_temperature(mixture);
    const CriticalBound critical = lower_critical_temperature(mixture);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double T = data.T_celsius[i];
        if (!above_lower_bound(lowest, T)) {
            return row_refusal(rows, i,
                               "the temperature " + celsius(T) + " lies below the " +
                                   (lowest.melting ? "melting point" : "Antoine pole") + " of " +
                                   lowest.component + " (" + celsius(lowest.celsius) +
                                   "), where no liquid of " + mixture.name + " exists");
        }
        if (T > critical.celsius) {
            return row_refusal(rows, i,
                               "the temperature " + celsius(T) +
                                   " lies above the critical temperature of " + critical.component +
                                   " (" + celsius(critical.celsius) + "), where no liquid of " +
                                   mixture.name + " exists");
        }
    }
    return {};
}

// The bubble temperatures of the mixture's own model at P, over the composition range.
std::optional<Range> model_bubble_range(const Mixture& mixture, double P) {
    const double T_mvc = antoine_temperature(mixture.mvc, P);
    const double T_lvc = antoine_temperature(mixture.lvc, P);
    std::optional<Range> range;
    for (int k = 0; k < kRangeCompositions; ++k) {
        const double x = static_cast<double>(k) / (kRangeCompositions - 1);
        const double start = std::isfinite(T_mvc + T_lvc)
                                 ? x * T_mvc + (1 - x) * T_lvc
                                 : x * mixture.mvc.Tb + (1 - x) * mixture.lvc.Tb;
        const auto bubble = bubble_point_checked(x, P, start, mixture);
        if (bubble.trusted) {
            const double T = bubble.value.T;
            range = range ? Range{std::min(range->low, T), std::max(range->high, T)} : Range{T, T};
        }
    }
    return range;
}

bool outside(const Range& model, double T) {
    return T < model.low - kLabRangeMargin || T > model.high + kLabRangeMargin;
}

LabRefusal foreign_temperatures(const LabPoints& data, const Mixture& mixture,
                                const std::vector<int>& rows, const std::string& condition) {
    const std::optional<Range> model = model_bubble_range(mixture, data.P);
    if (!model || data.size() == 0) {
        return {};
    }
    const auto [low, high] = std::minmax_element(data.T_celsius.begin(), data.T_celsius.end());
    const std::string boils =
        range_text(*model) + " that " + mixture.name + " boils at under " + condition;
    if (std::all_of(data.T_celsius.begin(), data.T_celsius.end(),
                    [&](double T) { return outside(*model, T); })) {
        return {"the measured temperatures, " + range_text({*low, *high}) + ", lie outside the " +
                    boils + ": is this the right system?",
                0};
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (outside(*model, data.T_celsius[i])) {
            return row_refusal(rows, i,
                               "the temperature " + celsius(data.T_celsius[i]) +
                                   " lies more than " + message_number(kLabRangeMargin) +
                                   " K outside the " + boils);
        }
    }
    return {};
}

} // namespace

LabRefusal lab_data_refusal(const LabPoints& data, const Mixture& mixture,
                            const std::vector<int>& rows, const std::string& condition) {
    LabRefusal refusal = impossible_temperature(data, mixture, rows);
    return refusal.sentence.empty() ? foreign_temperatures(data, mixture, rows, condition)
                                    : refusal;
}

} // namespace thermo
