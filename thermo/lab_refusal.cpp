// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_refusal.hpp"

#include "conversions.hpp"
#include "equilibrium.hpp"
#include "numbers.hpp"
#include "pressure_limits.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace thermo {

namespace {

// 51 compositions step x by 0.02 from 0 to 1.
constexpr int kRangeCompositions = 51;
constexpr double kKelvinOffset = 273.15;
// At most this many points are compared with the model at each pressure a student may have meant.
constexpr std::size_t kOffsetPoints = 200;

// Both bounds are in °C.
struct Range {
    double low;
    double high;
};

std::string celsius(double T) {
    return message_number(T) + " °C";
}

// A temperature as the data gave it: "95.03 K (-178.12 °C)" from a K column.
std::string entered_temperature(const LabPoints& data, double T) {
    // T is always held in °C; the kelvin value is rebuilt only for display.
    return data.T_entered_in_kelvin ? message_number(T + kKelvinOffset) + " K (" + celsius(T) + ")"
                                    : celsius(T);
}

std::string range_text(const Range& range) {
    return fixed_text(range.low, 1) + "–" + fixed_text(range.high, 1) + " °C";
}

bool outside(const Range& model, double T) {
    // The model range is widened by kLabRangeMargin on both sides before a temperature counts as
    // outside.
    return T < model.low - kLabRangeMargin || T > model.high + kLabRangeMargin;
}

// The likely slip when the number typed, read in the other temperature unit, is a temperature
// the system boils at under this pressure.
std::string unit_slip(const LabPoints& data, double T, const std::optional<Range>& model) {
    // Example: 351 typed in a °C column is read as 351 − 273.15 = 77.85 °C. If that lies within
    // the widened range, the K question is asked. Without a model range there is no hint. The
    // leading colon appends the hint to the sentence.
    const double other = data.T_entered_in_kelvin ? T + kKelvinOffset : T - kKelvinOffset;
    if (!model || outside(*model, other)) {
        return "";
    }
    return data.T_entered_in_kelvin ? ": is this column in °C?" : ": is this column in K?";
}

int row_of(const std::vector<int>& rows, std::size_t i) {
    // Without a row mapping for this point, the 1-based position in the data is used.
    return i < rows.size() ? rows[i] : static_cast<int>(i) + 1;
}

LabRefusal row_refusal(const std::vector<int>& rows, std::size_t i, const std::string& what) {
    const int row = row_of(rows, i);
    // A full stop is added unless the text already ends as a question.
    return {"row " + std::to_string(row) + ": " + what + (what.ends_with('?') ? "" : "."), row};
}

// The first point at a temperature no liquid of the pair has.
LabRefusal impossible_temperature(const LabPoints& data, const Mixture& mixture,
                                  const std::vector<int>& rows, const std::optional<Range>& model) {
    const LowerBound lowest = lowest_liquid_temperature(mixture);
    const CriticalBound critical = lower_critical_temperature(mixture);
    // The first point that fails wins. Each point is tested against the lower bound before the
    // critical temperature. A refusal with an empty sentence means every point passed.
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double T = data.T_celsius[i];
        if (!above_lower_bound(lowest, T)) {
            return row_refusal(
                rows, i,
                "the temperature " + entered_temperature(data, T) + " lies below the " +
                    (lowest.melting ? "melting point" : "Antoine pole") + " of " +
                    lowest.component + " (" + celsius(lowest.celsius) + "), where no liquid of " +
                    mixture.name + " exists" + unit_slip(data, T, model));
        }
        // A temperature exactly at the critical temperature is accepted.
        if (T > critical.celsius) {
            return row_refusal(rows, i,
                               "the temperature " + entered_temperature(data, T) +
                                   " lies above the critical temperature of " + critical.component +
                                   " (" + celsius(critical.celsius) + "), where no liquid of " +
                                   mixture.name + " exists" + unit_slip(data, T, model));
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
        // The start is a linear blend of the pure components' Antoine temperatures at P. When
        // either is not finite, it falls back to their normal boiling points Tb.
        const double start = std::isfinite(T_mvc + T_lvc)
                                 ? x * T_mvc + (1 - x) * T_lvc
                                 : x * mixture.mvc.Tb + (1 - x) * mixture.lvc.Tb;
        const auto bubble = bubble_point_checked(x, P, start, mixture);
        // Untrusted compositions are skipped. When none is trusted the result is empty, which
        // turns off unit_slip and foreign_temperatures.
        if (bubble.trusted) {
            const double T = bubble.value.T;
            range = range ? Range{std::min(range->low, T), std::max(range->high, T)} : Range{T, T};
        }
    }
    return range;
}

LabRefusal foreign_temperatures(const LabPoints& data, const Mixture& mixture,
                                const std::vector<int>& rows, const std::string& condition,
                                const std::optional<Range>& model) {
    if (!model || data.size() == 0) {
        return {};
    }
    const auto [low, high] = std::minmax_element(data.T_celsius.begin(), data.T_celsius.end());
    const std::string boils =
        range_text(*model) + " that " + mixture.name + " boils at under " + condition;
    // When every temperature lies outside, one sentence questions the system and is tied to no row
    // (row 0). Otherwise the first row outside is reported.
    if (std::all_of(data.T_celsius.begin(), data.T_celsius.end(),
                    [&](double T) { return outside(*model, T); })) {
        return {"the measured temperatures, " + range_text({*low, *high}) + ", lie outside the " +
                    boils + ": is this the right system?",
                0};
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (outside(*model, data.T_celsius[i])) {
            return row_refusal(rows, i,
                               "the temperature " + entered_temperature(data, data.T_celsius[i]) +
                                   " lies more than " + message_number(kLabRangeMargin) +
                                   " K outside the " + boils +
                                   unit_slip(data, data.T_celsius[i], model));
        }
    }
    return {};
}

// The median of T_exp − T_bubble(x) at P over the points (every k-th of a long table), the
// bubble temperatures those of the mixture's own model; empty where a bubble point is untrusted.
std::optional<double> median_offset(const LabPoints& data, const Mixture& mixture, double P) {
    const double T_mvc = antoine_temperature(mixture.mvc, P);
    const double T_lvc = antoine_temperature(mixture.lvc, P);
    // Without both Antoine temperatures there is no start guess, so no offset is computed.
    if (!std::isfinite(T_mvc + T_lvc) || data.size() == 0) {
        return std::nullopt;
    }
    // The stride is the size divided by 200, rounded up. Example: 450 points give (450 + 199)/200
    // = 3, so indices 0, 3, …, 447 are used, 150 points.
    const std::size_t stride = (data.size() + kOffsetPoints - 1) / kOffsetPoints;
    std::vector<double> offsets;
    for (std::size_t i = 0; i < data.size(); i += stride) {
        const double x = data.x[i];
        const auto bubble = bubble_point_checked(x, P, x * T_mvc + (1 - x) * T_lvc, mixture);
        // One untrusted bubble point drops the whole estimate, and pressure_slip then says
        // nothing.
        if (!bubble.trusted) {
            return std::nullopt;
        }
        offsets.push_back(data.T_celsius[i] - bubble.value.T);
    }
    // For an even count this takes the upper of the two middle offsets, with no averaging: of 4
    // offsets, the third smallest.
    const auto middle = offsets.begin() + static_cast<std::ptrdiff_t>(offsets.size() / 2);
    std::nth_element(offsets.begin(), middle, offsets.end());
    return *middle;
}

// Data that lie well off the model at the pressure given but on it at another pressure the
// student may have meant: the pressure, not the data, is the likely fault.
LabRefusal pressure_slip(const LabPoints& data, const Mixture& mixture,
                         const std::string& condition, const LabPressures& pressures) {
    const std::optional<double> offset = median_offset(data, mixture, data.P);
    // Offsets within kPressureSlipOffset of the model mean the pressure is not questioned.
    if (!offset || std::abs(*offset) <= kPressureSlipOffset) {
        return {};
    }
    std::vector<MeantPressure> candidates = pressures.others;
    // The standard pressure is tried first, before the other pressures the caller offers. Its text
    // is the standard value divided by det_sys_pressure(1, unit), followed by the unit.
    candidates.insert(candidates.begin(),
                      {kStandardPressure,
                       message_number(kStandardPressure / det_sys_pressure(1, pressures.unit)) +
                           " " + pressures.unit});
    for (const MeantPressure& meant : candidates) {
        // A candidate within the fraction kSamePressure of P counts as the pressure already given
        // and is skipped.
        if (std::abs(meant.mmHg - data.P) <= kSamePressure * data.P) {
            continue;
        }
        const std::optional<double> there = median_offset(data, mixture, meant.mmHg);
        // The first candidate whose median offset lies within kPressureFitOffset is named. The
        // refusal is tied to no row.
        if (there && std::abs(*there) <= kPressureFitOffset) {
            return {"the measured temperatures lie " + fixed_text(std::abs(*offset), 1) + " K " +
                        (*offset > 0 ? "above" : "below") + " the bubble temperatures of " +
                        mixture.name + " under " + condition + " (the median over the rows); at " +
                        meant.text + " these temperatures would fit: was the pressure " +
                        meant.text + "?",
                    0};
        }
    }
    return {};
}

} // namespace

LabRefusal lab_data_refusal(const LabPoints& data, const Mixture& mixture,
                            const std::vector<int>& rows, const std::string& condition,
                            const LabPressures& pressures) {
    // The model range is computed once and shared by the checks that use it.
    const std::optional<Range> model = model_bubble_range(mixture, data.P);
    LabRefusal refusal = impossible_temperature(data, mixture, rows, model);
    // The first non-empty sentence wins. The pressure check runs before foreign_temperatures, so
    // data that fit another pressure get the pressure question rather than the out-of-range one.
    if (refusal.sentence.empty()) {
        refusal = pressure_slip(data, mixture, condition, pressures);
    }
    if (refusal.sentence.empty()) {
        refusal = foreign_temperatures(data, mixture, rows, condition, model);
    }
    return refusal;
}

} // namespace thermo
