// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The analysis the Lab Data page and `brevant-cli lab` show, and its tables.
#include "lab_data_support.hpp"
#include "thermo/lab_analysis.hpp"
#include "thermo/lab_tables.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

// The analysis of the shipped example is built on the first call and kept in a function-local
// static, so every test here reads the same object; a test that wants to alter it must take a
// copy, as the failed-model test does.
const LabAnalysis& example_analysis() {
    static const LabAnalysis analysis =
        analyse_lab_data(lab_test::ethanol_water_example(), resolve_system("Ethanol-Water"));
    return analysis;
}

// Shortens cell_text for the checks on text cells; numeric cells are read with std::get<double>
// instead.
std::string text_of(const Cell& cell) {
    return cell_text(cell);
}

} // namespace

// Index 0 holds the mixture's own constants, unfitted, and indices 1 to 4 hold the fits in
// kFitModels order; every fit must beat the built-in S on the same objective.
TEST(LabAnalysis, TheBuiltInModelBesideTheFourFitsOnOneMeasure) {
    const LabAnalysis& analysis = example_analysis();
    ASSERT_EQ(analysis.models.size(), 5u);
    EXPECT_EQ(analysis.models[0].name, "builtin");
    EXPECT_FALSE(analysis.models[0].fitted);
    EXPECT_EQ(analysis.models[0].model, resolve_system("Ethanol-Water").model);
    const char* names[] = {"wilson", "nrtl", "vanlaar", "margules"};
    // i + 1 because the fits start after the built-in entry at index 0.
    for (int i = 0; i < 4; ++i) {
        const LabModelResult& model = analysis.models[i + 1];
        ASSERT_TRUE(model.ok) << model.name << ": " << model.reason;
        EXPECT_EQ(model.name, names[i]);
        EXPECT_EQ(model.model.kind, kFitModels[i]);
        EXPECT_EQ(model.standard_errors.size(), 2u);
        // S is the fit's objective, and recomputed from the deviations it is the same number:
        // the built-in model's S is comparable with the fits'.
        EXPECT_NEAR(lab_objective(model.deviations.points), model.S, 1e-6 * model.S) << names[i];
        EXPECT_LT(model.S, analysis.models[0].S) << names[i];
    }
    // Index 2 is NRTL; its third parameter must be exactly 0.3, since the tolerance is zero.
    EXPECT_NEAR(analysis.models[2].model.parameters[2], 0.3, 0);
    // Lookup is by name: "vanlaar" sits at index 3, and a name that is not among the five gives
    // nullptr.
    EXPECT_EQ(find_model_result(analysis, "vanlaar"), &analysis.models[3]);
    EXPECT_EQ(find_model_result(analysis, "ideal"), nullptr);
    EXPECT_EQ(first_failed_model(analysis), nullptr);
    EXPECT_TRUE(analysis.herington.ok && analysis.herington.consistent);
    EXPECT_TRUE(analysis.point_test.ok && analysis.point_test.consistent);
}

TEST(LabAnalysis, Tables) {
    const LabAnalysis& analysis = example_analysis();
    const ResultTable statistics = lab_statistics_table(analysis);
    // One row per entry of analysis.models, in the same order; the built-in row's title carries
    // its model kind in brackets.
    EXPECT_EQ(statistics.row_labels, (std::vector<std::string>{"Built-in (Wilson)", "Wilson",
                                                               "NRTL", "van Laar", "Margules"}));
    ASSERT_EQ(statistics.headers.size(), 6u);
    // Column 0 of the statistics table is S rounded to 2 places, and column 4 is the mean |Δy|
    // rounded to 4.
    EXPECT_EQ(std::get<double>(statistics.rows[1][0]), round_scaled(analysis.models[1].S, 2));
    EXPECT_EQ(std::get<double>(statistics.rows[2][4]),
              round_scaled(analysis.models[2].deviations.stats.mean_abs_dy, 4));

    const ResultTable parameters = lab_parameter_table(analysis);
    ASSERT_EQ(parameters.headers.size(), 7u);
    // The parameter table has one row per model: the name, value and error of each of the first
    // two parameters in columns 0 to 5, then the third parameter in column 6. That is why NRTL
    // (row 2) has τ21 in column 3 and 0.3 in column 6, while van Laar (row 3) has "-" in column 6.
    EXPECT_EQ(text_of(parameters.rows[0][0]), "Λ12");
    EXPECT_EQ(text_of(parameters.rows[0][2]), "-"); // the built-in constants have no error
    EXPECT_EQ(text_of(parameters.rows[2][3]), "τ21");
    EXPECT_EQ(std::get<double>(parameters.rows[2][6]), 0.3);
    EXPECT_EQ(text_of(parameters.rows[3][6]), "-");

    const LabPoints data = lab_test::ethanol_water_example();
    // Rows 5 to 25 are the user's row numbers, and the point table labels its rows by them rather
    // than by index.
    std::vector<int> rows;
    for (int i = 0; i < 21; ++i) {
        rows.push_back(i + 5);
    }
    const ResultTable points =
        lab_point_table(data, rows, analysis.models[1].deviations, "Ethanol");
    ASSERT_EQ(points.rows.size(), 21u);
    EXPECT_EQ(points.row_labels.front(), "5");
    EXPECT_EQ(points.headers[1], "x (Ethanol)");
    // Column 0 is the measured temperature in °C: 368.18 K − 273.15 = 95.03.
    EXPECT_EQ(std::get<double>(points.rows[0][0]), 95.03);
    // Column 5 is the Wilson fit's ΔT for the point, rounded to 3 places.
    EXPECT_EQ(std::get<double>(points.rows[0][5]),
              round_scaled(analysis.models[1].deviations.points[0].dT, 3));

    // Each entry is a label and a value; the value is either a number or a text cell, as the
    // get<double> and text_of checks show.
    const auto tests = lab_test_values(analysis, rows);
    ASSERT_EQ(tests.size(), 8u);
    EXPECT_EQ(std::get<double>(tests[0].second), 1.86);
    EXPECT_EQ(std::get<double>(tests[1].second), 7.23);
    EXPECT_EQ(text_of(tests[3].second), "Consistent (D − J = -5.36 ≤ 10)");
    EXPECT_EQ(text_of(tests[6].second), "Consistent (Mean |Δy| = 0.0025 ≤ 0.01)");
    EXPECT_EQ(text_of(tests[7].second), "none");
}

