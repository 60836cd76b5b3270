// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The practice kinds of one point or one pressure: bubble and dew points, the flash, the
// azeotrope, the volatility and the P-x-y. Each draws its numbers and solves them with the core.
#include "azeotropes.hpp"
#include "dew_point.hpp"
#include "equilibrium.hpp"
#include "flash.hpp"
#include "isothermal.hpp"
#include "practice_draw.hpp"

#include <cmath>

namespace thermo::practice_draw {

// Shared by the BubblePoint and Volatility kinds, which both solve the bubble point of x at P. An
// empty Drawn makes the caller draw again. That happens when P is unusable, x is NaN, the bubble
// point is not trusted, its T is outside the liquid range, or y is not strictly inside (0, 1).
Drawn bubble_or_volatility(Context& c, bool volatility) {
    const double P = c.pressure();
    const double x = c.fraction(c.settings.composition);
    if (!c.usable(P) || !std::isfinite(x)) {
        return {};
    }
    // The core works in mmHg, so P is converted with mmHg_per_unit. start_temperature gives the
    // solver its first guess.
    const auto bubble =
        bubble_point_checked(x, P * c.mmHg_per_unit, start_temperature(c.mixture, x), c.mixture);
    const double T = bubble.value.T;
    const double y = bubble.value.xy.y;
    // Keeping y strictly inside (0, 1) also keeps 1 - y nonzero in α12 below.
    if (!bubble.trusted || !c.liquid_at(T) || !(y > 0 && y < 1)) {
        return {};
    }
    PracticeProblem p{};
    p.given = {{"pressure", P}, {"composition", x}};
    p.construction = {{}, std::nullopt, T, x, y};
    const std::string liquid = "A liquid of " + c.MVC() + " (x = " + t(x) + ") and " + c.LVC();
    if (!volatility) {
        p.statement = liquid + " is heated at " + c.at(P) +
                      ". Find its bubble temperature T (°C) and the mole fraction y of " + c.MVC() +
                      " in the first bubble of vapour.";
        p.answers = {c.answer("temperature", T), c.answer("y", y)};
        p.construction.hints = {
            "Find x on the T-x-y diagram and go up to the bubble curve: that is T.",
            "Go across at that T to the dew curve and read y below it."};
        return p;
    }
    // α12 = (y/x) / ((1-y)/(1-x)), rearranged. For example, x = 0.4 and y = 0.6 give 0.6 × 0.6 /
    // (0.4 × 0.6 ... ) = 0.36 / 0.16 = 2.25.
    const double alpha = y * (1 - x) / (x * (1 - y));
    p.statement = liquid + " boils at " + c.at(P) + ". Find the relative volatility α12 of " +
                  c.MVC() + " to " + c.LVC() + " and the activity coefficients γ1 (" + c.MVC() +
                  ") and γ2 (" + c.LVC() + ") at its bubble point.";
    p.answers = {c.answer("alpha", alpha), c.answer("gamma1", bubble.value.xy.gamma1),
                 c.answer("gamma2", bubble.value.xy.gamma2)};
    p.construction.hints = {"Find the bubble point of x: its temperature T and the vapour y.",
                            "α12 = (y / x) / ((1 - y) / (1 - x)).",
                            "γi = yi P / (xi Pi_sat(T)), with the Antoine pressures at T."};
    return p;
}

// The dew point reverses the bubble point: the vapour y is given, and T and the first drop's
// liquid x are the answers. The construction gets point.x as x and the given y as y.
Drawn dew(Context& c) {
    const double P = c.pressure();
    const double y = c.fraction(c.settings.composition);
    if (!c.usable(P) || !std::isfinite(y)) {
        return {};
    }
    const DewResult point = dew_point(c.mixture, P * c.mmHg_per_unit, y);
    if (!point.trusted || !c.liquid_at(point.T)) {
        return {};
    }
    PracticeProblem p{};
    p.given = {{"pressure", P}, {"vapour", y}};
    p.statement = "A vapour of " + c.MVC() + " (y = " + t(y) + ") and " + c.LVC() +
                  " is cooled at " + c.at(P) + ". Find its dew temperature T (°C) and the mole " +
                  "fraction x of " + c.MVC() + " in the first drop of liquid.";
    p.answers = {c.answer("temperature", point.T), c.answer("x", point.x)};
    p.construction = {{"Find y on the T-x-y diagram and go up to the dew curve: that is T.",
                       "Go across at that T to the bubble curve and read x below it."},
                      std::nullopt,
                      point.T,
                      point.x,
                      y};
    return p;
}

Drawn flash_problem(Context& c) {
    const double P = c.pressure();
    const double z = c.fraction(c.settings.composition);
    if (!c.usable(P) || !std::isfinite(z)) {
        return {};
    }
    // The feed's bubble and dew temperatures bound the two-phase range.
    const FeedBoilingRange range = feed_boiling_range(c.mixture, P * c.mmHg_per_unit, z);
    const double width = range.T_dew - range.T_bubble;
    // A tie line that can be read: the two-phase range at least 1 °C wide, T inside its middle.
    const double T = c.rng.grid(range.T_bubble + 0.15 * width, range.T_dew - 0.15 * width, 0.1, 1);
    // Writing !(width >= 1) also rejects a NaN width.
    if (!range.trusted || !(width >= 1) || !std::isfinite(T) || !c.liquid_at(range.T_bubble)) {
        return {};
    }
    const FlashResult result = flash(c.mixture, P * c.mmHg_per_unit, T, z);
    // The tie line's ends must be at least 0.1 apart and must have y above x, so x and y can be
    // read apart on the diagram.
    if (result.phase != FlashPhase::TwoPhase || result.y - result.x < 0.1) {
        return {};
    }
    PracticeProblem p{};
    p.given = {{"pressure", P}, {"temperature", T}, {"feed", z}};
    p.statement = "A feed of " + c.MVC() + " (z = " + t(z) + ") and " + c.LVC() +
                  " is brought to " + t(T) + " °C at " + c.at(P) +
                  ", where it splits into liquid and vapour. Find the mole fraction x of " +
                  c.MVC() + " in the liquid, y in the vapour, and the vapour fraction V/F.";
    p.answers = {c.answer("x", result.x), c.answer("y", result.y),
                 c.answer("vapour_fraction", result.vapour_fraction)};
    p.construction = {{"Draw the tie line at T across the T-x-y diagram.",
                       "Its ends on the bubble and dew curves are x and y.",
                       "The lever rule: V/F = (z - x) / (y - x)."},
                      std::nullopt,
                      T,
                      result.x,
                      result.y};
    return p;
}

// Draws a yes/no problem at P. With no azeotrope the answer is 0. With exactly one, its x must lie
// in [0.02, 0.98] and its T in the liquid range, and its x and T are added as answers. More than
// one azeotrope means a redraw.
Drawn azeotrope(Context& c) {
    const double P = c.pressure();
    if (!c.usable(P)) {
        return {};
    }
    const AzeotropeSearch search = find_azeotropes(c.mixture, P * c.mmHg_per_unit);
    const auto& found = search.azeotropes;
    if (found.size() > 1 || (found.size() == 1 && !(found[0].x >= 0.02 && found[0].x <= 0.98 &&
                                                    c.liquid_at(found[0].T)))) {
        return {};
    }
    PracticeProblem p{};
    p.given = {{"pressure", P}};
    p.statement = "Has " + c.MVC() + "-" + c.LVC() + " an azeotrope at " + c.at(P) +
                  "? If so, find its mole fraction x of " + c.MVC() + " and its temperature (°C).";
    // The first answer is always the yes/no flag, and prediction_of reads it there.
    p.answers = {c.answer("azeotrope", found.empty() ? 0 : 1)};
    p.construction.hints = {"Look for a point where the x-y curve crosses the diagonal y = x.",
                            "There the bubble and dew curves touch: read x and T."};
    if (!found.empty()) {
        p.answers.push_back(c.answer("azeotrope_x", found[0].x));
        p.answers.push_back(c.answer("azeotrope_temperature", found[0].T));
        p.construction.T = found[0].T;
        p.construction.x = found[0].x;
        // At an azeotrope the vapour equals the liquid, so y is set equal to x.
        p.construction.y = found[0].x;
    }
    return p;
}

// Reverses the bubble point at fixed T: T and x are given, and P (in the settings' unit) and y are
// the answers.
Drawn pxy(Context& c) {
    const Mixture& m = c.mixture;
    // With no temperature range set, the range runs from antoine_temperature of the MVC at 300 to
    // that of the LVC at 760.
    const NumberRange range = c.settings.temperature.value_or(
        NumberRange{antoine_temperature(m.mvc, 300), antoine_temperature(m.lvc, 760)});
    // Whole degrees: step 1, printed with 0 decimals.
    const double T = c.rng.grid(range.min, range.max, 1, 0);
    const double x = c.fraction(c.settings.composition);
    if (!std::isfinite(T) || !std::isfinite(x) || !is_liquid_temperature(m, T) || !c.liquid_at(T) ||
        liquid_split(m.model, T)) {
        return {};
    }
    // The result is converted back from mmHg to the user's unit. For bar, about 750.06 mmHg per
    // unit, 760 mmHg gives about 1.013.
    const double P = bubble_pressure(m, x, T) / c.mmHg_per_unit;
    const double y = vapour_over_liquid(m, x, T);
    if (!std::isfinite(P) || !(P > 0) || !(y > 0 && y < 1)) {
        return {};
    }
    PracticeProblem p{};
    p.given = {{"temperature", T}, {"composition", x}};
    p.statement = "A liquid of " + c.MVC() + " (x = " + t(x) + ") and " + c.LVC() + " is held at " +
                  t(T) + " °C. Find its bubble pressure P (" + c.settings.unit +
                  ") and the mole fraction y of " + c.MVC() + " in the first bubble of vapour.";
    p.answers = {c.answer("pressure", P), c.answer("y", y)};
    p.construction = {{"Find x on the P-x-y diagram at T and go up to the bubble curve: that is P.",
                       "Go across at that P to the dew curve and read y below it."},
                      std::nullopt,
                      T,
                      x,
                      y,
                      P};
    return p;
}

} // namespace thermo::practice_draw
