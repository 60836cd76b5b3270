// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/numbers.hpp"
#include "thermo/vle_tables.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

// Linear start temperature between the normal boiling points: the LVC's Tb at x = 0 and the MVC's
// at x = 1, with x the MVC's mole fraction.
double start_T(const std::string& key, double x) {
    const auto& record = system_dict.at(key);
    return component_dict.at(record.MVC).Tb * x + component_dict.at(record.LVC).Tb * (1 - x);
}

// Inverts the Antoine form log10 P = A − B/(T + C) to T = B/(A − log10 P) − C, with P in the same
// units the tests hand to BP.
double antoine_boiling_point(const std::string& component, double P) {
    const auto& [A, B, C] = component_dict.at(component).Pvap;
    return B / (A - std::log10(P)) - C;
}

// The expected T, y and both gammas are written to three decimals and compared after
// round_scaled(…, 3).
struct DiagramCase {
    const char* key;
    double P;
    double x, T, y, gamma1, gamma2;
};

} // namespace

// The four entries are all one standard atmosphere and must come out as exactly 760.0; 1 bar is
// 760 × 100 / 101.325 mmHg, and an unknown unit throws.
TEST(Conversions, PressureUnits) {
    const std::pair<double, const char*> to_760[] = {
        {760, "mmHg"}, {101.325, "kPa"}, {1, "atm"}, {14.696, "psi"}};
    for (const auto& [value, unit] : to_760) {
        EXPECT_EQ(det_sys_pressure(value, unit), 760.0) << unit;
    }
    EXPECT_EQ(det_sys_pressure(1, "bar"), 750.0616827041697);
    EXPECT_EQ(det_sys_pressure(1000, "mbar"), 750.0616827041697);
    EXPECT_THROW(det_sys_pressure(1, "Pa"), std::invalid_argument);
}

TEST(Conversions, CompositionTypes) {
    struct Case {
        const char* key;
        const char* type;
        double entered, x;
    };
    // Expected mole fractions rounded to six places; a volume fraction needs densities, hence the
    // temperature argument of 25.
    const Case cases[] = {
        {"Ethanol-Water", "mass fraction", 0.5, 0.28125},
        {"Heptane-Ethanol", "mass fraction", 0.5, 0.685384},
        {"Ethanol-Water", "volume fraction", 0.5, 0.233288},
        {"Heptane-Ethanol", "volume fraction", 0.5, 0.715414},
        {"Ethanol-Water", "mole fraction", 0.37, 0.37},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(round_scaled(det_mol_comp_L(c.entered, c.type, 25, c.key), 6), c.x)
            << c.key << " " << c.type;
    }
    // For each type the pure ends 0 and 1 must map to exactly 0 and 1, with no rounding drift.
    for (const char* type : {"volume fraction", "mass fraction", "mole fraction"}) {
        EXPECT_EQ(det_mol_comp_L(0, type, 25, "Hexane-Ethanol"), 0.0) << type;
        EXPECT_EQ(det_mol_comp_L(1, type, 25, "Hexane-Ethanol"), 1.0) << type;
    }
    EXPECT_THROW(det_mol_comp_L(0.5, "weight fraction", 25, "Ethanol-Water"),
                 std::invalid_argument);
}

TEST(Equilibrium, DiagramPointsMatchPublishedValues) {
    const double bar = 750.0616827041697;
    // The gammas at the pure ends are the infinite-dilution values of the absent component; the
    // other one is exactly 1.
    const DiagramCase cases[] = {
        {"Ethanol-Water", 760, 0, 100.000, 0.000, 7.730, 1.000},
        {"Ethanol-Water", 760, 0.25, 82.527, 0.547, 1.864, 1.169},
        {"Ethanol-Water", 760, 0.5, 79.979, 0.653, 1.225, 1.485},
        {"Ethanol-Water", 760, 0.75, 78.500, 0.788, 1.042, 1.930},
        {"Ethanol-Water", 760, 1, 78.290, 1.000, 1.000, 2.545},
        {"Ethanol-Water", bar, 0, 99.632, 0.000, 7.730, 1.000},
        {"Ethanol-Water", bar, 0.5, 79.640, 0.654, 1.225, 1.485},
        {"Ethanol-Water", bar, 1, 77.946, 1.000, 1.000, 2.545},
        {"Heptane-Ethanol", 760, 0, 98.430, 0.000, 21.858, 1.000},
        {"Heptane-Ethanol", 760, 0.5, 70.965, 0.633, 1.686, 1.795},
        {"Heptane-Ethanol", 760, 1, 78.290, 1.000, 1.000, 12.306},
    };
    for (const DiagramCase& c : cases) {
        const double To = start_T(c.key, c.x);
        const XYResult xy = EquilibriumXY(c.x, c.P, To, c.key);
        const double T = BP(c.x, c.P, To, c.key);
        EXPECT_EQ(round_scaled(T, 3), c.T) << c.key << " x=" << c.x;
        EXPECT_EQ(round_scaled(xy.y, 3), c.y) << c.key << " x=" << c.x;
        EXPECT_EQ(round_scaled(xy.gamma1, 3), c.gamma1) << c.key << " x=" << c.x;
        EXPECT_EQ(round_scaled(xy.gamma2, 3), c.gamma2) << c.key << " x=" << c.x;
    }
}

