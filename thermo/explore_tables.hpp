// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// The Explore views' saved tables and labelled values, as the desktop's Save records them: one
// place for the desktop, brevant-cli and the browser edition.

#include "thermo/azeotrope_sweep.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/mccabe_thiele.hpp"
#include "thermo/result_tables.hpp"

#include <string>
#include <utility>
#include <vector>

namespace thermo {

// The block's first table: "Save #", "View", "Binary System", "MVC", "LVC", then the values.
ResultTable view_info_table(const std::string& view, const std::string& system,
                            const std::string& MVC, const std::string& LVC,
                            const LabelledValues& values, int save_number);

// A column's labelled values: pressure and unit, then column_summary_table's rows.
LabelledValues column_values(double pressure, const std::string& unit, const ColumnSettings& column,
                             const ColumnResult& result, const std::string& MVC);

// x, y, the bubble pressure in `unit` (mmHg_per_unit mmHg each) and the gammas, rounded to 3
// decimals, rows 1 to N.
ResultTable isothermal_table(const std::vector<IsothermalPoint>& points, const std::string& MVC,
                             const std::string& LVC, const std::string& unit, double mmHg_per_unit);

// One row per swept pressure (in `unit`): the first azeotrope's x, T and kind, or "-" and "none".
ResultTable azeotrope_sweep_table(const AzeotropeSweep& sweep, const std::string& MVC,
                                  const std::string& unit, double mmHg_per_unit);

// The sweep's range as entered, its steps, and where the azeotrope first enters or leaves the
// range, labelled by which way it goes as crossing_sentence words it ("Enters the Range at",
// "Leaves the Range at"; "Enters or Leaves the Range at" with "-" when it does neither).
LabelledValues azeotrope_sweep_values(double from, double to, int steps, const std::string& unit,
                                      const AzeotropeSweep& sweep, double mmHg_per_unit);

} // namespace thermo
