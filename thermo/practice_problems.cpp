// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Drawing the practice problems: one function per kind, each drawing its numbers on a worksheet's
// grid and solving them with the core before the problem is given out.
#include "azeotropes.hpp"
#include "conversions.hpp"
#include "dew_point.hpp"
#include "equilibrium.hpp"
#include "flash.hpp"
#include "isothermal.hpp"
#include "numbers.hpp"
#include "practice.hpp"
#include "practice_random.hpp"
#include "typed_names.hpp"

#include <algorithm>
#include <cmath>

namespace thermo {

namespace {

// Draws that fail (no trusted answer, an answer that cannot be read off a diagram) are drawn
// again from the same sequence; a kind that fails this often cannot be served.
constexpr int kAttempts = 60;
constexpr int kMaxWorksheetStages = 30;

// Worksheet steps of a pressure in each unit and the decimals it is printed with.
struct UnitGrid {
    const char* unit;
    double step;
    int decimals;
};
constexpr UnitGrid kUnitGrids[] = {{"mmHg", 10, 0}, {"bar", 0.05, 2}, {"mbar", 10, 0},
                                   {"kPa", 1, 0},   {"atm", 0.05, 2}, {"psi", 0.5, 1}};

const UnitGrid& unit_grid(const std::string& unit) {
    for (const UnitGrid& grid : kUnitGrids) {
        if (unit == grid.unit) {
            return grid;
        }
    }
    return kUnitGrids[0];
}

// A default tolerance: absolute, or relative to the value and then at least `floor` (a small
// Rmin or α is still read off a diagram to about 0.02).
struct Tolerance {
    double amount;
    bool relative;
    int decimals;
    double floor = 0;
};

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
        return {name == "azeotrope" ? 0.0 : 1.0, false, 0};
    }
    return {0.01, false, 3}; // x, y, azeotrope_x
}

struct Context {
    const Mixture& mixture;
    const PracticeSettings& settings;
    PracticeRandom rng;
    double mmHg_per_unit;
    const UnitGrid& grid;

    std::string MVC() const { return mixture.mvc.name; }
    std::string LVC() const { return mixture.lvc.name; }

    PracticeAnswer answer(const std::string& name, double value) const {
        const Tolerance t = default_tolerance(name, grid.decimals + 1);
        const double shown = round_scaled(value, t.decimals);
        double tolerance =
            t.relative ? std::fmax(round_scaled(t.amount * std::abs(shown), t.decimals), t.floor)
                       : t.amount;
        const auto own = settings.tolerances.find(name);
        if (own != settings.tolerances.end()) {
            tolerance = own->second;
        }
        return {name, shown, tolerance, t.decimals, name == "azeotrope"};
    }

    double fraction(const NumberRange& range) { return rng.grid(range.min, range.max, 0.01, 2); }

    // A pressure in the unit and in mmHg, usable for the whole diagram; NaN when not.
    double pressure() {
        const NumberRange range =
            settings.pressure.value_or(NumberRange{300 / mmHg_per_unit, 1200 / mmHg_per_unit});
        return rng.grid(range.min, range.max, grid.step, grid.decimals);
    }
    bool usable(double entered) const {
        return std::isfinite(entered) &&
               check_pressure(mixture, entered * mmHg_per_unit, Scope::WholeRange).verdict ==
                   Verdict::Usable;
    }
    // Every temperature of a problem stays above the melting points: no warning on a worksheet.
    bool liquid_at(double T) const {
        const auto melting = highest_melting_point(mixture);
        return std::isfinite(T) && (!melting || T >= melting->celsius + 1);
    }
    std::string at(double entered) const { return shortest_text(entered) + " " + settings.unit; }
};

double start_temperature(const Mixture& mixture, double x) {
    return mixture.mvc.Tb * x + mixture.lvc.Tb * (1 - x);
}

std::string t(double v) {
    return shortest_text(v);
}

using Drawn = std::optional<PracticeProblem>;