TEST(Equilibrium, PureEndsAreAntoineBoilingPointsForEverySystem) {
    for (const auto& [key, record] : system_dict) {
        for (double P : {100.0, 760.0, 750.0616827041697, 5000.0}) {
            const auto lvc = BP_checked(0, P, start_T(key, 0), key);
            // 1 − x of a pure end is 0, so the Antoine inversion of that component alone must give
            // the same temperature within 1e-6.
            const auto mvc = BP_checked(1, P, start_T(key, 1), key);
            ASSERT_TRUE(lvc.trusted && mvc.trusted) << key << " P=" << P;
            EXPECT_NEAR(lvc.value, antoine_boiling_point(record.LVC, P), 1e-6) << key;
            EXPECT_NEAR(mvc.value, antoine_boiling_point(record.MVC, P), 1e-6) << key;
            // y is exactly 0 for pure LVC, but only within 1e-9 of 1 for pure MVC.
            EXPECT_EQ(EquilibriumXY(0, P, start_T(key, 0), key).y, 0.0) << key;
            EXPECT_NEAR(EquilibriumXY(1, P, start_T(key, 1), key).y, 1.0, 1e-9) << key;
        }
    }
    // Starts of 64.7 and 82.26 °C check that the solve converges to the same boiling point from a
    // start of its own.
    EXPECT_EQ(round_scaled(BP(0, 760, 64.7, "Acetone-Methanol"), 3), 64.751);
    EXPECT_EQ(round_scaled(BP(0, 760, 82.26, "Hexane-2-Propanol"), 3), 82.187);
}

TEST(Equilibrium, AzeotropesAt760) {
    for (const auto& [key, record] : system_dict) {
        const DiagramResult diagram = compute_diagram(key, 760, 100);
        ASSERT_TRUE(diagram.trusted) << key;
        bool changes_sign = false;
        // Pairs run from points 1 and 2 up to the last two before the end, leaving out both pure
        // ends where y − x is zero; a product below zero means y − x changed sign, which marks an
        // azeotrope.
        for (std::size_t i = 2; i + 1 < diagram.points.size(); ++i) {
            const auto& a = diagram.points[i - 1];
            const auto& b = diagram.points[i];
            changes_sign = changes_sign || (a.y - a.x) * (b.y - b.x) < 0;
        }
        // Every system except Methanol-2-Propanol must show that sign change at 760 mmHg.
        EXPECT_EQ(changes_sign, key != "Methanol-2-Propanol") << key;
    }
}

TEST(Equilibrium, EquilibriumTXYFindsTheRootNearItsStart) {
    // At 78.2 °C Ethanol-Water has two liquids with the same pressure balance, near 0.866 and
    // 0.957; which one comes back depends only on the start, 0.85 or 0.97.
    const TXYResult low = EquilibriumT_XY(78.2, 760, 0.85, "Ethanol-Water");
    const TXYResult high = EquilibriumT_XY(78.2, 760, 0.97, "Ethanol-Water");
    EXPECT_NEAR(low.xeq, 0.866, 0.001);
    EXPECT_NEAR(high.xeq, 0.957, 0.001);
    EXPECT_NEAR(DeltaP_TXY(low.xeq, 78.2, 760, "Ethanol-Water"), 0, 1e-6);
    EXPECT_NEAR(DeltaP_TXY(high.xeq, 78.2, 760, "Ethanol-Water"), 0, 1e-6);

    // At 85 °C there is only one root, and it is reached even from 0.2, a start well away from
    // 0.127.
    const TXYResult only = EquilibriumT_XY(85, 760, 0.2, "Ethanol-Water");
    EXPECT_EQ(round_scaled(only.xeq, 3), 0.127);
    EXPECT_EQ(round_scaled(only.yeq, 3), 0.473);
}

