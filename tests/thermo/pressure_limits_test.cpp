// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/equilibrium.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/limit_messages.hpp"
#include "thermo/pressure_limits.hpp"
#include "thermo/vle_tables.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

double start_T(const Mixture& records, double x) {
    return records.mvc.Tb * x + records.lvc.Tb * (1 - x);
}

// The second component whose fraction 1 - x the point chain turns back into MVC fraction x.
std::string second_of(const std::string& key) {
    const auto& record = system_dict.at(key);
    return key == record.MVC + "-" + record.LVC ? record.LVC : record.MVC;
}

double entered_for(const std::string& key, double x) {
    return second_of(key) == system_dict.at(key).MVC ? x : 1 - x;
}

} // namespace

TEST(CriticalTemperatures, EveryComponentHasOneAboveItsBoilingPoint) {
    const std::pair<const char*, double> tabulated[] = {
        {"Ethanol", 513.9}, {"Water", 647.1}, {"Hexane", 507.6}, {"2-Propanol", 508.3}};
    for (const auto& [name, Tc] : tabulated) {
        EXPECT_EQ(critical_temperature_dict.at(name), Tc) << name;
    }
    ASSERT_EQ(critical_temperature_dict.size(), component_dict.size());
    for (const auto& [name, record] : component_dict) {
        EXPECT_GT(critical_temperature_dict.at(name) - 273.15, record.Tb + 100) << name;
    }
    const Mixture& hexane_propanol = resolve_system("Hexane-2-Propanol");
    EXPECT_EQ(lower_critical_temperature(hexane_propanol).component, "Hexane");
    EXPECT_EQ(higher_antoine_pole(hexane_propanol).component, "2-Propanol");
    EXPECT_EQ(higher_antoine_pole(hexane_propanol).celsius, -132.93);
}

// A diagram's limits come from the coefficients: a system that shares a built-in's names but not
// its coefficients gets limits of its own, and the built-in's do not change.
TEST(PressureLimits, DiagramLimitsBelongToTheCoefficients) {
    const Mixture& built_in = resolve_system("Ethanol-Water");
    const PressureCheck first = check_pressure(built_in, 760, Scope::WholeRange);

    Mixture changed = built_in;
    changed.lvc.Pvap[0] += 0.05;
    const PressureCheck other = check_pressure(changed, 760, Scope::WholeRange);
    EXPECT_NE(other.upper, first.upper);

    const PressureCheck again = check_pressure(built_in, 760, Scope::WholeRange);
    EXPECT_EQ(again.upper, first.upper);
    EXPECT_EQ(again.lower, first.lower);
    // What a plain scan finds for the changed system.
    double lowest_at_critical = 1e300;
    for (int i = 0; i <= 1000; ++i) {
        lowest_at_critical = std::min(lowest_at_critical,
                                      bubble_pressure(changed, i / 1000.0, other.critical.celsius));
    }
    EXPECT_LE(other.upper, lowest_at_critical);
    EXPECT_GT(other.upper, lowest_at_critical * (1 - 1e-6));
}

// The diagram limit is exact: at it every bubble temperature of the range stays at or below the
// critical bound and one reaches it; a hair above, the run is refused; a hair below, it solves.
TEST(PressureLimits, DiagramLimitIsTheLowestBubblePressureAtTheCriticalBound) {
    for (const char* key : {"Hexane-2-Propanol", "Ethanol-Water", "Acetone-Methanol",
                            "Methanol-2-Propanol", "Cyclohexane-1-Propanol"}) {
        const Mixture& records = resolve_system(key);
        const PressureCheck check = check_pressure(records, 760, Scope::WholeRange);
        ASSERT_EQ(check.verdict, Verdict::Usable) << key;
        const double Tc = check.critical.celsius;
        double hottest = -1e9;
        for (int i = 0; i <= 2000; ++i) {
            const double x = i / 2000.0;
            const auto Tb = BP_checked(x, check.upper, start_T(records, x), records);
            ASSERT_TRUE(Tb.trusted) << key << " x=" << x;
            hottest = std::max(hottest, Tb.value);
        }
        EXPECT_LE(hottest, Tc + 1e-9) << key;
        EXPECT_GT(hottest, Tc - 1e-4) << key;

        const DiagramResult inside = compute_diagram(key, check.upper * (1 - 1e-9), 50);
        ASSERT_TRUE(inside.trusted) << key;
        for (const DiagramPoint& point : inside.points) {
            EXPECT_LE(point.Tb, Tc) << key << " x=" << point.x;
        }
        const DiagramResult outside = compute_diagram(key, check.upper * (1 + 1e-9), 50);
        EXPECT_FALSE(outside.trusted) << key;
        EXPECT_EQ(outside.check.verdict, Verdict::AboveCritical) << key;
        EXPECT_TRUE(outside.points.empty()) << key;
    }
}

