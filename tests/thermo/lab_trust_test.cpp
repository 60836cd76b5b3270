// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Lab data that give no result: data that cannot belong to the system (refused before fitting),
// data that cannot determine the parameters, and the best fit and its note.
#include "lab_data_support.hpp"
#include "thermo/lab_analysis.hpp"
#include "thermo/lab_refusal.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/least_squares.hpp"

#include <gtest/gtest.h>

using namespace thermo;

namespace {

// Resolved anew on each call; nothing is cached here.
const Mixture& ethanol_water() {
    return resolve_system("Ethanol-Water");
}

// Consecutive user row numbers starting at first, one per point.
std::vector<int> rows_from(int first, std::size_t n) {
    std::vector<int> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        rows[i] = first + static_cast<int>(i);
    }
    return rows;
}

// Fields in order T, x, y, P. P is 101.3 kPa in mmHg: 101.3 / 101.325 × 760 ≈ 759.81.
LabPoints points(std::vector<double> T, std::vector<double> x, std::vector<double> y) {
    return {std::move(T), std::move(x), std::move(y), 101.3 / 101.325 * 760};
}

} // namespace

TEST(LabRefusal, DataThatCannotBelongToTheSystem) {
    const LabPoints example = lab_test::ethanol_water_example();
    // Rows start at 4 in this test, so index 4 is row 8. Because the column was in kelvin, the
    // sentence quotes 95.03 K as typed next to its −178.12 °C.
    LabPoints kelvin_typed = example; // 95.03 typed into a T/K column: −178.12 °C
    kelvin_typed.T_celsius[4] = 95.03 - 273.15;
    kelvin_typed.T_entered_in_kelvin = true;
    LabPoints celsius_typed = example; // 350 (K) typed into a T/°C column
    // Index 3 is row 7: 350 °C is above ethanol's 240.75 °C.
    celsius_typed.T_celsius[3] = 350;
    LabPoints too_hot = example;
    too_hot.T_celsius[2] = 380;
    LabPoints one_off = example;
    // Index 6 is row 10: 120 °C is 20 K above the 100.0 °C end of the boiling range, more than the
    // 10 K allowed.
    one_off.T_celsius[6] = 120;
    struct Case {
        const char* what;
        const LabPoints& data;
        const char* system;
        std::string sentence;
        int row;
    };
    // An empty sentence with row 0 means the data are accepted. When the whole set is out of
    // range, as with the wrong system, the refusal names no row.
    const Case cases[] = {
        {"the shipped example", example, "Ethanol-Water", "", 0},
        {"ethanol-water data as Acetone-Methanol", example, "Acetone-Methanol",
         "the measured temperatures, 78.1–95.0 °C, lie outside the 55.5–64.7 °C that "
         "Acetone-Methanol boils at under 101.3 kPa: is this the right system?",
         0},
        // Quoted as typed, with the likely slip named.
        {"a celsius temperature in a kelvin column", kelvin_typed, "Ethanol-Water",
         "row 8: the temperature 95.03 K (-178.12 °C) lies below the melting point of Ethanol "
         "(-114 °C), where no liquid of Ethanol-Water exists: is this column in °C?",
         8},
        {"a kelvin temperature in a celsius column", celsius_typed, "Ethanol-Water",
         "row 7: the temperature 350 °C lies above the critical temperature of Ethanol "
         "(240.75 °C), where no liquid of Ethanol-Water exists: is this column in K?",
         7},
        {"above the critical temperature", too_hot, "Ethanol-Water",
         "row 6: the temperature 380 °C lies above the critical temperature of Ethanol "
         "(240.75 °C), where no liquid of Ethanol-Water exists: is this column in K?",
         6},
        {"one row far off", one_off, "Ethanol-Water",
         "row 10: the temperature 120 °C lies more than 10 K outside the 78.2–100.0 °C that "
         "Ethanol-Water boils at under 101.3 kPa.",
         10},
    };
    for (const Case& c : cases) {
        // The condition text ("101.3 kPa") appears in the sentence as given.
        const LabRefusal refusal = lab_data_refusal(c.data, resolve_system(c.system),
                                                    rows_from(4, c.data.size()), "101.3 kPa");
        EXPECT_EQ(refusal.sentence, c.sentence) << c.what;
        EXPECT_EQ(refusal.row, c.row) << c.what;
    }
}

