// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/mixture_file.hpp"
#include "thermo/library_mixture.hpp"
#include "thermo/library_table.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace inputs;
using Json = nlohmann::json;

namespace {

// Builds the library mixture for two compounds and a model, writes it, and parses the text back
// into JSON so each refusal case can edit a written file. value() throws if the build failed.
Json library_file(const char* first, const char* second, const char* model) {
    const thermo::LibraryMixtureBuild build =
        thermo::make_library_mixture(thermo::compound_library(), first, second, model);
    return Json::parse(write_mixture_json(build.mixture.value(), "test"));
}

// Parses the edited file under the name lib.json, records a failure if it is accepted, and returns
// the refusal's message.
std::string refusal(const Json& file) {
    const MixtureFileResult result = parse_mixture_json(file.dump(), "lib.json");
    EXPECT_FALSE(result.ok());
    return result.error;
}

} // namespace

// A written file reads back as the same mixture: the same γ at any T, the same limits.
TEST(LibraryMixtureFile, ReadsBackAsTheSameMixture) {
    // Each model is written, read back and compared. The γ values at x = 0.3 must match exactly at
    // both 20 and 90 °C.
    for (const char* model : {"unifac", "dortmund", "wilson", "nrtl", "uniquac"}) {
        const thermo::Mixture made =
            thermo::make_library_mixture(thermo::compound_library(), "water", "methanol", model)
                .mixture.value();
        const MixtureFileResult read =
            parse_mixture_json(write_mixture_json(made, "test"), "lib.json");
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(read.mixture->name, made.name);
        EXPECT_EQ(read.mixture->mvc.name, "Methanol (ChemSep)");
        for (const double T : {20.0, 90.0}) {
            EXPECT_EQ(thermo::gammas(read.mixture->model, 0.3, T),
                      thermo::gammas(made.model, 0.3, T))
                << model;
        }
        EXPECT_EQ(read.mixture->lvc.correlation, made.lvc.correlation);
        EXPECT_EQ(read.mixture->lvc.Tc, made.lvc.Tc);
    }
}

TEST(LibraryMixtureFile, RefusesWhatItCannotTrust) {
    Json missing = library_file("benzene", "cyclohexane", "unifac");
    // A list with only this one interaction row leaves the pair of main groups the two compounds
    // need without parameters. The reader refuses it and names both groups.
    missing["model"]["interactions"] = Json::array({Json::array({1, 3, 61.13, 0, 0})});
    EXPECT_EQ(refusal(missing),
              "lib.json: model: UNIFAC, ChemSep 8.32 has no parameters between main groups ACH "
              "(main group 3) and CH2 (main group 1).");

    Json built_in_name = library_file("benzene", "cyclohexane", "unifac");
    // A built-in component's name on library constants is refused.
    built_in_name["components"][1]["name"] = "Cyclohexane";
    EXPECT_NE(refusal(built_in_name).find("\"Cyclohexane\" is a built-in component"),
              std::string::npos);

    Json no_range = library_file("benzene", "toluene", "dortmund");
    // Setting Tmax to 200 leaves the vapour-pressure range without a temperature above Tmin.
    no_range["components"][0]["vapour_pressure"]["Tmax"] = 200;
    EXPECT_NE(refusal(no_range).find("Tmax: a temperature above Tmin is needed"),
              std::string::npos);

    Json unknown = library_file("benzene", "toluene", "dortmund");
    // In a library mixture's file "vanlaar" is refused, and the list of model names offered begins
    // with "unifac".
    unknown["model"]["name"] = "vanlaar";
    EXPECT_NE(refusal(unknown).find("model.name: one of \"unifac\""), std::string::npos);
}
