// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The mixture file of a fitted model: its name cut as the desktop counts characters (UTF-16
// units), its source naming the fit and the data, and read back as the same mixture.
#include "inputs/fitted_mixture.hpp"
#include "inputs/mixture_file.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

thermo::LabModelResult nrtl_fit() {
    thermo::LabModelResult fit;
    fit.name = "nrtl";
    fit.model = {thermo::ModelKind::Nrtl, {-0.147, 1.928, 0.3}};
    fit.S = 21.4155;
    fit.fitted = true;
    fit.ok = true;
    return fit;
}

TEST(FittedMixture, NameIsCutToFortyUtf16UnitsOfWholeCharacters) {
    const std::string e_acute = "\xc3\xa9";      // one UTF-16 unit, two bytes
    const std::string clef = "\xf0\x9d\x84\x9e"; // two UTF-16 units, four bytes
    const std::string suffix = " (NRTL Fit)";    // 11 units: 29 left for the system
    struct Case {
        std::string system;
        std::string name;
    } const cases[] = {
        {"Ethanol-Water", "Ethanol-Water" + suffix},
        {std::string(29, 'a'), std::string(29, 'a') + suffix},
        {std::string(35, 'a'), std::string(29, 'a') + suffix},
        {[&] {
             std::string s;
             for (int i = 0; i < 35; ++i)
                 s += e_acute;
             return s;
         }(),
         [&] {
             std::string s;
             for (int i = 0; i < 29; ++i)
                 s += e_acute;
             return s + suffix;
         }()},
        // "a" and 14 clefs are 29 units; a 15th clef would pass the limit.
        {[&] {
             std::string s = "a";
             for (int i = 0; i < 20; ++i)
                 s += clef;
             return s;
         }(),
         [&] {
             std::string s = "a";
             for (int i = 0; i < 14; ++i)
                 s += clef;
             return s + suffix;
         }()},
    };
    for (const Case& c : cases) {
        const inputs::FitOrigin origin{c.system, 21, "data.tsv", 101.3, "kPa", 0.3, {}};
        const std::string json = inputs::fitted_mixture_json(
            origin, thermo::resolve_system("Ethanol-Water"), nrtl_fit());
        EXPECT_EQ(nlohmann::json::parse(json).at("name").get<std::string>(), c.name) << c.system;
        const inputs::MixtureFileResult back = inputs::parse_mixture_json(json, "fit.json");
        EXPECT_TRUE(back.ok()) << back.error;
    }
}

TEST(FittedMixture, SourceNamesTheFitTheDataAndTheirCitation) {
    const inputs::FitOrigin origin{"Ethanol-Water",
                                   21,
                                   "ethanol-water.tsv",
                                   101.3,
                                   "kPa",
                                   0.3,
                                   {"Ethanol (1) + water (2).", "Source: a journal."}};
    const std::string json =
        inputs::fitted_mixture_json(origin, thermo::resolve_system("Ethanol-Water"), nrtl_fit());
    EXPECT_EQ(nlohmann::json::parse(json).at("source").get<std::string>(),
              "NRTL fitted by Brevant to 21 points of ethanol-water.tsv at 101.3 kPa (S = 21.42), "
              "α = 0.3. Data: Ethanol (1) + water (2). Source: a journal.");
}

} // namespace
