// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "result_tables.hpp"

#include "component_data.hpp"
#include "numbers.hpp"

#include <algorithm>
#include <sstream>

namespace thermo {

namespace {

// Puts value in place of the first "{}" of pattern: ("x ({})", "Benzene") gives "x (Benzene)".
// Every pattern in this file has exactly one "{}".
std::string filled(const std::string& pattern, const std::string& value) {
    std::string text = pattern;
    text.replace(text.find("{}"), 2, value);
    return text;
}

// Visible width of UTF-8 text ("°" is two bytes, one column).
std::size_t display_width(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
    // counts once: "°C" is three bytes but two columns.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string pad_left(const std::string& text, std::size_t width) {
    const std::size_t shown = display_width(text);
    // Text already as wide as width, or wider, comes back unchanged and is never cut.
    return std::string(width > shown ? width - shown : 0, ' ') + text;
}

} // namespace

ResultTable diagram_point_table(const std::vector<DiagramPoint>& points, const std::string& MVC,
                                const std::string& LVC) {
    ResultTable table;
    table.label_header = "Point";
    table.headers = {filled("x ({})", MVC), filled("y ({})", MVC), "Tb (°C)",
                     filled("gamma1 ({})", MVC), filled("gamma2 ({})", LVC)};
    // Labels start at 1 and follow the order of points.
    int label = 1;
    for (const DiagramPoint& point : points) {
        table.row_labels.push_back(std::to_string(label++));
        // Every value is rounded to 3 decimals here, so the cells already hold the numbers as they
        // will be printed.
        table.rows.push_back({round_scaled(point.x, 3), round_scaled(point.y, 3),
                              round_scaled(point.Tb, 3), round_scaled(point.gamma1, 3),
                              round_scaled(point.gamma2, 3)});
    }
    return table;
}

ResultTable point_table(const PointInputs& inputs, const PointResult& result) {
    // at() throws std::out_of_range for a composition type that is not in fraction_type_dict, so
    // the type must have been checked before this call.
    const std::string& short_label = fraction_type_dict.at(inputs.composition_type);
    ResultTable table;
    table.headers = {"Point #",
                     "Binary System",
                     filled("Pressure ({})", inputs.unit),
                     "Initial Comp. (" + inputs.second_component + " " + short_label + ")",
                     filled("x ({} Mol. Frac.)", inputs.MVC),
                     filled("y ({} Mol. Frac.)", inputs.MVC),
                     "Tb (°C)"};
    // The point number is stored as a double because a cell holds only a double or text. The
    // entered pressure and composition are kept unrounded, exactly as typed.
    table.rows.push_back({static_cast<double>(inputs.point_number), inputs.Binary_Sys,
                          inputs.pressure, inputs.composition, round_scaled(result.x, 3),
                          round_scaled(result.y, 3), round_scaled(result.Tb, 2)});
    return table;
}

ResultTable stage_table(const std::vector<Stage>& stages, const std::string& MVC) {
    ResultTable table;
    table.label_header = "Stage";
    table.headers = {filled("x ({})", MVC), filled("y ({})", MVC), "T (°C)"};
    for (const Stage& stage : stages) {
        // Each stage takes the current label count plus one, so labels run 1, 2, 3 in the order of
        // stages.
        table.row_labels.push_back(std::to_string(table.row_labels.size() + 1));
        table.rows.push_back(
            {round_scaled(stage.x, 4), round_scaled(stage.y, 4), round_scaled(stage.T, 3)});
    }
    return table;
}

ResultTable column_summary_table(const ColumnSettings& column, const ColumnResult& result,
                                 const std::string& MVC) {
    // Decides the fifth row's label, because the entered reflux is either a ratio or a multiple of
    // the minimum.
    const bool ratio = column.spec == RefluxSetting::Ratio;
    ResultTable table;
    table.headers = {"Column"};
    table.row_labels = {filled("Feed zF ({})", MVC),
                        "Feed Quality q",
                        filled("Distillate xD ({})", MVC),
                        filled("Bottoms xB ({})", MVC),
                        ratio ? "Reflux Ratio (Entered)" : "Multiple of Minimum (Entered)",
                        "Minimum Reflux Ratio Rmin",
                        "Reflux Ratio R",
                        "Theoretical Stages",
                        "Fractional Stages",
                        "Feed Stage"};
    // One single-cell row for each label, in the same order. Entered values are kept as given and
    // derived ones are rounded. The theoretical stage count is the number of stages in the result.
    table.rows = {{column.zF},
                  {column.q},
                  {column.xD},
                  {column.xB},
                  {column.reflux},
                  {round_scaled(result.Rmin, 4)},
                  {round_scaled(result.R, 4)},
                  {static_cast<double>(result.stages.size())},
                  {round_scaled(result.fractional_stages, 3)},
                  {static_cast<double>(result.feed_stage)}};
    return table;
}

bool has_label_column(const ResultTable& table) {
    // A heading alone is enough, so a table with no rows still keeps its label column.
    return !table.label_header.empty() || !table.row_labels.empty();
}

std::string cell_text(const Cell& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        return shortest_text(*number);
    }
    // Any cell that is not a number is text and is returned as it is.
    return std::get<std::string>(cell);
}

std::string render_text(const ResultTable& table) {
    const bool labelled = has_label_column(table);
    // First pass: each column is as wide as the widest of its header and its cells, measured in
    // display columns.
    std::vector<std::size_t> widths(table.headers.size(), 0);
    std::size_t label_width = 0;
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        widths[c] = display_width(table.headers[c]);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        if (labelled) {
            // The label column is as wide as its longest row label.
            label_width = std::max(label_width, display_width(table.row_labels[r]));
        }
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            widths[c] = std::max(widths[c], display_width(cell_text(table.rows[r][c])));
        }
    }
    std::ostringstream out;
    // The label heading is not printed here. Blanks as wide as the label column keep each header
    // above its column.
    out << std::string(label_width, ' ');
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        // Columns are separated by two spaces. The first column gets that separator only when a
        // label column comes before it.
        out << (c > 0 || labelled ? "  " : "") << pad_left(table.headers[c], widths[c]);
    }
    out << '\n';
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out << (labelled ? pad_left(table.row_labels[r], label_width) : "");
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            out << (c > 0 || labelled ? "  " : "")
                << pad_left(cell_text(table.rows[r][c]), widths[c]);
        }
        out << '\n';
    }
    return out.str();
}

} // namespace thermo
