// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "lab_tables.hpp"

#include "bubble_fit.hpp"
#include "model_text.hpp"
#include "numbers.hpp"

#include <cctype>
#include <cmath>

namespace thermo {

namespace {

// Filler for every cell that has no value: NaN numbers, the cells of a model that is not a result,
// parameters a model does not have, and missing standard errors.
const std::string kNone = "-";

// Rounds by scaling to n decimals, but any NaN becomes "-" instead of a number cell; this is how a
// point without a measured y shows "-" in the point table.
Cell rounded(double v, int n) {
    return std::isnan(v) ? Cell{kNone} : Cell{round_scaled(v, n)};
}

// A model that is not a result: why, then "-" in the other cells.
std::vector<Cell> failed_row(const LabModelResult& model, std::size_t columns) {
    // The reason goes in the first cell, and resize pads the rest with "-" up to `columns`, so a
    // failed model's row is exactly as wide as the headers.
    std::vector<Cell> row{"Not a Result: " + model.reason};
    row.resize(columns, kNone);
    return row;
}

// Returns the three cells for parameter j: its symbol, its value and its standard error. A model
// with no parameter j gets three "-" so that every row keeps seven columns. A standard_errors list
// that is shorter or empty gives "-" for the error alone.
std::vector<Cell> parameter_cells(const LabModelResult& model, std::size_t j) {
    const auto names = descriptor(model.model.kind).parameters;
    if (j >= names.size()) {
        return {kNone, kNone, kNone};
    }
    const Cell error =
        j < model.standard_errors.size() ? rounded(model.standard_errors[j], 4) : Cell{kNone};
    return {std::string(names[j].symbol), rounded(model.model.parameters[j], 4), error};
}

} // namespace

// A model that was not fitted is the mixture's own model, labelled by where the mixture came from.
// A fitted model is looked up by name for its canonical title, and a name find_model does not know
// is shown as it stands.
std::string model_title(const LabModelResult& model) {
    if (!model.fitted) {
        const std::string source =
            model.source == MixtureSource::File ? "Mixture File" : "Built-in";
        // A library model names its data too: "Mixture File (UNIFAC, ChemSep 8.32)".
        const std::string title =
            model.model.varying ? model_text(model.model) : model_title(model.model.kind);
        return source + " (" + title + ")";
    }
    const ModelDescriptor* known = find_model(model.name);
    return known ? model_title(known->kind) : model.name;
}

std::string best_fit_text(const LabAnalysis& analysis) {
    // best_fit returns null when no fit is a result, which gives the "None" text.
    const LabModelResult* best = best_fit(analysis);
    return best ? "Best Fit " + model_title(*best) + " (S = " + fixed_text(best->S, 2) + ")"
                : "Best Fit None (S = -)";
}

std::string lab_objective_note(const LabAnalysis& analysis) {
    // The scales are quoted from the fit's own constants, so the note stays true if
    // kFitTemperatureScale or kFitVapourScale change.
    std::string note = "S is the weighted sum of squares of the deviations, ΔT in units of " +
                       message_number(kFitTemperatureScale) + " K and Δy in units of " +
                       message_number(kFitVapourScale) + ": the lower, the better.";
    const std::string margin = message_number(100 * kEqualFitMargin) + " %";
    for (const std::vector<const LabModelResult*>& group : equally_good_groups(analysis)) {
        std::string names;
        // Joins the titles with commas and a final "and": a group of A, B, C gives "A, B and C",
        // two give "A and B", one gives "A".
        for (std::size_t i = 0; i < group.size(); ++i) {
            names += (i == 0                  ? ""
                      : i + 1 == group.size() ? " and "
                                              : ", ") +
                     model_title(*group[i]);
        }
        note += " " + names + " fit about equally well (S within " + margin + " of each other).";
    }
    return note;
}

ResultTable lab_statistics_table(const LabAnalysis& analysis) {
    ResultTable table;
    table.headers = {"S", "Mean |ΔT| (K)", "Max |ΔT| (K)", "Mean ΔT (K)", "Mean |Δy|", "Max |Δy|"};
    for (const LabModelResult& model : analysis.models) {
        // The label is pushed before the ok check, so row_labels and rows stay the same length
        // even for failed models.
        table.row_labels.push_back(model_title(model));
        if (!model.ok) {
            table.rows.push_back(failed_row(model, table.headers.size()));
            continue;
        }
        const DeviationStats& s = model.deviations.stats;
        // When no point has a measured y (n_y is 0), both Δy columns are "-" rather than
        // statistics over no points.
        const bool has_y = s.n_y > 0;
        table.rows.push_back({rounded(model.S, 2), rounded(s.mean_abs_dT, 3),
                              rounded(s.max_abs_dT, 3), rounded(s.mean_dT, 3),
                              has_y ? rounded(s.mean_abs_dy, 4) : Cell{kNone},
                              has_y ? rounded(s.max_abs_dy, 4) : Cell{kNone}});
    }
    return table;
}

ResultTable lab_parameter_table(const LabAnalysis& analysis) {
    ResultTable table;
    table.headers = {"Parameter 1", "Value",      "Std. Error", "Parameter 2",
                     "Value",       "Std. Error", "α"};
    for (const LabModelResult& model : analysis.models) {
        table.row_labels.push_back(model_title(model));
        if (!model.ok) {
            table.rows.push_back(failed_row(model, table.headers.size()));
            continue;
        }
        // The first two parameter triples fill six columns, then α makes the seventh.
        std::vector<Cell> row = parameter_cells(model, 0);
        const std::vector<Cell> second = parameter_cells(model, 1);
        row.insert(row.end(), second.begin(), second.end());
        // Only NRTL fills α, and it is read as its third parameter; every other kind gets "-".
        row.push_back(model.model.kind == ModelKind::Nrtl ? rounded(model.model.parameters[2], 4)
                                                          : Cell{kNone});
        table.rows.push_back(row);
    }
    return table;
}

ResultTable lab_point_table(const LabPoints& data, const std::vector<int>& rows,
                            const Deviations& deviations, const std::string& MVC) {
    ResultTable table;
    table.headers = {"T exp (°C)",  "x (" + MVC + ")",      "y exp (" + MVC + ")",
                     "T calc (°C)", "y calc (" + MVC + ")", "ΔT (K)",
                     "Δy"};
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Labels come from `rows` where it is long enough, otherwise from the 1-based position.
        // With rows {2, 3, 4}, point i = 1 is labelled "3"; with no rows it is labelled "2".
        table.row_labels.push_back(std::to_string(i < rows.size() ? rows[i] : int(i) + 1));
        std::vector<Cell> row{rounded(data.T_celsius[i], 3), rounded(data.x[i], 4),
                              rounded(data.y[i], 4)};
        // A point beyond the deviations' points keeps its three measured cells, and resize pads
        // the four calculated cells with "-".
        if (i < deviations.points.size()) {
            const PointDeviation& p = deviations.points[i];
            row.insert(row.end(), {rounded(p.T_calc, 3), rounded(p.y_calc, 4), rounded(p.dT, 3),
                                   rounded(p.dy, 4)});
        } else {
            row.resize(table.headers.size(), kNone);
        }
        table.rows.push_back(row);
    }
    return table;
}

