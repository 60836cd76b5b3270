// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Drawing a practice problem: the kind's draws repeated until one has a trusted answer, and the
// McCabe-Thiele kind, whose column is drawn around the pair's azeotrope.
#include "azeotropes.hpp"
#include "numbers.hpp"
#include "practice.hpp"
#include "practice_draw.hpp"
#include "typed_names.hpp"

#include <cmath>

namespace thermo {

using namespace practice_draw;

namespace {

// Draws that fail (no trusted answer, an answer that cannot be read off a diagram) are drawn
// again from the same sequence; a kind that fails this often cannot be served.
constexpr int kAttempts = 60;
// A column that needs more theoretical stages than this is redrawn.
constexpr int kMaxWorksheetStages = 30;

// The McCabe-Thiele draw: pick xD, zF and xB, set the reflux as a multiple of Rmin, round R as a
// worksheet prints it, then step off the stages again at that R.
Drawn column(Context& c) {
    const double P = c.pressure();
    if (!c.usable(P)) {
        return {};
    }
    const PracticeSettings& s = c.settings;
    // The distillate stays well below a minimum-boiling azeotrope: next to it the column pinches
    // and needs more stages than a worksheet can draw.
    NumberRange distillate = s.distillate.value_or(NumberRange{0.5, 0.95});
    // Each minimum-boiling azeotrope caps xD 0.03 below its x. For example, an azeotrope at x =
    // 0.89 caps xD at 0.86.
    for (const Azeotrope& found : find_azeotropes(c.mixture, P * c.mmHg_per_unit).azeotropes) {
        if (found.minimum_boiling) {
            distillate.max = std::fmin(distillate.max, found.x - 0.03);
        }
    }
    // This applies only to the default range: it keeps the range at least 0.12 wide below the cap.
    // For example, a cap of 0.55 lowers the minimum to 0.43. A user-set distillate range is kept
    // as given.
    if (!s.distillate) {
        distillate.min = std::fmin(distillate.min, distillate.max - 0.12);
    }
    ColumnSettings column{};
    // The order matters: each later value is capped by the earlier one, so xD − 0.1 ≥ zF and zF −
    // 0.05 ≥ xB. If a cap falls below its range's minimum, grid returns NaN and the check below
    // rejects the draw.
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
    // The draw is rejected when Rmin is below 0.05 or NaN.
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
    // Stepping off again at the printed R makes the stages and feed stage match what the student
    // is given.
    ColumnResult result = step_off_stages(c.mixture, P_mmHg, column);
    const int stages = static_cast<int>(result.stages.size());
    // Three stages is the least the worksheet uses. More than kMaxWorksheetStages cannot be drawn.
    if (result.refusal != ColumnRefusal::None || stages < 3 || stages > kMaxWorksheetStages) {
        return {};
    }
    // A stage at a temperature outside the liquid range rejects the whole draw.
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
    // prediction_of reads Rmin from this column, which each McCabe-Thiele problem carries.
    p.construction.column = std::move(result);
    return p;
}

// Sends each kind to its draw. Kinds that share code differ only in the flag passed. A kind not
// listed returns an empty Drawn.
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

// The last field is the index of the right choice. Azeotrope reads the first answer (the 0/1
// flag), so no azeotrope gives 1 ("no"). Every other kind compares the construction's y with its
// x.
PracticePrediction prediction_of(const PracticeProblem& p) {
    switch (p.kind) {
    case PracticeKind::Azeotrope:
        return {"Will the vapour and the liquid be alike at some composition at this pressure?",
                {"yes", "no"},
                p.answers.front().value != 0 ? 0 : 1};
    case PracticeKind::McCabeThiele:
        return {"Will the minimum reflux ratio be above or below 1?",
                {"above 1", "below 1"},
                p.construction.column->Rmin >= 1 ? 0 : 1};
    default:
        return {"Will the vapour be richer or poorer in " + p.MVC + " than the liquid?",
                {"richer", "poorer"},
                p.construction.y > p.construction.x ? 0 : 1};
    }
}

} // namespace

PracticeBuild make_practice_problem(PracticeKind kind, const Mixture& mixture,
                                    const std::string& system, std::uint64_t seed,
                                    const PracticeSettings& settings) {
    const std::string& name = practice_kind_name(kind);
    // The unit is checked before anything is drawn. The error's last field names the setting at
    // fault.
    const auto per_unit = pressure_in_mmHg(1, settings.unit);
    if (!per_unit) {
        return {std::nullopt,
                "the pressure unit \"" + settings.unit + "\" is not one of " +
                    "mmHg, bar, mbar, kPa, atm, psi",
                "unit"};
    }
    // The seed is mixed with a hash of "kind/system". The same seed then gives different problems
    // for different kinds or systems, and the same problem again for the same three.
    Context c{mixture, settings, PracticeRandom(stable_hash(name + "/" + system) ^ seed), *per_unit,
              unit_grid(settings.unit)};
    // Every attempt draws from one generator, so a failed draw moves the sequence on and the next
    // attempt differs.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Drawn problem = draw(kind, c);
        if (problem) {
            problem->kind = kind;
            problem->system = system;
            problem->seed = seed;
            problem->unit = settings.unit;
            problem->MVC = mixture.mvc.name;
            problem->LVC = mixture.lvc.name;
            // construction.P comes from a given pressure. The P-x-y kind gives none and sets its P
            // in its own construction.
            for (const PracticeGiven& given : problem->given) {
                if (given.name == "pressure") {
                    problem->construction.P = given.value;
                }
            }
            problem->prediction = prediction_of(*problem);
            return {std::move(problem), {}, {}};
        }
    }
    // The last field "system" marks the system, not the unit, as the cause.
    return {std::nullopt,
            system + " cannot serve " + name +
                " problems: no draw within the ranges gave a trusted answer that a "
                "worksheet's diagram can show",
            "system"};
}

} // namespace thermo