// The diagram's limits are the extremes of the bubble pressure over the whole range, found
// between the steps of a coarse scan: a dense scan never finds a lower pressure at the critical
// bound or a higher one at the lowest liquid temperature. The Margules liquids take the
// smallest bubble pressure at the critical bound inside the range, near the pure MVC: A21 just
// below ln(P1/P2) there makes the pressure rise over the last few hundredths of x.
TEST(PressureLimits, DiagramLimitsAreTheExtremesOfADenseScan) {
    struct Case {
        std::string key;
        double below_ln_ratio; // 0: the built-in model; else A21 = ln(P1/P2) at Tc minus this
    };
    const Case cases[] = {{"Ethanol-Water", 0},        {"Acetone-Methanol", 0},
                          {"Hexane-2-Propanol", 0},    {"Cyclohexane-1-Propanol", 0},
                          {"Acetone-Methanol", 0.002}, {"Acetone-Methanol", 0.01},
                          {"Acetone-Methanol", 0.05}};
    constexpr int kDense = 20000;
    for (const Case& c : cases) {
        Mixture mixture = resolve_system(c.key);
        const double Tc = lower_critical_temperature(mixture).celsius;
        if (c.below_ln_ratio > 0) {
            const double ratio = bubble_pressure(mixture, 1, Tc) / bubble_pressure(mixture, 0, Tc);
            mixture.model = {ModelKind::Margules, {-0.3, std::log(ratio) - c.below_ln_ratio, 0}};
        }
        const PressureCheck check = check_pressure(mixture, 760, Scope::WholeRange);
        double lowest_at_critical = 1e300;
        double highest_at_bottom = 0;
        for (int i = 0; i <= kDense; ++i) {
            const double x = static_cast<double>(i) / kDense;
            lowest_at_critical = std::min(lowest_at_critical, bubble_pressure(mixture, x, Tc));
            highest_at_bottom =
                std::max(highest_at_bottom, bubble_pressure(mixture, x, check.lowest.celsius));
        }
        const std::string name = c.key + " " + std::to_string(c.below_ln_ratio);
        EXPECT_LE(check.upper, lowest_at_critical * (1 + 1e-15)) << name;
        EXPECT_GT(check.upper, lowest_at_critical * (1 - 1e-9)) << name;
        EXPECT_GE(check.lower, highest_at_bottom * (1 - 1e-15)) << name;
        EXPECT_LT(check.lower, highest_at_bottom * (1 + 1e-9)) << name;
        if (c.below_ln_ratio > 0) { // the fixture does what it says: the least is not at x = 1
            EXPECT_LT(check.upper, bubble_pressure(mixture, 1, Tc) * (1 - 1e-7)) << name;
        }
    }
}

TEST(PressureLimits, PointLimitsAreTheBubblePressuresAtTheBounds) {
    for (const char* key : {"Hexane-2-Propanol", "Ethanol-Water", "Heptane-Ethanol"}) {
        const Mixture& records = resolve_system(key);
        for (double x : {0.0, 0.3, 0.9, 1.0}) {
            const PressureCheck check = check_pressure(records, 760, Scope::Liquid, x);
            const auto at_limit = BP_checked(x, check.upper, start_T(records, x), records);
            ASSERT_TRUE(at_limit.trusted) << key << " x=" << x;
            EXPECT_NEAR(at_limit.value, check.critical.celsius, 1e-9) << key << " x=" << x;

            const std::string second = second_of(key);
            const double c = entered_for(key, x);
            EXPECT_TRUE(
                compute_point(key, second, check.upper * (1 - 1e-9), c, "mole fraction").trusted)
                << key << " x=" << x;
            const PointResult above =
                compute_point(key, second, check.upper * (1 + 1e-9), c, "mole fraction");
            EXPECT_FALSE(above.trusted) << key << " x=" << x;
            EXPECT_EQ(above.check.verdict, Verdict::AboveCritical) << key << " x=" << x;
        }
    }
}