std::vector<int> flagged_rows(const PointTest& test, const std::vector<int>& rows) {
    std::vector<int> flagged;
    // test.flagged holds 0-based point positions, mapped through `rows`, with i + 1 as the
    // fallback when `rows` is too short.
    for (const int i : test.flagged) {
        flagged.push_back(static_cast<std::size_t>(i) < rows.size() ? rows[i] : i + 1);
    }
    return flagged;
}

std::string herington_verdict(const HeringtonTest& test) {
    // A failed test gives only its reason, prefixed "No Result".
    if (!test.ok) {
        return "No Result: " + test.reason;
    }
    const std::string difference = fixed_text(test.D - test.J, 2);
    // The stored consistent flag alone picks the sentence; the 10 in the text is only quoted and
    // is not compared here.
    return test.consistent ? "Consistent (D − J = " + difference + " ≤ 10)"
                           : "Not Consistent (D − J = " + difference + " > 10)";
}

std::string herington_summary(const HeringtonTest& test) {
    // Without a result there are no areas to show, so the summary is just the verdict.
    if (!test.ok) {
        return herington_verdict(test);
    }
    return "D = " + fixed_text(test.D, 2) + ", J = " + fixed_text(test.J, 2) + "; " +
           herington_verdict(test);
}

std::string point_test_verdict(const PointTest& test) {
    if (!test.ok) {
        return "No Result: " + test.reason;
    }
    const std::string mean = fixed_text(test.stats.mean_abs_dy, 4);
    // As with Herington, the flag decides and 0.01 is only quoted text.
    return test.consistent ? "Consistent (Mean |Δy| = " + mean + " ≤ 0.01)"
                           : "Not Consistent (Mean |Δy| = " + mean + " > 0.01)";
}