// Data measured at one pressure and given another are refused naming the pressure that fits
// them: 760 mmHg, or one the caller names (the simulator's).
TEST(LabRefusal, APressureThatDoesNotFitTheDataIsNamed) {
    LabPoints at_500 = lab_test::ethanol_water_example(); // measured at 101.3 kPa
    // Temperatures measured at 1 atm but given 500 mmHg lie above the bubble temperatures there.
    at_500.P = 500;
    const LabPoints made_at_500 = lab_test::made_by(ethanol_water().model, ethanol_water(), 500, 9);
    // Made at 500 mmHg but given 760 mmHg, the temperatures lie below the bubble temperatures.
    LabPoints given_760 = made_at_500;
    given_760.P = 760;
    LabPoints at_700 = lab_test::ethanol_water_example(); // 8 % low: too little to tell
    at_700.P = 700;
    struct Case {
        const char* what;
        const LabPoints& data;
        std::string condition;
        LabPressures pressures;
        std::string sentence;
        int row = 0;
    };
    const std::string fit = " these temperatures would fit: was the pressure ";
    // With default pressures the proposed pressure is 760 mmHg. With the unit "kPa", the same
    // pressures are shown in kPa: 500 mmHg is 66.661 kPa and 760 mmHg is 101.325 kPa. A listed
    // pressure with its label is proposed under that label instead. With no pressure that fits, a
    // single row is refused: index 6 (row 8) at 68.1143 °C, more than 10 K below 78.2 °C.
    const Case cases[] = {
        {"1 atm data at 500 mmHg",
         at_500,
         "500 mmHg",
         {},
         "the measured temperatures lie 10.4 K above the bubble temperatures of Ethanol-Water "
         "under 500 mmHg (the median over the rows); at 760 mmHg" +
             fit + "760 mmHg?"},
        {"in the user's unit",
         at_500,
         "66.661 kPa",
         {"kPa", {}},
         "the measured temperatures lie 10.4 K above the bubble temperatures of Ethanol-Water "
         "under 66.661 kPa (the median over the rows); at 101.325 kPa" +
             fit + "101.325 kPa?"},
        // The simulator's pressure as the student entered it, whatever the data's unit.
        {"the simulator's pressure",
         given_760,
         "101.325 kPa",
         {"kPa", {{500, "500 mmHg"}}},
         "the measured temperatures lie 10.5 K below the bubble temperatures of Ethanol-Water "
         "under 101.325 kPa (the median over the rows); at 500 mmHg" +
             fit + "500 mmHg?"},
        // Without the pressure they were measured at, they are data that do not fit.
        {"no pressure that fits them",
         given_760,
         "760 mmHg",
         {},
         "row 8: the temperature 68.1143 °C lies more than 10 K outside the 78.2–100.0 °C that "
         "Ethanol-Water boils at under 760 mmHg.",
         8},
        {"a small offset", at_700, "700 mmHg", {}, ""},
    };
    for (const Case& c : cases) {
        const LabRefusal refusal = lab_data_refusal(
            c.data, ethanol_water(), rows_from(2, c.data.size()), c.condition, c.pressures);
        EXPECT_EQ(refusal.sentence, c.sentence) << c.what;
        EXPECT_EQ(refusal.row, c.row) << c.what;
    }
}

