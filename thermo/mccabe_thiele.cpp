// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "mccabe_thiele.hpp"

#include "bracketing.hpp"
#include "dew_point.hpp"
#include "equilibrium.hpp"
#include "numbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thermo {

namespace {

constexpr int kGridIntervals = 1000;
constexpr double kGoldenTolerance = 1e-9;
// Relative to the bracket: bisection on R stops at kRefluxTolerance * hi, so a bracket [4, 8] is
// closed to 8e-10.
constexpr double kRefluxTolerance = 1e-10;
// No built-in system at a usable pressure needs more; a curve that never clears the lines
// (the lines cannot pass an azeotrope) is refused before this is reached.
constexpr double kLargestReflux = 1e6;

// The equilibrium curve between xB and xD: vapour over each grid liquid, solved once.
class EquilibriumCurve {
public:
    // Solves every grid point once, in order from xB up, so untrusted_ already holds the first
    // failing grid x when construction ends.
    EquilibriumCurve(const Mixture& mixture, double P, double xB, double xD)
        : mixture_(mixture), P_(P) {
        for (int i = 0; i <= kGridIntervals; ++i) {
            const double x = xB + (xD - xB) * i / kGridIntervals;
            xs_.push_back(x);
            ys_.push_back(vapour(x));
        }
    }

    // The vapour over liquid x, or NaN (and `untrusted_at` set) when the solve is not trusted.
    double vapour(double x) {
        // A temperature between the two pure boiling points, weighted by x: x = 0.25 gives 0.25
        // Tb(MVC) + 0.75 Tb(LVC). It is handed to the checked solve.
        const double To = mixture_.mvc.Tb * x + mixture_.lvc.Tb * (1 - x);
        const auto xy = EquilibriumXY_checked(x, P_, To, mixture_);
        // Only the first failure is kept; later ones, from the grid or from refinement, leave it
        // as it is.
        if (!xy.trusted && !untrusted_) {
            untrusted_ = x;
        }
        // NaN makes the negated comparisons in callers fail, so a failed solve never passes as a
        // clearance.
        return xy.trusted ? xy.value.y : std::numeric_limits<double>::quiet_NaN();
    }

    const std::vector<double>& xs() const { return xs_; }
    const std::vector<double>& ys() const { return ys_; }
    std::optional<double> untrusted() const { return untrusted_; }

private:
    const Mixture& mixture_;
    double P_;
    std::vector<double> xs_;
    std::vector<double> ys_;
    std::optional<double> untrusted_;
};

// Smallest gap (curve minus line) over the grid points of [lo, hi], refined around the smallest
// one by golden section on the exact curve. A NaN gap (a failed solve) counts as negative.
template <class Line>
double smallest_gap(EquilibriumCurve& curve, double lo, double hi, const Line& line) {
    const auto& xs = curve.xs();
    const auto& ys = curve.ys();
    // best = xs.size() marks "no grid point in [lo, hi]", and the infinite gap is then returned
    // unchanged.
    std::size_t best = xs.size();
    double best_gap = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < xs.size(); ++k) {
        if (xs[k] < lo || xs[k] > hi) {
            continue;
        }
        const double gap = ys[k] - line(xs[k]);
        // Written negated so a NaN gap also wins; it is stored as -1 so that the check below ends
        // the search.
        if (!(gap >= best_gap)) {
            best = k;
            best_gap = std::isnan(gap) ? -1 : gap;
        }
    }
    // A negative gap already shows the line crossing the curve, and no grid point in range means
    // nothing to refine.
    if (best == xs.size() || best_gap < 0) {
        return best_gap;
    }
    // The golden-section bracket is the two neighbouring grid points clipped to [lo, hi], two
    // intervals wide away from the ends.
    const double a = best > 0 ? std::max(lo, xs[best - 1]) : lo;
    const double b = best + 1 < xs.size() ? std::min(hi, xs[best + 1]) : hi;
    // Each evaluation solves the curve afresh at x, so a refinement can also record an untrusted
    // composition.
    auto gap = [&](double x) {
        const double value = curve.vapour(x) - line(x);
        return std::isnan(value) ? -1.0 : value;
    };
    // Taking the minimum with the grid gap means the refinement can only lower the result, never
    // raise it.
    return std::min(best_gap, gap(golden_minimum(gap, a, b, kGoldenTolerance)));
}

