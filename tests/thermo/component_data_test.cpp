// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "thermo/component_data.hpp"
#include "thermo/conversions.hpp"
#include "thermo/typed_names.hpp"

#include <gtest/gtest.h>
#include <set>

using namespace thermo;

// Builds every key the selection lists offer, first + "-" + second within each type, and checks
// that each resolves to that type; the set drops any repeats.
TEST(ComponentData, EverySelectablePairResolvesAndNothingElseExists) {
    std::set<std::string> selectable;
    for (const auto& [type, firsts] : comp1_options_dict) {
        for (const std::string& first : firsts) {
            for (const std::string& second : comp2_options_dict.at(type)) {
                const std::string key = first + "-" + second;
                ASSERT_TRUE(system_dict.contains(key)) << key;
                EXPECT_EQ(system_type_of(key), type);
                selectable.insert(key);
            }
        }
    }
    // Every selectable key was asserted to be in system_dict, so equal sizes prove that
    // system_dict holds no key the lists cannot reach.
    EXPECT_EQ(selectable.size(), system_dict.size());
    EXPECT_EQ(system_dict.size(), 18u);
}

// A key may name the pair in either order, but MVC must have the lower normal boiling point. Equal
// sizes at the end mean every component appears in some system.
TEST(ComponentData, RecordsNameTheKeysComponentsWithTheLowerBoilerAsMvc) {
    std::set<std::string> used;
    for (const auto& [key, record] : system_dict) {
        const bool mvc_first = key == record.MVC + "-" + record.LVC;
        const bool mvc_second = key == record.LVC + "-" + record.MVC;
        EXPECT_TRUE(mvc_first || mvc_second) << key;
        EXPECT_LT(component_dict.at(record.MVC).Tb, component_dict.at(record.LVC).Tb) << key;
        used.insert(record.MVC);
        used.insert(record.LVC);
    }
    EXPECT_EQ(used.size(), component_dict.size());
}

// These seven keys name the LVC first, so code must not take the key's first name as the MVC.
TEST(ComponentData, SevenSystemsHaveTheirMvcSecond) {
    const std::set<std::string> expected = {
        "Cyclohexane-Ethanol",  "Heptane-Ethanol",    "Isooctane-Ethanol",   "Heptane-1-Propanol",
        "Isooctane-1-Propanol", "Heptane-2-Propanol", "Isooctane-2-Propanol"};
    std::set<std::string> found;
    for (const auto& [key, record] : system_dict) {
        if (key != record.MVC + "-" + record.LVC) {
            found.insert(key);
        }
    }
    EXPECT_EQ(found, expected);
}

// Lookups match exact case and order; at() throws std::out_of_range for a missing key.
TEST(ComponentData, LookupsAreExact) {
    EXPECT_EQ(system_dict.at("Cyclohexane-Ethanol").MVC, "Ethanol");
    EXPECT_DOUBLE_EQ(system_dict.at("Cyclohexane-Ethanol").Wilson[0], 0.02672);
    EXPECT_FALSE(system_dict.contains("Ethanol-Cyclohexane"));
    EXPECT_FALSE(system_dict.contains("ethanol-water"));
    EXPECT_FALSE(component_dict.contains("water"));
    EXPECT_THROW(system_dict.at("Water-Ethanol"), std::out_of_range);
    EXPECT_EQ(fraction_type_dict.at("volume fraction"), "Vol. Frac.");
    EXPECT_EQ(system_types(), (OptionList{"Alkane-Alcohol", "Alcohol-Water", "Ketone-Alcohol",
                                          "Alcohol-Alcohol", "Alcohol-Ester"}));
}

// Exact equality: each stored double must match its literal as written, with no rounding on
// import.
TEST(ComponentData, ValuesKeepEveryPrintedDigit) {
    const ComponentPara& propanol = component_dict.at("2-Propanol");
    EXPECT_EQ(propanol.MW, 60.1);
    EXPECT_EQ(propanol.Tb, 82.26);
    EXPECT_EQ(propanol.Pvap[0], 6.6604);
    EXPECT_EQ(component_dict.at("Hexane").CpL[4], -1.11065906931282e-08);
    EXPECT_EQ(component_dict.at("Water").lamda[0], 54.0);
    EXPECT_EQ(system_dict.at("Isooctane-2-Propanol").Wilson[1], 0.39795388745855687);
}

// At the core's boundary an unknown unit, composition type or system key is a value (nothing),
// not an exception; the known ones give what the throwing forms give.
TEST(BoundaryLookups, UnknownNamesAreValuesNotExceptions) {
    // Unknown and empty unit names give an empty optional, not an exception.
    EXPECT_FALSE(thermo::pressure_in_mmHg(1, "torr").has_value());
    EXPECT_FALSE(thermo::pressure_in_mmHg(1, "").has_value());
    for (const std::string& unit : thermo::kPressureUnits) {
        // For every known unit, the optional form must hold exactly what det_sys_pressure returns.
        EXPECT_EQ(thermo::pressure_in_mmHg(2.5, unit), thermo::det_sys_pressure(2.5, unit)) << unit;
    }
    const thermo::Mixture* ethanol_water = thermo::find_system("Ethanol-Water");
    ASSERT_NE(ethanol_water, nullptr);
    // find_system returns the address of the same object that resolve_system refers to.
    EXPECT_EQ(ethanol_water, &thermo::resolve_system("Ethanol-Water"));
    EXPECT_EQ(thermo::find_system("Water-Ethanol"), nullptr);
    EXPECT_FALSE(thermo::mole_fraction_of(0.5, "molar ratio", *ethanol_water).has_value());
    for (const std::string& type : thermo::kCompositionTypes) {
        EXPECT_EQ(thermo::mole_fraction_of(0.3, type, *ethanol_water),
                  thermo::det_mol_comp_L(0.3, type, *ethanol_water))
            << type;
    }
}