Drawn bubble_or_volatility(Context& c, bool volatility) {
    const double P = c.pressure();
    const double x = c.fraction(c.settings.composition);
    if (!c.usable(P) || !std::isfinite(x)) {
        return {};
    }
    const auto bubble =
        bubble_point_checked(x, P * c.mmHg_per_unit, start_temperature(c.mixture, x), c.mixture);
    const double T = bubble.value.T;
    const double y = bubble.value.xy.y;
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
    const FeedBoilingRange range = feed_boiling_range(c.mixture, P * c.mmHg_per_unit, z);
    const double width = range.T_dew - range.T_bubble;
    // A tie line that can be read: the two-phase range at least 1 °C wide, T inside its middle.
    const double T = c.rng.grid(range.T_bubble + 0.15 * width, range.T_dew - 0.15 * width, 0.1, 1);
    if (!range.trusted || !(width >= 1) || !std::isfinite(T) || !c.liquid_at(range.T_bubble)) {
        return {};
    }
    const FlashResult result = flash(c.mixture, P * c.mmHg_per_unit, T, z);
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
    p.answers = {c.answer("azeotrope", found.empty() ? 0 : 1)};
    p.construction.hints = {"Look for a point where the x-y curve crosses the diagonal y = x.",
                            "There the bubble and dew curves touch: read x and T."};
    if (!found.empty()) {
        p.answers.push_back(c.answer("azeotrope_x", found[0].x));
        p.answers.push_back(c.answer("azeotrope_temperature", found[0].T));
        p.construction.T = found[0].T;
        p.construction.x = found[0].x;
        p.construction.y = found[0].x;
    }
    return p;
}

Drawn column(Context& c) {
    const double P = c.pressure();
    if (!c.usable(P)) {
        return {};
    }
    const PracticeSettings& s = c.settings;
    // The distillate stays well below a minimum-boiling azeotrope: next to it the column pinches
    // and needs more stages than a worksheet can draw.
    NumberRange distillate = s.distillate.value_or(NumberRange{0.5, 0.95});
    for (const Azeotrope& found : find_azeotropes(c.mixture, P * c.mmHg_per_unit).azeotropes) {
        if (found.minimum_boiling) {
            distillate.max = std::fmin(distillate.max, found.x - 0.03);
        }
    }
    if (!s.distillate) {
        distillate.min = std::fmin(distillate.min, distillate.max - 0.12);
    }
    ColumnSettings column{};
    column.xD = c.rng.grid(distillate.min, distillate.max, 0.01, 2);
    column.zF = c.rng.grid(s.feed.min, std::fmin(s.feed.max, column.xD - 0.1), 0.01, 2);
    column.xB = c.rng.grid(s.bottoms.min, std::fmin(s.bottoms.max, column.zF - 0.05), 0.01, 2);
    column.q = c.rng.grid(s.q.min, s.q.max, 0.1, 1);
    column.spec = RefluxSetting::MultipleOfMinimum;
    column.reflux = c.rng.grid(s.reflux_factor.min, s.reflux_factor.max, 0.1, 1);
    if (!std::isfinite(column.xD) || !std::isfinite(column.zF) || !std::isfinite(column.xB) ||
        !std::isfinite(column.q) || !std::isfinite(column.reflux)) {
        return {};
    }
    const double P_mmHg = P * c.mmHg_per_unit;
    const ColumnResult at_factor = step_off_stages(c.mixture, P_mmHg, column);
    if (at_factor.refusal != ColumnRefusal::None || !(at_factor.Rmin >= 0.05)) {
        return {};
    }
    // The worksheet gives R itself, to 2 decimals, still above Rmin.
    double R = round_scaled(at_factor.R, 2);
    if (R <= at_factor.Rmin) {
        R = round_scaled(R + 0.01, 2);
    }
    column.spec = RefluxSetting::Ratio;
    column.reflux = R;
    ColumnResult result = step_off_stages(c.mixture, P_mmHg, column);
    const int stages = static_cast<int>(result.stages.size());
    if (result.refusal != ColumnRefusal::None || stages < 3 || stages > kMaxWorksheetStages) {
        return {};
    }
    for (const Stage& stage : result.stages) {
        if (!c.liquid_at(stage.T)) {
            return {};
        }
    }
    PracticeProblem p{};
    p.given = {{"pressure", P},           {"feed", column.zF},    {"q", column.q},
               {"distillate", column.xD}, {"bottoms", column.xB}, {"reflux", R}};
    p.statement = "A column at " + c.at(P) +
                  " with a total condenser and a partial reboiler separates a feed of " + c.MVC() +
                  " and " + c.LVC() + " (zF = " + t(column.zF) + ", q = " + t(column.q) +
                  ") into a distillate xD = " + t(column.xD) + " and bottoms xB = " + t(column.xB) +
                  ", mole fractions of " + c.MVC() +
                  ". Find the minimum reflux ratio Rmin, and at R = " + t(R) +
                  " the number of theoretical stages (the reboiler is one) and the feed stage.";
    p.answers = {c.answer("rmin", result.Rmin), c.answer("stages", stages),
                 c.answer("feed_stage", result.feed_stage)};
    p.construction.hints = {
        "Draw the q-line from (zF, zF) with slope q / (q - 1).",
        "Rmin: the rectifying line from (xD, xD) that just touches the equilibrium curve.",
        "Draw the rectifying line at R, from (xD, xD) with slope R / (R + 1), to the q-line.",
        "Draw the stripping line from (xB, xB) to where the rectifying line meets the q-line.",
        "Step off the first stage from (xD, xD): across to the equilibrium curve, down to the "
        "operating line.",
        "Go on stepping, changing to the stripping line once a stage's liquid passes the "
        "q-line: that stage is the feed stage. Count until x is at or below xB."};
    p.construction.column = std::move(result);
    return p;
}

