// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "azeotrope_sweep.hpp"

#include "bracketing.hpp"
#include "numbers.hpp"

#include <algorithm>

namespace thermo {

namespace {

// The boundary bisection stops once its bracket is at most this fraction of the higher pressure:
// 8e-5 mmHg at 800 mmHg.
constexpr double kRelativeTolerance = 1e-7;

} // namespace

AzeotropeSweep sweep_azeotropes(const std::string& Binary_Sys, double from, double to, int steps) {
    return sweep_azeotropes(resolve_system(Binary_Sys), from, to, steps);
}

AzeotropeSweep sweep_azeotropes(const Mixture& mixture, double from, double to, int steps) {
    AzeotropeSweep sweep;
    for (int i = 0; i <= steps; ++i) {
        // From 50 to 800 in 3 steps gives 50, 300, 550 and 800 mmHg; zero steps gives `from` alone
        // without dividing by zero.
        const double P = steps == 0 ? from : from + (to - from) * i / steps;
        const AzeotropeSearch search = find_azeotropes(mixture, P);
        if (search.check.verdict != Verdict::Usable) {
            // A refusal discards what was already found, so a sweep is either complete or empty
            // with `refused` and `refused_at` set.
            sweep = {};
            sweep.refused = search.check;
            sweep.refused_at = P;
            return sweep;
        }
        sweep.pressures.push_back(P);
        sweep.found.push_back(search.azeotropes);
    }
    for (std::size_t i = 1; i < sweep.pressures.size(); ++i) {
        const bool before = !sweep.found[i - 1].empty();
        // True exactly when presence flips between the two steps: one before and none now, or none
        // before and one now.
        if (before == sweep.found[i].empty()) {
            // `from` may exceed `to` in a downward sweep, and bisect needs lo below hi.
            double lo = std::min(sweep.pressures[i - 1], sweep.pressures[i]);
            double hi = std::max(sweep.pressures[i - 1], sweep.pressures[i]);
            // +1 where the presence matches the higher pressure's, so the sign rises towards it.
            const bool at_high = !find_azeotropes(mixture, hi).azeotropes.empty();
            // Each call reruns the whole composition scan; as lo's presence differs from hi's,
            // this is −1 at lo and +1 at hi, hence `rising` true.
            auto matches_high = [&](double P) {
                return (!find_azeotropes(mixture, P).azeotropes.empty()) == at_high ? 1.0 : -1.0;
            };
            sweep.boundaries.push_back(bisect(matches_high, lo, hi, true, kRelativeTolerance * hi));
        }
    }
    return sweep;
}

std::vector<RangeCrossing> range_crossings(const AzeotropeSweep& sweep) {
    std::vector<RangeCrossing> crossings;
    for (std::size_t i = 1; i < sweep.found.size(); ++i) {
        // The n-th flip takes the n-th boundary, both appended in sweep order; `enters` when the
        // earlier step had none, so the direction follows the sweep's.
        if (sweep.found[i - 1].empty() != sweep.found[i].empty() &&
            crossings.size() < sweep.boundaries.size()) {
            crossings.push_back({sweep.boundaries[crossings.size()], sweep.found[i - 1].empty()});
        }
    }
    return crossings;
}

std::string crossing_verb(const RangeCrossing& crossing) {
    return crossing.enters ? "enters" : "leaves";
}

std::string crossing_sentence(const RangeCrossing& crossing, const std::string& unit,
                              double mmHg_per_unit) {
    // Divided into `unit`: 183.576 mmHg at 760 mmHg per atm reads about 0.2416 atm.
    return "The azeotrope " + crossing_verb(crossing) + " the composition range at " +
           message_number(crossing.pressure / mmHg_per_unit) + " " + unit;
}

std::vector<std::string> sweep_sentences(const std::string& system, double from, double to,
                                         const std::string& unit, const AzeotropeSweep& sweep,
                                         double mmHg_per_unit) {
    const std::string range = message_number(from) + " and " + message_number(to) + " " + unit;
    const auto has_one = [](const std::vector<Azeotrope>& found) { return !found.empty(); };
    // A refused sweep has no found entries and lands on this headline too.
    if (std::none_of(sweep.found.begin(), sweep.found.end(), has_one)) {
        return {"No Azeotrope of " + system + " Between " + range};
    }
    // Some azeotrope and no recorded flip means every swept pressure has one.
    if (sweep.boundaries.empty()) {
        return {"Azeotrope at Every Pressure Between " + range};
    }
    std::vector<std::string> sentences{"Azeotrope Between " + range};
    for (const RangeCrossing& crossing : range_crossings(sweep)) {
        sentences.push_back(crossing_sentence(crossing, unit, mmHg_per_unit));
    }
    return sentences;
}

} // namespace thermo
