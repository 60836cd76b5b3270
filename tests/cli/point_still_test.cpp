// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/point_still.hpp"
#include "thermo/conversions.hpp"
#include "thermo/still_overlay.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The page draws the still from this JSON, the desktop from thermo::still_overlay: the same
// items, texts and caption for the same options.
TEST(PointStill, JsonHoldsTheCoresOverlayAndCaption) {
    const std::string text =
        cli::point_still_json({"--system", "Ethanol-Water", "--pressure", "101.325", "--unit",
                               "kPa", "--composition", "0.25", "--type", "volume fraction"});
    ASSERT_FALSE(text.empty());
    const nlohmann::json json = nlohmann::json::parse(text);
    const thermo::PointInputs in{1,       "Ethanol-Water", "Water", "Ethanol",
                                 101.325, "kPa",           0.25,    "volume fraction"};
    const thermo::PointResult result =
        thermo::compute_point("Ethanol-Water", "Water", thermo::det_sys_pressure(101.325, "kPa"),
                              0.25, "volume fraction");
    const std::vector<thermo::StillOverlayItem> items = thermo::still_overlay(in, result, "Water");
    ASSERT_EQ(json.at("items").size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const nlohmann::json& item = json.at("items").at(i);
        EXPECT_EQ(item.at("x"), items[i].x) << i;
        EXPECT_EQ(item.at("y"), items[i].y) << i;
        EXPECT_EQ(item.at("text"), items[i].text) << i;
        EXPECT_EQ(item.at("colour"), items[i].colour) << i;
        EXPECT_EQ(item.at("italic"), items[i].italic) << i;
    }
    EXPECT_EQ(json.at("caption"), nlohmann::json(thermo::still_caption(in, result)));
}

// Where `point` refuses, there is no still to draw: the answer is the refusal as its value, its
// option the field the page marks.
TEST(PointStill, RefusalForRefusedOptions) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--system", "Ethanol-Water", "--pressure", "-5", "--composition", "0.3"}, "pressure"},
        {{"--system", "Ethanol-Water", "--pressure", "760", "--composition", "1.5"}, "composition"},
        {{"--system", "Ethanol-Water", "--pressure", "760", "--composition", "0.3", "--type",
          "odd fraction"},
         "type"},
        {{"--system", "No-Such-System", "--pressure", "760", "--composition", "0.3"}, "system"},
        {{"--system", "Ethanol-Water", "--composition", "0.3"}, "pressure"},
    };
    for (const auto& [args, option] : refused) {
        const nlohmann::json json = nlohmann::json::parse(cli::point_still_json(args));
        EXPECT_EQ(json.at("code"), 2) << args.at(1) << " " << args.at(3);
        EXPECT_EQ(json.at("option"), option) << args.at(1) << " " << args.at(3);
        EXPECT_FALSE(json.at("sentence").get<std::string>().empty()) << args.at(1);
    }
}
