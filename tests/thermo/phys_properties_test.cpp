// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/numbers.hpp"
#include "thermo/phys_properties.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace thermo;

namespace {

// A system in which the component is the MVC, so the first value of every pair is its own.
std::string system_with_mvc(const std::string& component) {
    // The first choice is a system where the component is the MVC, then one where it is the LVC,
    // and an empty key if it appears in neither.
    for (const auto& [key, record] : system_dict) {
        if (record.MVC == component) {
            return key;
        }
    }
    for (const auto& [key, record] : system_dict) {
        if (record.LVC == component) {
            return key;
        }
    }
    return {};
}

// Calls the given Pair-returning property through a member pointer and takes the half that belongs
// to the component: first when it is the system's MVC, second otherwise.
double own_value(const std::string& component, double T, Pair (Phys_properties::*op)() const) {
    const std::string key = system_with_mvc(component);
    const Phys_properties props(T, key);
    const Pair pair = (props.*op)();
    return system_dict.at(key).MVC == component ? pair.first : pair.second;
}

} // namespace

TEST(PhysProperties, LiquidDensityAt25C) {
    const std::pair<const char*, double> cases[] = {
        {"Hexane", 656.000},     {"Cyclohexane", 773.000},  {"Heptane", 682.000},
        {"Isooctane", 690.000},  {"Ethanol", 787.000},      {"1-Propanol", 802.000},
        {"2-Propanol", 787.244}, {"Methanol", 782.661},     {"Acetone", 786.000},
        {"Water", 1012.111},     {"Ethyl Acetate", 894.000}};
    for (const auto& [component, density] : cases) {
        EXPECT_EQ(round_scaled(own_value(component, 25, &Phys_properties::LiqDensity), 3), density)
            << component;
    }
}

TEST(PhysProperties, VapourPressureAtNormalBoilingPoint) {
    for (const auto& [name, record] : component_dict) {
        // Each component is evaluated at its stored Tb. With these records, 2-Propanol and
        // Methanol round to 762.233 and 758.496 rather than 760.000.
        const double expected = name == "2-Propanol" ? 762.233
                                : name == "Methanol" ? 758.496
                                                     : 760.0;
        EXPECT_EQ(round_scaled(own_value(name, record.Tb, &Phys_properties::VaporPressure), 3),
                  expected)
            << name;
    }
}

TEST(PhysProperties, PairsFollowTheRecordNotTheKeyOrder) {
    const Pair water = Phys_properties(78.29, "Ethanol-Water").VaporPressure();
    // Ethanol is this record's MVC: at 78.29 its pressure is 760, and water's 331.126 sits second.
    EXPECT_EQ(round_scaled(water.first, 3), 760.0);
    EXPECT_EQ(round_scaled(water.second, 3), 331.126);
    const Pair heptane = Phys_properties(78.29, "Heptane-Ethanol").VaporPressure();
    // The key names heptane first, yet the first value is still ethanol's 760, so the pair order
    // comes from the record's MVC.
    EXPECT_EQ(round_scaled(heptane.first, 3), 760.0);
}

TEST(PhysProperties, WilsonForEthanolWaterIndependentOfTemperature) {
    struct Case {
        double x, gamma1, gamma2;
    };
    // x is the first component's mole fraction, so at x = 0 that component is infinitely dilute,
    // with γ1 ≈ 7.73, and each γ is 1 where its own component is pure. The same values at 25,
    // 78.29 and 150 show these constants do not vary with T.
    const Case cases[] = {{0, 7.730096, 1}, {0.5, 1.225436, 1.485438}, {1, 1, 2.545179}};
    for (const Case& c : cases) {
        for (double T : {25.0, 78.29, 150.0}) {
            const Pair g = Phys_properties(T, "Ethanol-Water").Wilson(c.x);
            EXPECT_EQ(round_scaled(g.first, 6), c.gamma1) << c.x;
            EXPECT_EQ(round_scaled(g.second, 6), c.gamma2) << c.x;
        }
    }
    // These ends are exactly 1.0, not just after rounding.
    EXPECT_EQ(Phys_properties(50, "Ethanol-Water").Wilson(0).second, 1.0);
    EXPECT_EQ(Phys_properties(50, "Ethanol-Water").Wilson(1).first, 1.0);
}

TEST(PhysProperties, WilsonEndsMatchTheirClosedForms) {
    for (const auto& [key, record] : system_dict) {
        const auto [G12, G21] = record.Wilson;
        const Phys_properties props(60, key);
        // Infinite-dilution Wilson limit: ln γ1 = 1 − ln Λ12 − Λ21 at x = 0, so γ1 = exp(1 − Λ21)
        // / Λ12. The second form swaps the indices.
        EXPECT_NEAR(props.Wilson(0).first, std::exp(1 - G21) / G12, 1e-12) << key;
        EXPECT_NEAR(props.Wilson(1).second, std::exp(1 - G12) / G21, 1e-12) << key;
    }
}

TEST(PhysProperties, PropertiesNoRunCalls) {
    const Phys_properties hot(78.29, "Ethanol-Water");
    const Phys_properties room(25, "Ethanol-Water");
    struct Case {
        const char* what;
        Pair value;
        double first, second;
    };
    // Each pair is rounded to 6 decimals, with the MVC's value first.
    const Case cases[] = {
        {"VapDensity", hot.VapDensity(), 1.595106, 0.624172},
        {"HeatCapacityL", room.HeatCapacityL(), 113.258289, 76.391670},
        {"LiqViscosity", room.LiqViscosity(), 1.072551, 0.881766},
        {"HeatVaporization", hot.HeatVaporization(), 39.400000, 41.375294},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(round_scaled(c.value.first, 6), c.first) << c.what;
        EXPECT_EQ(round_scaled(c.value.second, 6), c.second) << c.what;
    }
    // VapDensity(380) is half the no-argument value for both components, within EXPECT_DOUBLE_EQ's
    // 4 ulps.
    const Pair half = hot.VapDensity(380);
    EXPECT_DOUBLE_EQ(half.first * 2, hot.VapDensity().first);
    EXPECT_DOUBLE_EQ(half.second * 2, hot.VapDensity().second);
}