Drawn pxy(Context& c) {
    const Mixture& m = c.mixture;
    const NumberRange range = c.settings.temperature.value_or(
        NumberRange{antoine_temperature(m.mvc, 300), antoine_temperature(m.lvc, 760)});
    const double T = c.rng.grid(range.min, range.max, 1, 0);
    const double x = c.fraction(c.settings.composition);
    if (!std::isfinite(T) || !std::isfinite(x) || !is_liquid_temperature(m, T) || !c.liquid_at(T) ||
        liquid_split(m.model, T)) {
        return {};
    }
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
                      y};
    return p;
}

Drawn draw(PracticeKind kind, Context& c) {
    switch (kind) {
    case PracticeKind::BubblePoint:
        return bubble_or_volatility(c, false);
    case PracticeKind::DewPoint:
        return dew(c);
    case PracticeKind::Flash:
        return flash_problem(c);
    case PracticeKind::Azeotrope:
        return azeotrope(c);
    case PracticeKind::Volatility:
        return bubble_or_volatility(c, true);
    case PracticeKind::McCabeThiele:
        return column(c);
    case PracticeKind::Pxy:
        return pxy(c);
    }
    return {};
}

} // namespace

PracticeBuild make_practice_problem(PracticeKind kind, const Mixture& mixture,
                                    const std::string& system, std::uint64_t seed,
                                    const PracticeSettings& settings) {
    const std::string& name = practice_kind_name(kind);
    const auto per_unit = pressure_in_mmHg(1, settings.unit);
    if (!per_unit) {
        return {std::nullopt, "the pressure unit \"" + settings.unit + "\" is not one of " +
                                  "mmHg, bar, mbar, kPa, atm, psi"};
    }
    Context c{mixture, settings, PracticeRandom(stable_hash(name + "/" + system) ^ seed), *per_unit,
              unit_grid(settings.unit)};
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Drawn problem = draw(kind, c);
        if (problem) {
            problem->kind = kind;
            problem->system = system;
            problem->seed = seed;
            problem->unit = settings.unit;
            problem->MVC = mixture.mvc.name;
            problem->LVC = mixture.lvc.name;
            return {std::move(problem), {}};
        }
    }
    return {std::nullopt, system + " cannot serve " + name +
                              " problems: no draw within the ranges gave a trusted answer that a "
                              "worksheet's diagram can show"};
}

} // namespace thermo