// Data whose compositions cannot carry two parameters are no fit, and Herington's test gives no
// verdict on x values that cannot carry its polynomial.
TEST(LabAnalysis, DataThatCannotDetermineTheParameters) {
    const LabPoints example = lab_test::ethanol_water_example();
    // Only x = 0 and 1 occur, so there is no composition strictly between them.
    const LabPoints pure_ends = points({100, 78.3, 100, 78.3}, {0, 1, 0, 1}, {0, 1, 0, 1});
    // One distinct x here, and two in two_x: both fewer than the three needed.
    const LabPoints one_x =
        points({81.5, 81.6, 81.4, 81.5}, {0.3, 0.3, 0.3, 0.3}, {0.575, 0.58, 0.57, 0.575});
    const LabPoints two_x =
        points({84.0, 84.1, 81.5, 81.6}, {0.15, 0.15, 0.3, 0.3}, {0.5, 0.51, 0.575, 0.58});
    // Indices 4 to 11 of the example: x runs from 0.244 to 0.67, enough distinct values for the
    // fits but not for Herington's polynomial.
    LabPoints narrow; // four x, all within 0.3 of each other
    for (int i = 0; i < 8; ++i) {
        narrow.T_celsius.push_back(example.T_celsius[4 + i]);
        narrow.x.push_back(example.x[4 + i]);
        narrow.y.push_back(example.y[4 + i]);
    }
    narrow.P = example.P;
    struct Case {
        const char* what;
        const LabPoints& data;
        bool fits;
        bool herington;
    };
    const Case cases[] = {
        {"the shipped example", example, true, true},
        {"only the pure ends", pure_ends, false, false},
        {"all at one x", one_x, false, false},
        {"two distinct x", two_x, false, false},
        {"x spanning 0.4", narrow, true, false},
    };
    const std::string too_few = "the data have fewer than 3 distinct compositions between x = 0 "
                                "and 1, too few to determine the parameters";
    for (const Case& c : cases) {
        const LabAnalysis analysis = analyse_lab_data(c.data, ethanol_water());
        // Starts at 1 because the built-in model at index 0 is not fitted.
        for (std::size_t i = 1; i < analysis.models.size(); ++i) {
            const LabModelResult& model = analysis.models[i];
            EXPECT_EQ(model.ok, c.fits) << c.what << ", " << model.name << ": " << model.reason;
            if (!c.fits) {
                // Every fit refuses with the same sentence and gives no standard errors.
                EXPECT_EQ(model.reason, too_few) << c.what;
                EXPECT_TRUE(model.standard_errors.empty()) << c.what;
            }
        }
        EXPECT_EQ(analysis.herington.ok, c.herington)
            << c.what << ": " << analysis.herington.reason;
        // best_fit gives nullptr exactly when no fitted model succeeded.
        EXPECT_EQ(best_fit(analysis) != nullptr, c.fits) << c.what;
    }
}

// The best fit is the lowest S, a perfect fit (S = 0) included; of equal S the first model.
TEST(LabAnalysis, BestFitAndTheNoteOnS) {
    LabAnalysis analysis = analyse_lab_data(lab_test::ethanol_water_example(), ethanol_water());
    ASSERT_EQ(analysis.models.size(), 5u);
    EXPECT_EQ(best_fit(analysis)->name, "vanlaar");
    // S is shown rounded to 2 places: the van Laar optimum 16.6138… becomes 16.61.
    EXPECT_EQ(best_fit_text(analysis), "Best Fit van Laar (S = 16.61)");
    const std::string what_S = "S is the weighted sum of squares of the deviations, ΔT in units "
                               "of 0.1 K and Δy in units of 0.005: the lower, the better.";
    EXPECT_EQ(lab_objective_note(analysis), what_S);
    struct Case {
        const char* what;
        std::vector<double> S; // builtin, wilson, nrtl, vanlaar, margules
        std::vector<bool> ok;
        const char* best;
        std::string equal;
    };
    // A model that is not ok is passed over even at a lower S (NRTL with S = 1 in the second
    // case), and a tie goes to the earlier model. The built-in entry is never chosen, even when it
    // is the only one that is ok, but it does join the groups of similar S in the note. Within
    // each group the names follow increasing S (10, 10.3, 10.4), and the group with the lower S
    // comes first.
    const Case cases[] = {
        {"a perfect fit", {5, 3, 0, 2, 4}, {true, true, true, true, true}, "nrtl", ""},
        {"a perfect fit after a worse one",
         {5, 3, 1, 0, 4},
         {true, true, false, true, true},
         "vanlaar",
         ""},
        {"a tie",
         {5, 2, 3, 2, 4},
         {true, true, true, true, true},
         "wilson",
         " Wilson and van Laar fit about equally well (S within 5 % of each other)."},
        {"three alike and two alike",
         {10.3, 10, 10.4, 2, 2.05},
         {true, true, true, true, true},
         "vanlaar",
         " van Laar and Margules fit about equally well (S within 5 % of each other). Wilson, "
         "Built-in (Wilson) and NRTL fit about equally well (S within 5 % of each other)."},
        {"no fit", {5, 0, 0, 0, 0}, {true, false, false, false, false}, "", ""},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < 5; ++i) {
            analysis.models[i].S = c.S[i];
            analysis.models[i].ok = c.ok[i];
        }
        const LabModelResult* best = best_fit(analysis);
        EXPECT_EQ(best ? best->name : "", c.best) << c.what;
        EXPECT_EQ(lab_objective_note(analysis), what_S + c.equal) << c.what;
    }
    // The last case leaves every fit failed, so the text shows "None" and "-".
    EXPECT_EQ(best_fit_text(analysis), "Best Fit None (S = -)");
}