// R is feasible only when the intersection lies strictly inside (xB, xD), the curve at x_i is at
// or above y_i, and both sections keep a gap of at least 0. The checks short-circuit, so a failing
// one spares the later solves.
bool lines_clear_curve(EquilibriumCurve& curve, const ColumnSettings& column, double R) {
    const OperatingLines lines = operating_lines(column, R);
    // Also rejects NaN: with q = 0 and R = 0 the denominator R + q is 0.
    if (!(lines.x_i > column.xB && lines.x_i < column.xD)) {
        return false;
    }
    // An exact solve at the q-line intersection, which usually falls between grid points.
    const double at_feed = curve.vapour(lines.x_i);
    if (!(at_feed >= lines.y_i)) {
        return false;
    }
    const double rectifying =
        smallest_gap(curve, lines.x_i, column.xD, [&](double x) { return lines.rectifying(x); });
    if (!(rectifying >= 0)) {
        return false;
    }
    const double stripping =
        smallest_gap(curve, column.xB, lines.x_i, [&](double x) { return lines.stripping(x); });
    return stripping >= 0;
}

std::string composition_text(double x) {
    return fixed_text(x, 3);
}

} // namespace

// At x = xD this gives (R xD + xD)/(R + 1) = xD, so the line passes through (xD, xD).
double OperatingLines::rectifying(double x) const {
    return (R * x + xD) / (R + 1);
}

double OperatingLines::stripping(double x) const {
    // A straight line through (xB, xB) and (x_i, y_i); at x = xB it returns xB.
    return xB + (y_i - xB) / (x_i - xB) * (x - xB);
}

OperatingLines operating_lines(const ColumnSettings& column, double R) {
    // For zF = 0.5, xD = 0.9 and R = 2: q = 1 gives x_i = 1.5/3 = 0.5, and q = 0 gives x_i = (1.5
    // − 0.9)/2 = 0.3.
    const double x_i = (column.zF * (R + 1) + column.xD * (column.q - 1)) / (R + column.q);
    // y_i is taken from the rectifying line, so the two lines meet at (x_i, y_i). In the q = 0
    // example it is (0.6 + 0.9)/3 = 0.5 = zF.
    return {R, column.xD, column.xB, x_i, (R * x_i + column.xD) / (R + 1)};
}

std::optional<double> minimum_reflux(const std::string& Binary_Sys, double P,
                                     const ColumnSettings& column, double* untrusted_at) {
    return minimum_reflux(resolve_system(Binary_Sys), P, column, untrusted_at);
}

std::optional<double> minimum_reflux(const Mixture& mixture, double P, const ColumnSettings& column,
                                     double* untrusted_at) {
    // Built before any trial R, so the grid solves are shared by every trial.
    EquilibriumCurve curve(mixture, P, column.xB, column.xD);
    double lo = 0;
    double hi = 1;
    double Rmin = std::numeric_limits<double>::infinity();
    // R = 0 is tried first, so a feed whose vapour already clears the lines gives Rmin exactly 0.
    if (lines_clear_curve(curve, column, 0)) {
        Rmin = 0;
    } else {
        // Doubles hi (1, 2, 4, …) until the lines clear, with lo the last failure: a first clear
        // at 8 leaves [4, 8]. The last R tried is 524288; after that hi exceeds kLargestReflux and
        // Rmin stays infinite.
        while (hi <= kLargestReflux && !lines_clear_curve(curve, column, hi)) {
            lo = hi;
            hi *= 2;
        }
        if (hi <= kLargestReflux) {
            // The predicate is −1 below Rmin and +1 at or above it, hence the rising flag.
            Rmin =
                bisect([&](double R) { return lines_clear_curve(curve, column, R) ? 1.0 : -1.0; },
                       lo, hi, true, kRefluxTolerance * hi);
        }
    }
    // Any untrusted solve, even one met during refinement, discards Rmin, whether or not it was
    // found.
    if (curve.untrusted()) {
        if (untrusted_at) {
            *untrusted_at = *curve.untrusted();
        }
        return std::nullopt;
    }
    // Infinite when no R up to kLargestReflux clears the curve.
    return Rmin;
}

