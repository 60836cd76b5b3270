// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "column_words.hpp"

#include "numbers.hpp"

namespace thermo {

ColumnWords column_words(const std::string& system, double pressure, const std::string& unit,
                         const ColumnSettings& column, const ColumnResult& result) {
    // The label follows how the reflux was given: a plain ratio, or a multiple of Rmin.
    const std::string reflux = column.spec == RefluxSetting::Ratio ? "R" : "R / Rmin";
    ColumnWords words;
    words.inputs = system + " at " + shortest_text(pressure) + " " + unit +
                   ": zF = " + shortest_text(column.zF) + ", q = " + shortest_text(column.q) +
                   ", xD = " + shortest_text(column.xD) + ", xB = " + shortest_text(column.xB) +
                   ", " + reflux + " = " + shortest_text(column.reflux);
    words.results.push_back("Rmin = " + fixed_text(result.Rmin, 3) +
                            ", R = " + fixed_text(result.R, 3));
    // The stage count includes the reboiler, so the last stage listed is the reboiler and its
    // number equals the count.
    words.results.push_back(std::to_string(result.stages.size()) + " theoretical stages (" +
                            fixed_text(result.fractional_stages, 2) + " fractional), feed stage " +
                            std::to_string(result.feed_stage) + "; the reboiler is stage " +
                            std::to_string(result.stages.size()));
    return words;
}

std::vector<ColumnPoint> column_staircase(const ColumnResult& result) {
    // The staircase starts on the diagonal at the distillate composition. With no stages, this
    // point is all that is returned.
    std::vector<ColumnPoint> corners{{result.lines.xD, result.lines.xD}};
    for (std::size_t i = 0; i < result.stages.size(); ++i) {
        const Stage& stage = result.stages[i];
        corners.push_back({stage.x, stage.y});
        // Each stage contributes two corners. For two stages the result is (xD,xD), (x1,y1),
        // (x1,y2), (x2,y2), (x2,x2): the last step drops to the diagonal.
        corners.push_back(
            {stage.x, i + 1 < result.stages.size() ? result.stages[i + 1].y : stage.x});
    }
    return corners;
}

} // namespace thermo