TEST(LabAnalysis, TheMixturesOwnModelIsNamedByItsSource) {
    LabModelResult own;
    own.name = "builtin";
    own.model = {ModelKind::VanLaar, {1.8, 0.9, 0}};
    EXPECT_EQ(model_title(own), "Built-in (van Laar)");
    // Only the source changes the built-in's title prefix; the bracketed kind stays the same.
    own.source = MixtureSource::File;
    EXPECT_EQ(model_title(own), "Mixture File (van Laar)");
    LabModelResult fitted = own;
    fitted.name = "nrtl";
    fitted.fitted = true;
    // A fitted model is titled by its kind alone.
    EXPECT_EQ(model_title(fitted), "NRTL");
}

// Standard errors only where the data determine the parameters: a Jacobian of full rank. Linear
// residuals r_i = a_i θ0 + b_i θ1 − c_i; the columns below are equal, nearly equal (1e-10
// apart, beyond any fit's resolution) or independent.
TEST(LeastSquares, StandardErrorsOnlyWhereTheJacobianHasFullRank) {
    struct Case {
        double tilt; // b_i = a_i (1 + tilt · i)
        bool determined;
    };
    for (const Case c : {Case{0, false}, Case{1e-10, false}, Case{0.5, true}}) {
        LeastSquaresProblem problem;
        problem.m = 4;
        problem.n = 2;
        // a_i = 1 + i, so a is (1, 2, 3, 4). With tilt 0.5, b is (1, 3, 6, 10), independent of a.
        // With tilt 0 the two columns are equal, and with tilt 1e-10 they are nearly equal.
        const auto b = [c](int i) { return (1.0 + i) * (1 + c.tilt * i); };
        problem.residuals = [b](const double* theta, double* r) {
            for (int i = 0; i < 4; ++i) {
                r[i] = (1.0 + i) * theta[0] + b(i) * theta[1] - 0.1 * i * i;
            }
            return true;
        };
        // The Jacobian is stored column by column: jac[i] is ∂r_i/∂θ0 and jac[i + 4] is ∂r_i/∂θ1.
        problem.jacobian = [b](const double*, double* jac) {
            for (int i = 0; i < 4; ++i) {
                jac[i] = 1.0 + i;
                jac[i + 4] = b(i);
            }
            return true;
        };
        const std::vector<double> errors = standard_errors(problem, {0.1, 0.2}, 0.3);
        // When the rank is not full, the result is an empty vector rather than two errors.
        EXPECT_EQ(errors.size(), c.determined ? 2u : 0u) << c.tilt;
    }
}
