// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "lab_analysis.hpp"
#include "result_tables.hpp"

#include <string>
#include <utility>
#include <vector>

namespace thermo {

// The tables of a lab data analysis as the Lab Data page shows them, the "Lab Data" sheet holds
// them and `brevant-cli lab` prints them. Values are rounded by scaling: S to 2 decimals,
// temperatures and ΔT to 3, fractions, Δy and parameters to 4. A model that is not a result
// keeps its row, "-" in every cell but the first, which says why.

// "Built-in (Wilson)" (the mixture's own model; "Mixture File (van Laar)" for an opened
// mixture's), "Wilson", "NRTL", "van Laar", "Margules" (model_text.hpp names the models).
std::string model_title(const LabModelResult& model);

// "Best Fit van Laar (S = 16.61)", or "Best Fit None (S = -)" when no fit is a result.
std::string best_fit_text(const LabAnalysis& analysis);

// The line under the models table: what S is and, for each group of models whose S lie within
// kEqualFitMargin of each other (equally_good_groups), that they fit about equally well.
std::string lab_objective_note(const LabAnalysis& analysis);

// One row per model: "S", "Mean |ΔT| (K)", "Max |ΔT| (K)", "Mean ΔT (K)", "Mean |Δy|",
// "Max |Δy|".
ResultTable lab_statistics_table(const LabAnalysis& analysis);

// One row per model: "Parameter 1", "Value", "Std. Error", "Parameter 2", "Value",
// "Std. Error", "α" (NRTL's fixed third parameter, "-" for the others).
ResultTable lab_parameter_table(const LabAnalysis& analysis);

// One row per data point, labelled by `rows` (as the user numbers the rows): "T exp (°C)",
// "x (MVC)", "y exp (MVC)", "T calc (°C)", "y calc (MVC)", "ΔT (K)", "Δy"; a missing y is "-".
ResultTable lab_point_table(const LabPoints& data, const std::vector<int>& rows,
                            const Deviations& deviations, const std::string& MVC);

// The two tests as labelled values: D, J, D − J and the verdict of Herington's test; mean and
// max |Δy|, the verdict and the flagged rows (numbered by `rows`) of the point test.
std::vector<std::pair<std::string, Cell>> lab_test_values(const LabAnalysis& analysis,
                                                          const std::vector<int>& rows);

// What a saved lab block records of the data besides the points: the pressure as shown in its
// unit, the data's name (its file's, or "Pasted"), its comment lines and NRTL's fixed α.
struct LabDataInfo {
    double pressure = 0;
    std::string unit;
    std::string source;
    std::vector<std::string> citation;
    double alpha = 0.3;
};

// The saved block's labelled values after the system's: "Pressure (<unit>)", "Data", "Citation"
// (the comment lines joined, "-" when none), "Data Points", "NRTL α", then lab_test_values.
std::vector<std::pair<std::string, Cell>> lab_block_values(const LabDataInfo& data,
                                                           const LabPoints& points,
                                                           const LabAnalysis& analysis,
                                                           const std::vector<int>& rows);

// The saved block's tables, each with its title: "Statistics", "Parameters", then
// "Row / <model title>" with lab_point_table for each model that is a result.
std::vector<std::pair<std::string, ResultTable>> lab_block_tables(const LabPoints& points,
                                                                  const std::vector<int>& rows,
                                                                  const LabAnalysis& analysis,
                                                                  const std::string& MVC);

// The flagged points of the point test, numbered by `rows`.
std::vector<int> flagged_rows(const PointTest& test, const std::vector<int>& rows);

// Plain verdicts: "Consistent (D − J = −5.36 ≤ 10)", "Not Consistent (mean |Δy| = 0.0123 > 0.01)"
// or why the test gives no result.
std::string herington_verdict(const HeringtonTest& test);
std::string point_test_verdict(const PointTest& test);
// The verdict after the two areas it compares: "D = 12.34, J = 5.67; Consistent (…)".
std::string herington_summary(const HeringtonTest& test);

// Why a model is not a result, its points named by `rows` as the user numbers them ("the bubble
// point of row 5 cannot be trusted ..." for the first point of a table whose header is row 1).
std::string model_reason(const LabModelResult& model, const std::vector<int>& rows);

} // namespace thermo