ColumnResult step_off_stages(const std::string& Binary_Sys, double P,
                             const ColumnSettings& column) {
    return step_off_stages(resolve_system(Binary_Sys), P, column);
}

ColumnResult step_off_stages(const Mixture& mixture, double P, const ColumnSettings& column) {
    ColumnResult result;
    if (feed_quality_refusal(column.q)) {
        result.refusal = ColumnRefusal::FeedQuality;
        return result;
    }
    // Written negated so NaN compositions are refused too.
    if (!(column.xB < column.zF && column.zF < column.xD && column.xB >= 0 && column.xD <= 1)) {
        result.refusal = ColumnRefusal::CompositionOrder;
        return result;
    }
    const AzeotropeSearch search = find_azeotropes(mixture, P);
    result.check = search.check;
    if (search.check.verdict != Verdict::Usable) {
        result.refusal = ColumnRefusal::Pressure;
        return result;
    }
    // With xD = 0.95, a minimum-boiling azeotrope at 0.89 blocks and one at 0.97 does not.
    for (const Azeotrope& azeotrope : search.azeotropes) {
        // Below a minimum-boiling azeotrope the vapour is richer than the liquid up to it and no
        // further; a maximum-boiling one between the ends turns the curve below the diagonal.
        const bool blocks = azeotrope.minimum_boiling
                                ? azeotrope.x <= column.xD
                                : azeotrope.x >= column.xB && azeotrope.x <= column.xD;
        if (blocks) {
            result.refusal = ColumnRefusal::Azeotrope;
            result.azeotrope = azeotrope;
            return result;
        }
    }
    // Fills result.untrusted_at through the pointer when a solve fails.
    const std::optional<double> Rmin = minimum_reflux(mixture, P, column, &result.untrusted_at);
    if (!Rmin) {
        result.refusal = ColumnRefusal::Untrusted;
        return result;
    }
    result.Rmin = *Rmin;
    // The feed's equilibrium vapour is already at least as rich as the distillate: no reflux is
    // needed for the pinch, and any positive reflux ratio is a column.
    if (*Rmin == 0 && column.spec == RefluxSetting::MultipleOfMinimum) {
        result.refusal = ColumnRefusal::ZeroMinimum;
        return result;
    }
    // With reflux = 1.5 and Rmin = 2, R = 3.
    result.R = column.spec == RefluxSetting::Ratio ? column.reflux : column.reflux * *Rmin;
    // At Rmin the lines touch the curve and the steps never pass the pinch. An infinite Rmin is
    // also refused here, because no R is greater than it.
    if (!(result.R > *Rmin) || !std::isfinite(result.R)) {
        result.refusal = ColumnRefusal::RefluxTooSmall;
        return result;
    }
    result.lines = operating_lines(column, result.R);

    // Total condenser: the top vapour is the distillate, so stepping starts at (xD, xD).
    double x_previous = column.xD;
    double y = column.xD;
    while (true) {
        // The cap is checked before each new stage, so at most kMaxStages are stepped before the
        // refusal.
        if (static_cast<int>(result.stages.size()) == kMaxStages) {
            result.refusal = ColumnRefusal::TooManyStages;
            result.stages.clear();
            return result;
        }
        // The dew point of the vapour y gives the liquid leaving the stage and its temperature.
        const DewResult dew = dew_point(mixture, P, y);
        if (!dew.trusted) {
            result.refusal = ColumnRefusal::Untrusted;
            result.untrusted_at = y;
            result.stages.clear();
            return result;
        }
        result.stages.push_back({dew.x, y, dew.T});
        const int n = static_cast<int>(result.stages.size());
        // Once the feed stage is set, every later vapour comes from the stripping line.
        if (result.feed_stage == 0 && dew.x < result.lines.x_i) {
            result.feed_stage = n;
        }
        if (dew.x <= column.xB) {
            // For example, x_previous = 0.12, xB = 0.1, dew.x = 0.04 and n = 7 give 6 + 0.02/0.08
            // = 6.25.
            result.fractional_stages = n - 1 + (x_previous - column.xB) / (x_previous - dew.x);
            return result;
        }
        // The vapour rising to the next stage lies on the operating line, at this stage's liquid.
        y = result.feed_stage == 0 ? result.lines.rectifying(dew.x) : result.lines.stripping(dew.x);
        x_previous = dew.x;
    }
}

