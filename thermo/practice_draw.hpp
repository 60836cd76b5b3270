// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// What the practice kinds share while they draw a problem: the seeded numbers, the worksheet's
// grid of pressures, the default tolerances and the checks every draw must pass. Internal to
// practice_*.cpp.

#include "practice.hpp"
#include "practice_random.hpp"
#include "pressure_limits.hpp"

#include <optional>
#include <string>

namespace thermo::practice_draw {

// Worksheet steps of a pressure in a unit and the decimals it is printed with.
struct UnitGrid {
    const char* unit;
    double step;
    int decimals;
};
const UnitGrid& unit_grid(const std::string& unit);

struct Context {
    const Mixture& mixture;
    const PracticeSettings& settings;
    PracticeRandom rng;
    double mmHg_per_unit;
    const UnitGrid& grid;

    std::string MVC() const { return mixture.mvc.name; }
    std::string LVC() const { return mixture.lvc.name; }

    // The answer as a worksheet prints it, with its default tolerance or the set's own.
    PracticeAnswer answer(const std::string& name, double value) const;

    double fraction(const NumberRange& range) { return rng.grid(range.min, range.max, 0.01, 2); }
    // A pressure in the unit on the worksheet's grid (NaN when the range holds none).
    double pressure();
    // Whether the whole diagram has a trusted result at this pressure in the unit.
    bool usable(double entered) const;
    // Every temperature of a problem stays above the melting points: no warning on a worksheet.
    bool liquid_at(double T) const;
    // "760 mmHg"
    std::string at(double entered) const;
};

// Where the bubble solves start, as the diagram's do.
double start_temperature(const Mixture& mixture, double x);

// A number in a statement: its shortest form.
std::string t(double v);

// A problem without kind, system, seed and names, or nothing when this draw has no trusted
// answer that a worksheet can show.
using Drawn = std::optional<PracticeProblem>;

Drawn bubble_or_volatility(Context& c, bool volatility);
Drawn dew(Context& c);
Drawn flash_problem(Context& c);
Drawn azeotrope(Context& c);
Drawn pxy(Context& c);

} // namespace thermo::practice_draw