// Towards the higher Antoine pole that component's vapour pressure vanishes: the bubble pressure
// left is the other component's share there, the lowest pressure with a bubble point. This is
// the lower limit of a mixture whose melting points are not known.
TEST(PressureLimits, WithoutMeltingPointsTheLowerLimitIsWhereTheBubblePointReachesThePole) {
    Mixture records = resolve_system("Hexane-2-Propanol");
    records.mvc.Tm.reset();
    EXPECT_FALSE(lowest_liquid_temperature(records).melting);
    const PressureCheck check = check_pressure(records, 760, Scope::Liquid, 0.5);
    const double pole = -records.lvc.Pvap[2];
    const auto [gamma1, gamma2] = gammas(records.model, 0.5, pole);
    const auto& [A, B, C] = records.mvc.Pvap;
    EXPECT_DOUBLE_EQ(check.lower, 0.5 * gamma1 * std::pow(10.0, A - B / (pole + C)));

    const auto above = BP_checked(0.5, check.lower * (1 + 1e-6), 75, records);
    EXPECT_TRUE(above.trusted);
    EXPECT_GT(above.value, pole);
    EXPECT_LT(above.value, pole + 1);
    EXPECT_EQ(check_pressure(records, check.lower * (1 - 1e-6), Scope::Liquid, 0.5).verdict,
              Verdict::BelowAntoineReach);
    // The pure component of the pole boils at every positive pressure.
    EXPECT_EQ(check_pressure(records, 1e-300, Scope::Liquid, 0).lower, 0.0);
    EXPECT_EQ(check_pressure(records, 1e-300, Scope::Liquid, 0).verdict, Verdict::Usable);
}

TEST(PressureLimits, VerdictsForPressuresThatAreNotUsable) {
    const std::pair<double, Verdict> cases[] = {{0, Verdict::NotPositive},
                                                {-760, Verdict::NotPositive},
                                                {NAN, Verdict::NotPositive},
                                                {INFINITY, Verdict::AboveCritical},
                                                {1e-6, Verdict::BelowMeltingPoint},
                                                {1e7, Verdict::AboveCritical},
                                                {760, Verdict::Usable}};
    for (const auto& [P, verdict] : cases) {
        EXPECT_EQ(check_pressure("Hexane-2-Propanol", P, Scope::WholeRange).verdict, verdict) << P;
    }
}

TEST(LimitMessages, ReasonsAndRanges) {
    struct Case {
        double P;
        Scope scope;
        double fraction;
        const char* entered;
        const char* unit;
        int decimals;
        const char* reason;
        const char* advice;
    };
    const Case cases[] = {
        {1e7, Scope::WholeRange, 0, "10000000", "mmHg", 3,
         "Bubble Point of Hexane-2-Propanol at 10000000 mmHg Lies Above the Critical "
         "Temperature of Hexane (234.45 °C)!",
         "Please Enter a Pressure up to 22642.3 mmHg."},
        {1e-6, Scope::Liquid, 0.5, "0.000001", "mmHg", -1,
         "Bubble Point of Hexane-2-Propanol at 0.000001 mmHg Lies Below the Melting Point of "
         "Hexane (-95 °C)!",
         "Please Enter a Pressure of at Least 0."},
        {0, Scope::WholeRange, 0, "0", "bar", 3, "No Bubble Point for Hexane-2-Propanol at 0 bar!",
         "Please Enter a Pressure of at Least 0.001 and up to 30.187 bar."},
        {0, Scope::Liquid, 0, "0", "mmHg", -1, "No Bubble Point for Hexane-2-Propanol at 0 mmHg!",
         "Please Enter a Pressure of at Least 0."},
        {1e7, Scope::Vapour, 0.5, "10000000", "mmHg", -1,
         "Dew Point of Hexane-2-Propanol at 10000000 mmHg Lies Above the Critical Temperature of "
         "Hexane (234.45 °C)!",
         "Please Enter a Pressure up to "},
    };
    for (const Case& c : cases) {
        const PressureCheck check =
            check_pressure("Hexane-2-Propanol", det_sys_pressure(c.P, c.unit), c.scope, c.fraction);
        const LimitMessage message =
            pressure_refusal("Hexane-2-Propanol", c.entered, c.unit, check, c.decimals);
        EXPECT_EQ(message.reason, c.reason);
        EXPECT_EQ(message.advice.rfind(c.advice, 0), 0u) << message.advice;
    }
}