std::optional<LimitMessage> feed_quality_refusal(double q) {
    // Also refuses NaN and infinite q.
    if (std::isfinite(q) && std::abs(q) <= kMaxFeedQuality) {
        return std::nullopt;
    }
    const std::string limit = message_number(kMaxFeedQuality);
    return LimitMessage{"Feed Quality q = " + entered_text(q) + " Is Outside -" + limit + " to " +
                            limit + "!",
                        "Please Enter a Feed Quality q From -" + limit + " to " + limit +
                            " (1: Saturated Liquid, 0: Saturated Vapour)."};
}

LimitMessage column_refusal(const std::string& Binary_Sys, const ColumnSettings& column,
                            const ColumnResult& result) {
    switch (result.refusal) {
    case ColumnRefusal::FeedQuality:
        // FeedQuality is set only when this same call returned a message for column.q.
        return *feed_quality_refusal(column.q);
    case ColumnRefusal::CompositionOrder:
        return {"Bottoms " + composition_text(column.xB) + ", Feed " + composition_text(column.zF) +
                    " and Distillate " + composition_text(column.xD) + " Are Out of Order!",
                "Please Enter xB < zF < xD."};
    case ColumnRefusal::Azeotrope: {
        // step_off_stages sets the azeotrope whenever it records this refusal.
        const Azeotrope& azeotrope = *result.azeotrope;
        const std::string at =
            "x = " + composition_text(azeotrope.x) + " (" + message_number(azeotrope.T) + " °C)";
        if (azeotrope.minimum_boiling) {
            return {"Distillate " + composition_text(column.xD) +
                        " Lies Above the Minimum-Boiling Azeotrope of " + Binary_Sys + " at " + at +
                        "!",
                    "Ordinary Distillation Cannot Pass It; Please Enter xD Below " +
                        composition_text(azeotrope.x) + "."};
        }
        return {"The Maximum-Boiling Azeotrope of " + Binary_Sys + " at " + at +
                    " Lies Between Bottoms and Distillate!",
                "Ordinary Distillation Cannot Pass It; Please Keep xB and xD on One Side."};
    }
    case ColumnRefusal::ZeroMinimum:
        return {"Rmin Is 0 Here: the Vapour in Equilibrium With the Feed Is Already Richer Than "
                "xD " +
                    composition_text(column.xD) + ", So a Multiple of Rmin Means Nothing!",
                "Please Give a Reflux Ratio R Instead; Any R Above 0 Works."};
    case ColumnRefusal::RefluxTooSmall:
        // With Rmin = 0 only the Ratio setting reaches here, so the refused R is 0 or below.
        if (result.Rmin == 0) {
            return {"Reflux Ratio " + fixed_text(result.R, 3) + " Is Not Above 0!",
                    "Please Enter a Reflux Ratio Above 0; Rmin Is 0 Here."};
        }
        return {"Reflux Ratio " + fixed_text(result.R, 3) +
                    " Is at or Below the Minimum Reflux Ratio Rmin = " +
                    fixed_text(result.Rmin, 3) + "!",
                "Please Enter a Reflux Ratio Above " + fixed_text(result.Rmin, 3) +
                    " or a Multiple of Minimum Above 1."};
    case ColumnRefusal::TooManyStages:
        return {"More Than " + std::to_string(kMaxStages) +
                    " Theoretical Stages Are Needed at R = " + fixed_text(result.R, 3) + "!",
                "Please Raise the Reflux or Ask for a Less Sharp Separation."};
    case ColumnRefusal::Untrusted:
        return {"No Trustworthy Equilibrium of " + Binary_Sys + " Near " +
                    composition_text(result.untrusted_at) + ": the Solver Did Not Converge!",
                "Please Try a Pressure Nearer 1 atm."};
    // Both give an empty message: Pressure is worded by pressure_refusal, and None is no refusal.
    case ColumnRefusal::Pressure:
    case ColumnRefusal::None:
        break;
    }
    return {};
}

} // namespace thermo