std::vector<std::pair<std::string, Cell>> lab_test_values(const LabAnalysis& analysis,
                                                          const std::vector<int>& rows) {
    const HeringtonTest& h = analysis.herington;
    const PointTest& t = analysis.point_test;
    std::string flagged;
    // The flagged rows are joined as "3, 7, 12". The last value distinguishes three cases: "none"
    // for a test with a result and nothing flagged, "-" for a test without a result, and the list
    // otherwise.
    for (const int row : flagged_rows(t, rows)) {
        flagged += (flagged.empty() ? "" : ", ") + std::to_string(row);
    }
    return {{"Herington D", h.ok ? rounded(h.D, 2) : Cell{kNone}},
            {"Herington J", h.ok ? rounded(h.J, 2) : Cell{kNone}},
            {"Herington D − J", h.ok ? rounded(h.D - h.J, 2) : Cell{kNone}},
            {"Herington Verdict", herington_verdict(h)},
            {"Point Test Mean |Δy|", t.ok ? rounded(t.stats.mean_abs_dy, 4) : Cell{kNone}},
            {"Point Test Max |Δy|", t.ok ? rounded(t.stats.max_abs_dy, 4) : Cell{kNone}},
            {"Point Test Verdict", point_test_verdict(t)},
            {"Point Test Flagged Rows", t.ok ? (flagged.empty() ? "none" : flagged) : kNone}};
}

namespace {

// Joins the comment lines with single spaces, skipping the separator while the text is still
// empty: {"", "a"} gives "a". An empty list, or one of empty lines only, gives "-".
std::string joined_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text.empty() ? kNone : text;
}

} // namespace

std::vector<std::pair<std::string, Cell>> lab_block_values(const LabDataInfo& data,
                                                           const LabPoints& points,
                                                           const LabAnalysis& analysis,
                                                           const std::vector<int>& rows) {
    // The five data values come first, then lab_test_values in its own order; the saved block
    // depends on this order.
    std::vector<std::pair<std::string, Cell>> values = {
        {"Pressure (" + data.unit + ")", data.pressure},
        {"Data", data.source},
        {"Citation", joined_lines(data.citation)},
        {"Data Points", static_cast<double>(points.size())},
        {"NRTL α", data.alpha}};
    for (auto& value : lab_test_values(analysis, rows)) {
        values.push_back(std::move(value));
    }
    return values;
}

std::vector<std::pair<std::string, ResultTable>> lab_block_tables(const LabPoints& points,
                                                                  const std::vector<int>& rows,
                                                                  const LabAnalysis& analysis,
                                                                  const std::string& MVC) {
    // Failed models still appear in Statistics and Parameters, but they get no point table because
    // they have no deviations to show.
    std::vector<std::pair<std::string, ResultTable>> tables = {
        {"Statistics", lab_statistics_table(analysis)},
        {"Parameters", lab_parameter_table(analysis)}};
    for (const LabModelResult& model : analysis.models) {
        if (model.ok) {
            tables.emplace_back("Row / " + model_title(model),
                                lab_point_table(points, rows, model.deviations, MVC));
        }
    }
    return tables;
}

// Rewrites each "point N" in the reason as "row rows[N−1]". With rows {2, 3, 4}, "the bubble point
// of point 3" becomes "the bubble point of row 4", while "point of" is left alone because no
// digits follow it.
std::string model_reason(const LabModelResult& model, const std::vector<int>& rows) {
    // The solves count the points from 1 in the order given ("point 3"); the user knows rows.
    static const std::string kPoint = "point ";
    std::string text = model.reason;
    std::size_t at = 0;
    while ((at = text.find(kPoint, at)) != std::string::npos) {
        std::size_t end = at + kPoint.size();
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        const std::size_t digits = end - at - kPoint.size();
        // Fewer than nine digits keep std::stoi within int range; no digits, or nine or more, give
        // n = 0, and the text stays as it is.
        const int n = digits > 0 && digits < 9 ? std::stoi(text.substr(at + kPoint.size())) : 0;
        // An N outside 1..rows.size() is left unchanged. The scan resumes after the inserted "row
        // …" or after the digits, so no text is scanned twice.
        if (n >= 1 && static_cast<std::size_t>(n) <= rows.size()) {
            const std::string row = "row " + std::to_string(rows[n - 1]);
            text.replace(at, end - at, row);
            at += row.size();
        } else {
            at = end;
        }
    }
    return text;
}

} // namespace thermo
