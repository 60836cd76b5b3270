// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "practice_draw.hpp"

#include "numbers.hpp"

#include <algorithm>
#include <cmath>

namespace thermo::practice_draw {

namespace {

// Each entry gives a unit, its worksheet step and the decimals of a given pressure; the answer
// uses one decimal more.
constexpr UnitGrid kUnitGrids[] = {{"mmHg", 10, 0}, {"bar", 0.05, 2}, {"mbar", 10, 0},
                                   {"kPa", 1, 0},   {"atm", 0.05, 2}, {"psi", 0.5, 1}};

// A default tolerance: absolute, or relative to the value and then at least `floor` (a small
// Rmin or α is still read off a diagram to about 0.02).
struct Tolerance {
    double amount;
    bool relative;
    int decimals;
    // Applies only when `relative` is set.
    double floor = 0;
};

// answer_of passes the grid's decimals plus one, so a pressure answer shows one more digit than
// the givens. Its floor is one unit in that last digit: for bar, 3 decimals and a floor of 0.001.
Tolerance default_tolerance(const std::string& name, int pressure_decimals) {
    if (name == "temperature" || name == "azeotrope_temperature") {
        return {0.5, false, 2};
    }
    if (name == "pressure") {
        return {0.02, true, pressure_decimals, std::pow(10.0, -pressure_decimals)};
    }
    if (name == "vapour_fraction") {
        return {0.03, false, 3};
    }
    if (name == "alpha") {
        return {0.03, true, 3, 0.02};
    }
    if (name == "gamma1" || name == "gamma2") {
        return {0.02, true, 3, 0.02};
    }
    if (name == "rmin") {
        return {0.05, true, 3, 0.02};
    }
    if (name == "stages" || name == "feed_stage" || name == "azeotrope") {
        // Azeotrope is yes/no, so its tolerance is zero; stage counts are accepted within ±1.
        return {name == "azeotrope" ? 0.0 : 1.0, false, 0};
    }
    return {0.01, false, 3}; // x, y, azeotrope_x
}

} // namespace

// An unknown unit falls back to the first entry (mmHg).
const UnitGrid& unit_grid(const std::string& unit) {
    for (const UnitGrid& grid : kUnitGrids) {
        if (unit == grid.unit) {
            return grid;
        }
    }
    return kUnitGrids[0];
}

namespace {

PracticeAnswer answer_of(const std::string& name, double value, const PracticeSettings& settings,
                         const UnitGrid& grid) {
    const Tolerance t = default_tolerance(name, grid.decimals + 1);
    const double shown = round_scaled(value, t.decimals);
    // The relative tolerance comes from the rounded value, is itself rounded to the shown
    // decimals, and is then raised to the floor. For example, α = 2.456 gives 0.07368, rounded to
    // 0.074. α = 0.5 gives 0.015, raised to 0.02.
    double tolerance =
        t.relative ? std::fmax(round_scaled(t.amount * std::abs(shown), t.decimals), t.floor)
                   : t.amount;
    const auto own = settings.tolerances.find(name);
    // A set's own tolerance replaces the default whole, floor included.
    if (own != settings.tolerances.end()) {
        tolerance = own->second;
    }
    const std::string unit = name == "temperature" || name == "azeotrope_temperature" ? "°C"
                             : name == "pressure" ? settings.unit
                                                  : "";
    // Only "azeotrope" is marked as a yes/no answer.
    return {name, shown, tolerance, t.decimals, name == "azeotrope", unit};
}

} // namespace

PracticeAnswer Context::answer(const std::string& name, double value) const {
    return answer_of(name, value, settings, grid);
}

double Context::pressure() {
    // The default 300 to 1200 mmHg is divided by mmHg_per_unit to express it in the set's unit
    // before drawing on the grid.
    const NumberRange range =
        settings.pressure.value_or(NumberRange{300 / mmHg_per_unit, 1200 / mmHg_per_unit});
    return rng.grid(range.min, range.max, grid.step, grid.decimals);
}

bool Context::usable(double entered) const {
    // The entered pressure is converted back to mmHg for the check; a NaN from pressure() fails
    // the finiteness test first.
    return std::isfinite(entered) &&
           check_pressure(mixture, entered * mmHg_per_unit, Scope::WholeRange).verdict ==
               Verdict::Usable;
}

bool Context::liquid_at(double T) const {
    const auto melting = highest_melting_point(mixture);
    // Keeps 1 °C above the highest melting point; without melting data, any finite T passes.
    return std::isfinite(T) && (!melting || T >= melting->celsius + 1);
}

std::string Context::at(double entered) const {
    return shortest_text(entered) + " " + settings.unit;
}

double start_temperature(const Mixture& mixture, double x) {
    // Linear in x between the two boiling points. For example, with x = 0.25 and Tb of 78 and 100,
    // it gives 94.5.
    return mixture.mvc.Tb * x + mixture.lvc.Tb * (1 - x);
}

std::string t(double v) {
    return shortest_text(v);
}

} // namespace thermo::practice_draw

namespace thermo {

// For a name the problem does not ask for, a NaN value still goes through answer_of. std::fmax
// ignores NaN, so a relative tolerance falls back to its floor, while an absolute one is
// unchanged.
std::vector<PracticeAnswer> practice_answer_boxes(const PracticeProblem& problem,
                                                  const PracticeSettings& settings) {
    std::vector<PracticeAnswer> boxes;
    for (const std::string& name : practice_answer_names(problem.kind)) {
        const auto asked =
            std::find_if(problem.answers.begin(), problem.answers.end(),
                         [&name](const PracticeAnswer& answer) { return answer.name == name; });
        boxes.push_back(asked != problem.answers.end()
                            ? *asked
                            : practice_draw::answer_of(name, std::nan(""), settings,
                                                       practice_draw::unit_grid(problem.unit)));
    }
    return boxes;
}

} // namespace thermo