TEST(Equilibrium, PointChain) {
    struct Case {
        const char* key;
        const char* second;
        double c;
        const char* type;
        double x0, Tb, x, y;
    };
    // Entered fractions are of the key's second component.
    const Case cases[] = {
        {"Ethanol-Water", "Water", 0.5, "mole fraction", 0.5, 79.98, 0.500, 0.653},
        {"Ethanol-Water", "Water", 0.5, "volume fraction", 0.233, 82.77, 0.233, 0.539},
        {"Ethanol-Water", "Water", 0.5, "mass fraction", 0.281, 82.11, 0.281, -1},
        {"Heptane-Ethanol", "Ethanol", 0.5, "mole fraction", 0.5, 70.96, 0.500, 0.633},
        {"Hexane-Ethanol", "Ethanol", 0.3, "mole fraction", 0.7, -1, -1, -1},
        {"Cyclohexane-Ethanol", "Ethanol", 0.3, "mole fraction", 0.3, -1, -1, -1},
    };
    for (const Case& c : cases) {
        const PointResult r = compute_point(c.key, c.second, 760, c.c, c.type);
        ASSERT_TRUE(r.trusted) << c.key;
        EXPECT_EQ(round_scaled(r.x0, 3), c.x0) << c.key << " " << c.type;
        // The solved liquid must be the converted composition itself, within 1e-7.
        EXPECT_NEAR(r.x, r.x0, 1e-7) << c.key;
        if (c.Tb > 0) {
            EXPECT_EQ(round_scaled(r.Tb, 2), c.Tb) << c.key << " " << c.type;
        }
        if (c.y >= 0) {
            EXPECT_EQ(round_scaled(r.y, 3), c.y) << c.key << " " << c.type;
        }
    }
    // An entered 0 of Water leaves pure Ethanol, x = 1, and an entered 1 leaves x = 0.
    for (double pure : {0.0, 1.0}) {
        const PointResult r = compute_point("Ethanol-Water", "Water", 760, pure, "mole fraction");
        ASSERT_TRUE(r.trusted);
        EXPECT_NEAR(r.x, 1 - pure, 1e-7);
    }
}

TEST(Equilibrium, UntrustedSolvesAreReported) {
    struct Case {
        const char* key;
        const char* second;
        double P;
        double x; // a liquid that has no bubble point at P
    };
    const Case cases[] = {
        {"Ethanol-Water", "Water", 0, 0.5},          {"Ethanol-Water", "Water", -760, 0.5},
        {"Ethanol-Water", "Water", NAN, 0.5},        {"Ethanol-Water", "Water", INFINITY, 0.5},
        {"Hexane-2-Propanol", "2-Propanol", 1e7, 0}, {"Methanol-2-Propanol", "2-Propanol", 5e6, 0}};
    for (const Case& c : cases) {
        EXPECT_FALSE(BP_checked(c.x, c.P, 80, c.key).trusted) << c.key << " " << c.P;
        EXPECT_FALSE(EquilibriumXY_checked(c.x, c.P, 80, c.key).trusted) << c.key << " " << c.P;
        EXPECT_FALSE(compute_diagram(c.key, c.P, 5).trusted) << c.key << " " << c.P;
        const double entered = 1 - c.x; // the LVC's fraction of that liquid
        EXPECT_FALSE(compute_point(c.key, c.second, c.P, entered, "mole fraction").trusted)
            << c.key << " " << c.P;
    }
    EXPECT_FALSE(EquilibriumT_XY_checked(80, 0, 0.5, "Ethanol-Water").trusted);
    // The plain form still hands back the final iterate, as it always did.
    EXPECT_GT(BP(0, 1e7, 80, "Hexane-2-Propanol"), 1e6);
}

