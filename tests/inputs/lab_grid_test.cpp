// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A table's text as the cells a table widget shows, back to text, and where a fault sits.
#include "inputs/lab_data.hpp"

#include <gtest/gtest.h>

using namespace inputs;

TEST(LabGrid, SplitKeepsCommentsApartAndJoinReadsBackTheSame) {
    const std::string text = "\xEF\xBB\xBF# Ours, 2026\r\nT/°C;x1;y1;p/kPa\r\n95;0,1;0,4;101,3\r\n"
                             "\r\n\"9\"\"0\";0,2;;\r\n85;0,3;0,6;\r\n";
    const LabGrid grid = split_lab_text(text);
    EXPECT_EQ(grid.comments, std::vector<std::string>{"Ours, 2026"});
    ASSERT_EQ(grid.rows.size(), 4u);
    EXPECT_EQ(grid.rows[0], (CellRow{"T/°C", "x1", "y1", "p/kPa"}));
    EXPECT_EQ(grid.rows[2], (CellRow{"9\"0", "0,2", "", ""}));
    // The joined cells are tab-separated lines, row i on line i + 1, a quote kept as one.
    const std::string joined = join_lab_grid(grid.rows);
    EXPECT_EQ(table_lines(joined)[2], "\"9\"\"0\"\t0,2\t\t");
    EXPECT_EQ(split_lab_text(joined).rows, grid.rows);

    const std::string table = "T/°C;x1;y1;p/kPa\n95;0,1;0,4;101,3\n90;0,2;;\n85;0,3;0,6;\n";
    const LabDataResult original = parse_lab_data(table, "a");
    const LabDataResult pasted = parse_lab_data(join_lab_grid(split_lab_text(table).rows), "b");
    ASSERT_TRUE(original.ok() && pasted.ok()) << pasted.error;
    EXPECT_EQ(original.data->x, pasted.data->x);
    EXPECT_EQ(original.data->T_celsius, pasted.data->T_celsius);
    EXPECT_EQ(pasted.data->P_unit, "kPa");
}

TEST(LabGrid, AFaultNamesItsRowAndCell) {
    struct Case {
        std::string text;
        int row;
        int column;
    };
    const std::string head = "T/K\tx1\ty1\tp/kPa\n";
    const std::string good = "350\t0.5\t0.6\t101.3\n351\t0.4\t0.55\t101.3\n";
    const Case cases[] = {
        {head + good + "352\t1.2\t0.5\t101.3\n", 4, 1},
        {head + "352\t0.3\t-0.01\t101.3\n" + good, 2, 2},
        {head + good + "x\t0.3\t0.5\t101.3\n", 4, 0},
        {head + good + "352\t0.3\t0.5\t102\n", 4, 3},
        {head + good + "352\t0.3\t0.5\t101.3\t7\n", 4, 4},
        {head + good + "352\t\"0.3\t0.5\n", 4, -1},
        {"T/K\tx1\tgamma\n350\t0.5\t1\n", 1, 2},
        {"T/K\ty1\n350\t0.5\n351\t0.6\n352\t0.7\n", 1, -1},
        {head + good, 0, -1}, // too few points: no row to blame
    };
    for (const Case& c : cases) {
        const LabDataResult result = parse_lab_data(c.text, "t");
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error_row, c.row) << result.error;
        EXPECT_EQ(result.error_column, c.column) << result.error;
    }
}