TEST(LabAnalysis, WhatIsNotAResultKeepsItsRowAndSaysWhy) {
    // A vapour far off for one point: the point test flags it by the user's row number.
    LabPoints skewed = lab_test::ethanol_water_example();
    // Only the fourth point (index 3) is moved; since rows start at 10, it must come back as row
    // 13.
    skewed.y[3] += 0.08;
    const LabAnalysis analysis = analyse_lab_data(skewed, resolve_system("Ethanol-Water"));
    ASSERT_TRUE(analysis.point_test.ok);
    std::vector<int> rows(skewed.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = static_cast<int>(i) + 10;
    }
    // flagged_rows turns the point test's indices into the user's row numbers through rows.
    const std::vector<int> flagged = flagged_rows(analysis.point_test, rows);
    ASSERT_FALSE(flagged.empty());
    EXPECT_EQ(flagged.front(), 13);

    // A copy of the shared analysis, so the changes below stay local to this test.
    LabAnalysis failed = example_analysis();
    failed.models[3].ok = false;
    failed.models[3].reason = "it ends on a side of its box";
    EXPECT_EQ(first_failed_model(failed), &failed.models[3]);
    // A failed model keeps its row in the table: column 0 carries "Not a Result: " followed by the
    // reason, and its numbers become "-".
    const ResultTable statistics = lab_statistics_table(failed);
    EXPECT_EQ(text_of(statistics.rows[3][0]), "Not a Result: it ends on a side of its box");
    EXPECT_EQ(text_of(statistics.rows[3][5]), "-");
    failed.herington.ok = false;
    // Herington's verdict prefixes its reason with "No Result: " rather than "Not a Result: ".
    failed.herington.reason = "fewer than 2 points with a measured y";
    EXPECT_EQ(herington_verdict(failed.herington),
              "No Result: fewer than 2 points with a measured y");
}

// model_reason reads "point N" as 1-based and replaces it with rows[N − 1]. Point 1 becomes row 2
// and point 3 becomes row 5. Point 4 lies past the three rows and is left as it stands, and text
// with no point number passes through unchanged.
TEST(LabAnalysis, AReasonNamesThePointsByTheUsersRows) {
    const std::vector<int> rows = {2, 3, 5};
    const struct {
        std::string reason;
        std::string shown;
    } cases[] = {
        {"the bubble point of point 1 cannot be trusted under this model",
         "the bubble point of row 2 cannot be trusted under this model"},
        {"the bubble point of point 3 cannot be trusted at the fitted parameters",
         "the bubble point of row 5 cannot be trusted at the fitted parameters"},
        // No such point, or no number: left as it is.
        {"the bubble point of point 4 is odd", "the bubble point of point 4 is odd"},
        {"no start gives a trusted bubble point for every point",
         "no start gives a trusted bubble point for every point"},
        {"the fit ended on a bound of its parameters",
         "the fit ended on a bound of its parameters"},
    };
    for (const auto& c : cases) {
        // Only the reason is set here; the rest of the result stays default.
        LabModelResult model;
        model.reason = c.reason;
        EXPECT_EQ(model_reason(model, rows), c.shown);
    }
}