TEST(Equilibrium, DiagramGrid) {
    // The last grid value is not forced to 1: for N = 50 and 99 it is the double just below 1, so
    // code that compares with 1.0 has to allow for that.
    EXPECT_EQ(diagram_grid(50).back(), 0.9999999999999999);
    EXPECT_EQ(diagram_grid(99).back(), 0.9999999999999999);
    for (int N = 2; N <= 100; ++N) {
        if (N != 50 && N != 99) {
            EXPECT_EQ(diagram_grid(N).back(), 1.0) << N;
        }
    }
    // Five points run from 0 to 1 in equal steps of 0.25.
    EXPECT_EQ(diagram_grid(5), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
}

TEST(Equilibrium, CheckedFormsReturnThePlainValues) {
    for (double x : {0.1, 0.5, 0.9}) {
        const double To = start_T("Heptane-Ethanol", x);
        EXPECT_EQ(BP_checked(x, 760, To, "Heptane-Ethanol").value,
                  BP(x, 760, To, "Heptane-Ethanol"));
        EXPECT_EQ(EquilibriumXY_checked(x, 760, To, "Heptane-Ethanol").value.y,
                  EquilibriumXY(x, 760, To, "Heptane-Ethanol").y);
        const double T = BP(x, 760, To, "Heptane-Ethanol");
        // BP's temperature is the root of DeltaP, so DeltaP there must be within 1e-6 of zero.
        EXPECT_NEAR(DeltaP(T, x, 760, "Heptane-Ethanol"), 0, 1e-6);
    }
}

TEST(Equilibrium, DiagramTemperaturesAreWhatAnIndependentBpSolveReturnsBitForBit) {
    // The diagram solves each composition once and takes BP's temperature from EquilibriumXY's
    // solve; a separate BP solve from the same start must give the very same double.
    const auto bits = [](double value) { // std::bit_cast, which emscripten's libc++ lacks
        // Copies the double into an integer so the comparison is bit for bit and tells apart
        // values that EXPECT_EQ on doubles would treat as equal.
        std::uint64_t b = 0;
        std::memcpy(&b, &value, sizeof b);
        return b;
    };
    const double pressures[] = {150, 760, 2500}; // mmHg, usable for every system
    const int point_counts[] = {5, 50, 99, 100};
    int compared = 0;
    for (const auto& [key, record] : system_dict) {
        for (double P : pressures) {
            for (int N : point_counts) {
                const DiagramResult diagram = compute_diagram(key, P, N);
                ASSERT_TRUE(diagram.trusted) << key << " " << P << " " << N;
                // The grid has exactly N points, and the diagram keeps every one of them.
                ASSERT_EQ(diagram.points.size(), static_cast<std::size_t>(N));
                for (const DiagramPoint& point : diagram.points) {
                    const double To = start_T(key, point.x);
                    const auto Tb = BP_checked(point.x, P, To, key);
                    const auto xy = EquilibriumXY_checked(point.x, P, To, key);
                    ASSERT_TRUE(Tb.trusted && xy.trusted) << key << " " << P << " " << point.x;
                    EXPECT_EQ(bits(point.Tb), bits(Tb.value)) << key << " " << P << " " << point.x;
                    EXPECT_EQ(bits(point.y), bits(xy.value.y)) << key << " " << P << " " << point.x;
                    EXPECT_EQ(bits(point.gamma1), bits(xy.value.gamma1)) << key << " " << point.x;
                    EXPECT_EQ(bits(point.gamma2), bits(xy.value.gamma2)) << key << " " << point.x;
                    ++compared;
                }
            }
        }
    }
    // This only holds with 18 systems in system_dict: 18 × 3 pressures × 254 points is 13716
    // comparisons, so it also shows that no loop was skipped.
    EXPECT_EQ(compared, 18 * 3 * (5 + 50 + 99 + 100));
}

TEST(Equilibrium, RootsAtZeroAreTrustedThoughMinpackCannotTestThemRelatively) {
    // A pure LVC in the point chain (root x = 0) and bubble points near 0 °C: MINPACK stops
    // with info 4 or 5 on the exact root, since its test is relative to the unknown's size.
    struct Case {
        const char* key;
        const char* second;
        double P;
    };
    const Case pure_lvc[] = {{"Acetone-Methanol", "Methanol", 2000},
                             {"Methanol-Ethyl Acetate", "Ethyl Acetate", 100},
                             {"Ethanol-Water", "Water", 760}};
    for (const Case& c : pure_lvc) {
        for (const char* type : {"mole fraction", "mass fraction", "volume fraction"}) {
            // An entered 1 of the second component, here the LVC, leaves x = 0, a root MINPACK
            // cannot confirm relatively.
            const PointResult r = compute_point(c.key, c.second, c.P, 1, type);
            EXPECT_TRUE(r.trusted) << c.key << " " << c.P << " " << type;
            EXPECT_NEAR(r.x, 0, 1e-12) << c.key;
            EXPECT_NEAR(r.y, 0, 1e-12) << c.key;
        }
    }
    // At 15.532 mmHg the second grid point of Heptane-Ethanol boils within 0.01 of 0 °C.
    const DiagramResult cold = compute_diagram("Heptane-Ethanol", 15.532, 50);
    EXPECT_TRUE(cold.trusted);
    ASSERT_EQ(cold.points.size(), 50u);
    EXPECT_NEAR(cold.points[1].Tb, 0.0, 0.01);
}
