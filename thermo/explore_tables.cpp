// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/explore_tables.hpp"

#include "thermo/azeotropes.hpp"
#include "thermo/numbers.hpp"

namespace thermo {

// The five fixed rows come first, in label order. Each labelled value then adds one label and one
// one-cell row, keeping row_labels and rows the same length, so an empty values list leaves just
// those five rows.
ResultTable view_info_table(const std::string& view, const std::string& system,
                            const std::string& MVC, const std::string& LVC,
                            const LabelledValues& values, int save_number) {
    ResultTable table;
    table.headers = {"Save & Input Info"};
    table.row_labels = {"Save #", "View", "Binary System", "MVC", "LVC"};
    table.rows = {{static_cast<double>(save_number)}, {view}, {system}, {MVC}, {LVC}};
    for (const auto& [label, value] : values) {
        table.row_labels.push_back(label);
        table.rows.push_back({value});
    }
    return table;
}

LabelledValues column_values(double pressure, const std::string& unit, const ColumnSettings& column,
                             const ColumnResult& result, const std::string& MVC) {
    // Pressure comes first, then every summary row. Only each summary row's first cell is kept,
    // and any further cells are dropped.
    LabelledValues values = {{"Pressure (" + unit + ")", pressure}};
    const ResultTable summary = column_summary_table(column, result, MVC);
    // Labels are read at the same index as rows, which relies on the summary table holding one
    // label per row.
    for (std::size_t i = 0; i < summary.rows.size(); ++i) {
        values.emplace_back(summary.row_labels[i], summary.rows[i][0]);
    }
    return values;
}

ResultTable isothermal_table(const std::vector<IsothermalPoint>& points, const std::string& MVC,
                             const std::string& LVC, const std::string& unit,
                             double mmHg_per_unit) {
    ResultTable table;
    table.label_header = "Point";
    table.headers = {"x (" + MVC + ")", "y (" + MVC + ")", "P (" + unit + ")",
                     "gamma1 (" + MVC + ")", "gamma2 (" + LVC + ")"};
    for (const IsothermalPoint& point : points) {
        // A row's label is the count of labels so far plus one, so the first point is "1" and the
        // third is "3".
        table.row_labels.push_back(std::to_string(table.row_labels.size() + 1));
        // The bubble pressure is converted out of mmHg before rounding: 1520 mmHg with
        // mmHg_per_unit 760 shows as 2.
        table.rows.push_back({round_scaled(point.x, 3), round_scaled(point.y, 3),
                              round_scaled(point.P / mmHg_per_unit, 3),
                              round_scaled(point.gamma1, 3), round_scaled(point.gamma2, 3)});
    }
    return table;
}

ResultTable azeotrope_sweep_table(const AzeotropeSweep& sweep, const std::string& MVC,
                                  const std::string& unit, double mmHg_per_unit) {
    ResultTable table;
    table.headers = {"Pressure (" + unit + ")", "x (" + MVC + ")", "T (°C)", "Kind"};
    // sweep.found is read at the same index as sweep.pressures, one list of azeotropes per swept
    // pressure; row i is labelled i + 1.
    for (std::size_t i = 0; i < sweep.pressures.size(); ++i) {
        const double P = sweep.pressures[i] / mmHg_per_unit;
        table.row_labels.push_back(std::to_string(i + 1));
        // A pressure with no azeotrope keeps its pressure cell, with "-" for x and T and "none"
        // for the kind.
        if (sweep.found[i].empty()) {
            table.rows.push_back({round_scaled(P, 3), "-", "-", "none"});
            continue;
        }
        // Only the first azeotrope found at a pressure is shown, with x rounded to 4 decimals and
        // T to 3.
        const Azeotrope& azeotrope = sweep.found[i].front();
        table.rows.push_back({round_scaled(P, 3), round_scaled(azeotrope.x, 4),
                              round_scaled(azeotrope.T, 3), azeotrope_kind(azeotrope)});
    }
    return table;
}

namespace {

// Which way the first crossing goes in the sweep's direction, as the sentence says it.
std::string crossing_label(const std::vector<RangeCrossing>& crossings) {
    // With no crossing the label names both directions.
    if (crossings.empty()) {
        return "Enters or Leaves";
    }
    return crossings.front().enters ? "Enters" : "Leaves";
}

} // namespace

LabelledValues azeotrope_sweep_values(double from, double to, int steps, const std::string& unit,
                                      const AzeotropeSweep& sweep, double mmHg_per_unit) {
    // The label's direction comes from range_crossings, but its cell comes from the first entry of
    // sweep.boundaries, converted from mmHg and rounded to 3 decimals, or "-" when there are no
    // boundaries.
    return {{"Pressure From (" + unit + ")", from},
            {"Pressure To (" + unit + ")", to},
            {"Steps", static_cast<double>(steps)},
            {crossing_label(range_crossings(sweep)) + " the Range at (" + unit + ")",
             sweep.boundaries.empty()
                 ? Cell{std::string("-")}
                 : Cell{round_scaled(sweep.boundaries.front() / mmHg_per_unit, 3)}}};
}

} // namespace thermo
