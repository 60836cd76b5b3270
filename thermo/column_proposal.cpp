// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "column_proposal.hpp"

#include <algorithm>
#include <cmath>

namespace thermo {

namespace {

// A proposal stays this share of the usable range away from the azeotrope it avoids.
constexpr double kMargin = 0.05;
constexpr int kAttempts = 12;
// Narrower than this, no column is worth proposing.
constexpr double kNarrowest = 0.1;

double down_to_hundredths(double v) {
    return std::floor(v * 100 + 1e-9) / 100;
}

double up_to_hundredths(double v) {
    return std::ceil(v * 100 - 1e-9) / 100;
}

struct Window {
    double lo = 0;
    double hi = 0;
};

// The widest range of liquid compositions whose vapour is richer than the liquid: it starts at
// 0 or a maximum-boiling azeotrope and ends at a minimum-boiling one or at 1.
Window richer_vapour_window(const std::vector<Azeotrope>& azeotropes) {
    Window best;
    double lo = 0;
    bool lo_opens = true;
    auto consider = [&](double hi, bool hi_closes) {
        if (lo_opens && hi_closes && hi - lo > best.hi - best.lo) {
            best = {lo, hi};
        }
    };
    for (const Azeotrope& azeotrope : azeotropes) {
        consider(azeotrope.x, azeotrope.minimum_boiling);
        lo = azeotrope.x;
        lo_opens = !azeotrope.minimum_boiling;
    }
    consider(1, true);
    return best;
}

// The highest distillate a proposal gives: a little inside the window's top.
double top_of(const Window& window) {
    return down_to_hundredths(window.hi - kMargin * (window.hi - window.lo));
}

// The compositions moved into the window: xD below its top, xB and zF kept where they fit.
ColumnSettings inside(const ColumnSettings& current, const Window& window) {
    const double width = window.hi - window.lo;
    ColumnSettings column = current;
    column.xD = top_of(window);
    if (!(current.xB > window.lo && current.xB < column.xD)) {
        column.xB = up_to_hundredths(window.lo + 0.02 * width);
    }
    if (!(current.zF > column.xB && current.zF < column.xD)) {
        column.zF = down_to_hundredths(column.xB + 0.4 * (column.xD - column.xB));
    }
    return column;
}

} // namespace

ColumnProposal propose_column(const Mixture& mixture, double P, const ColumnSettings& current) {
    ColumnProposal proposal{current, false, std::nullopt, ColumnRefusal::None};
    const ColumnResult given = step_off_stages(mixture, P, current);
    if (given.refusal != ColumnRefusal::Azeotrope && given.refusal != ColumnRefusal::ZeroMinimum) {
        return proposal;
    }
    proposal.refused = given.refusal;
    proposal.azeotrope = given.azeotrope;
    const Window window = richer_vapour_window(find_azeotropes(mixture, P).azeotropes);
    if (window.hi - window.lo < kNarrowest) {
        return proposal;
    }
    ColumnSettings column =
        given.refusal == ColumnRefusal::Azeotrope ? inside(current, window) : current;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const ColumnRefusal refusal = step_off_stages(mixture, P, column).refusal;
        const double lower_feed = down_to_hundredths((column.zF + column.xB) / 2);
        if (refusal == ColumnRefusal::None) {
            break;
        }
        if (refusal == ColumnRefusal::ZeroMinimum && column.xD < top_of(window)) {
            column.xD = top_of(window); // a richer distillate than the feed's vapour
        } else if (refusal == ColumnRefusal::ZeroMinimum && lower_feed > column.xB) {
            column.zF = lower_feed;
        } else if (refusal == ColumnRefusal::ZeroMinimum) {
            column.spec = RefluxSetting::Ratio;
            column.reflux = 1;
        } else if (refusal == ColumnRefusal::TooManyStages) {
            column.xD = down_to_hundredths(column.xD - kMargin * (window.hi - window.lo));
        } else {
            break;
        }
    }
    proposal.column = column;
    proposal.changed = column.zF != current.zF || column.xD != current.xD ||
                       column.xB != current.xB || column.spec != current.spec;
    return proposal;
}

} // namespace thermo
