// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Every csv a command writes is one or more blocks (separated by an empty line), each a heading
// line and rows of as many fields; a block without rows keeps its heading whole.

#include "cli_run.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using cli_test::run_cli;

// Fields of one csv line, quoted fields taken whole.
std::vector<std::string> csv_fields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The blocks of a csv, each a list of lines.
std::vector<std::vector<std::string>> csv_blocks(const std::string& text) {
    std::vector<std::vector<std::string>> blocks(1);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            blocks.emplace_back();
        } else {
            blocks.back().push_back(line);
        }
    }
    std::erase_if(blocks, [](const auto& block) { return block.empty(); });
    return blocks;
}

struct CsvCase {
    std::vector<std::string> args;
    std::vector<std::string> headings; // each block's heading line, in order
};

TEST(CsvBlocks, EveryBlockKeepsItsHeadingAndItsWidth) {
    const std::vector<CsvCase> cases = {
        // No azeotrope: the azeotrope block is a heading alone.
        {{"diagram", "--system", "Methanol-2-Propanol", "--pressure", "760", "--points", "5"},
         {"Point,x (Methanol),y (Methanol),Tb (°C),gamma1 (Methanol),gamma2 (2-Propanol)",
          "Azeotrope,x (Methanol),T (°C),Kind"}},
        {{"diagram", "--system", "Ethanol-Water", "--pressure", "760", "--points", "5"},
         {"Point,x (Ethanol),y (Ethanol),Tb (°C),gamma1 (Ethanol),gamma2 (Water)",
          "Azeotrope,x (Ethanol),T (°C),Kind"}},
        {{"mccabe-thiele", "--system", "Ethanol-Water", "--pressure", "760", "--feed", "0.1", "--q",
          "1", "--distillate", "0.8", "--bottoms", "0.01", "--reflux", "2"},
         {"Quantity,Value", "Stage,x (Ethanol),y (Ethanol),T (°C)"}},
        {{"pxy", "--system", "Methanol-2-Propanol", "--temperature", "50", "--points", "5"},
         {"Point,x (Methanol),y (Methanol),P (mmHg),gamma1 (Methanol),gamma2 (2-Propanol)",
          "Azeotrope,x (Methanol),P (mmHg),Kind"}},
        {{"pxy", "--system", "Hexane-Ethanol", "--temperature", "50", "--points", "5"},
         {"Point,x (Hexane),y (Hexane),P (mmHg),gamma1 (Hexane),gamma2 (Ethanol)",
          "Azeotrope,x (Hexane),P (mmHg),Kind"}},
        {{"azeotrope", "--system", "Methanol-2-Propanol", "--pressure", "760"},
         {"Pressure (mmHg),x (Methanol),T (°C),Kind"}},
    };
    for (const CsvCase& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--format", "csv"});
        const cli_test::Outcome r = run_cli(args);
        ASSERT_EQ(r.code, 0) << c.args[0] << ": " << r.err;
        const auto blocks = csv_blocks(r.out);
        ASSERT_EQ(blocks.size(), c.headings.size()) << r.out;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            EXPECT_EQ(blocks[b].front(), c.headings[b]) << r.out;
            const std::size_t width = csv_fields(blocks[b].front()).size();
            for (const std::string& line : blocks[b]) {
                EXPECT_EQ(csv_fields(line).size(), width) << line << "\nin\n" << r.out;
            }
        }
    }
}

} // namespace