// Entering the limit as shown always works: an upper limit converted back stays at or below the
// exact one, a lower limit stays above it, and both are within 6 significant digits of it.
TEST(LimitMessages, ShownLimitsAreInsideTheRangeInEveryUnit) {
    for (const std::string& unit : kPressureUnits) {
        for (double limit : {22642.353, 26183.086, 1.30301e-6, 760.0, 0.75006168270416971}) {
            for (const int decimals : {-1, 3}) {
                const std::string down = limit_in_unit(limit, unit, Rounding::Down, decimals);
                const std::string up = limit_in_unit(limit, unit, Rounding::Up, decimals);
                const double shown_down = det_sys_pressure(std::stod(down), unit);
                const double shown_up = det_sys_pressure(std::stod(up), unit);
                EXPECT_LE(shown_down, limit) << unit << " " << down;
                EXPECT_GT(shown_up, limit) << unit << " " << up;
                if (decimals < 0) {
                    EXPECT_GT(shown_down, limit * (1 - 2e-5)) << unit << " " << down;
                    EXPECT_LT(shown_up, limit * (1 + 2e-5)) << unit << " " << up;
                }
                EXPECT_EQ(down.find('e'), std::string::npos) << down;
            }
        }
    }
}

// Nothing is liquid below the lower of the two melting points: for a pressure that is the
// pressure at which the point reaches it, exactly as the upper limit reaches the critical
// temperature.
TEST(PressureLimits, LowerLimitIsWhereThePointReachesTheLowerMeltingPoint) {
    struct Case {
        const char* key;
        const char* component;
        double celsius;
    };
    const Case cases[] = {{"Hexane-Ethanol", "Ethanol", -114},
                          {"Ethanol-Water", "Ethanol", -114},
                          {"Cyclohexane-2-Propanol", "2-Propanol", -89},
                          {"Hexane-1-Propanol", "1-Propanol", -126}};
    for (const Case& c : cases) {
        const Mixture& mixture = resolve_system(c.key);
        const LowerBound lowest = lowest_liquid_temperature(mixture);
        EXPECT_TRUE(lowest.melting) << c.key;
        EXPECT_EQ(lowest.component, c.component) << c.key;
        EXPECT_EQ(lowest.celsius, c.celsius) << c.key;
        const PressureCheck liquid = check_pressure(mixture, 760, Scope::Liquid, 0.4);
        EXPECT_DOUBLE_EQ(liquid.lower, bubble_pressure(mixture, 0.4, c.celsius)) << c.key;
        EXPECT_EQ(check_pressure(mixture, liquid.lower * (1 - 1e-9), Scope::Liquid, 0.4).verdict,
                  Verdict::BelowMeltingPoint)
            << c.key;
        const auto above = BP_checked(0.4, liquid.lower * (1 + 1e-6), 20, mixture);
        EXPECT_TRUE(above.trusted) << c.key;
        EXPECT_NEAR(above.value, c.celsius, 1e-3) << c.key;
        // The whole range: the largest of the compositions' limits.
        const PressureCheck range = check_pressure(mixture, 760, Scope::WholeRange);
        for (double x = 0; x <= 1; x += 0.05) {
            EXPECT_LE(bubble_pressure(mixture, x, c.celsius), range.lower * (1 + 1e-12)) << c.key;
        }
        // A vapour condenses at the melting point at its dew pressure there.
        const PressureCheck vapour = check_pressure(mixture, 760, Scope::Vapour, 0.5);
        EXPECT_GT(vapour.lower, 0) << c.key;
    }
}

TEST(LimitMessages, MeltingPointsBoundTemperaturesAndWarn) {
    const IsothermalResult cold = compute_isothermal("Ethanol-Water", -120, 5);
    EXPECT_FALSE(cold.usable);
    const LimitMessage refused =
        temperature_refusal("Ethanol-Water", -120, cold.critical, cold.lowest);
    EXPECT_EQ(
        refused.reason,
        "Liquid of Ethanol-Water at -120 °C Lies Below the Melting Point of Ethanol (-114 °C)!");
    EXPECT_EQ(refused.advice, "Please Enter a Temperature from -114 °C up to 240.75 °C.");
    const LimitMessage hot = temperature_refusal("Ethanol-Water", 300, cold.critical, cold.lowest);
    EXPECT_EQ(hot.reason, "Liquid of Ethanol-Water at 300 °C Lies Above the Critical Temperature "
                          "of Ethanol (240.75 °C)!");
    EXPECT_EQ(hot.advice, refused.advice);

    const Mixture& ethanol_water = resolve_system("Ethanol-Water");
    EXPECT_EQ(melting_warning(ethanol_water, -0.5),
              "below the melting point of Water (0 °C): part of this diagram may be solid");
    EXPECT_EQ(melting_warning(ethanol_water, 0), "");
    EXPECT_EQ(melting_warning(resolve_system("Hexane-Ethanol"), -100, "this point"),
              "below the melting point of Hexane (-95 °C): this point may be solid");
    Mixture unknown = ethanol_water;
    unknown.mvc.Tm.reset();
    unknown.lvc.Tm.reset();
    EXPECT_EQ(melting_warning(unknown, -50), "");
}
