// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/files/input_files.hpp"
#include "inputs/lab_data.hpp"
#include "test_files.hpp"
#include "thermo/conversions.hpp"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>

using namespace inputs;

namespace {

// Every refusal from parse_lab_data begins with this label and ": ", which is why the expected
// messages below start with "Pasted data: ".
const std::string kPasted = "Pasted data";

// Parses text the test expects to be good. A failure is reported with the parser's own message,
// and an empty LabData is returned so that the caller's size checks fail instead of reading an
// empty optional.
LabData parsed(const std::string& text) {
    const LabDataResult result = parse_lab_data(text, kPasted);
    EXPECT_TRUE(result.ok()) << result.error;
    return result.data.value_or(LabData{});
}

// Temperatures are compared within 1e-9 because a kelvin column is converted to °C and the result
// need not match to the last bit. Mole fractions are compared exactly, since every writing holds
// the same decimal digits.
void expect_same_points(const LabData& a, const LabData& b, const std::string& label) {
    // An assert here returns from the helper, so the loop never indexes past the end of the
    // shorter table.
    ASSERT_EQ(a.size(), b.size()) << label;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a.T_celsius[i], b.T_celsius[i], 1e-9) << label << " point " << i;
        EXPECT_EQ(a.x[i], b.x[i]) << label << " point " << i;
        // Whether a point has y is checked on its own line, and the values only where both points
        // have one, so an empty y cell is never compared by value.
        EXPECT_EQ(a.has_y(i), b.has_y(i)) << label << " point " << i;
        if (a.has_y(i) && b.has_y(i)) {
            EXPECT_EQ(a.y[i], b.y[i]) << label << " point " << i;
        }
        // Source rows are the rows of the text the point came from, counted from 1 with comment
        // and header rows included, so every writing must keep the same line layout.
        EXPECT_EQ(a.source_rows[i], b.source_rows[i]) << label << " point " << i;
    }
    // Asserted first, so the dereferences below run only when both tables carry a pressure.
    ASSERT_EQ(a.P_mmHg.has_value(), b.P_mmHg.has_value()) << label;
    if (a.P_mmHg) {
        EXPECT_NEAR(*a.P_mmHg, *b.P_mmHg, 1e-9) << label;
    }
    EXPECT_EQ(a.citation, b.citation) << label;
}

// Seventeen significant digits let a double read back as the same value. This lets the mmHg cells
// in the kelvin case carry the converted kPa pressures without losing digits.
std::string g17(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Each LF becomes CR LF and every other byte is kept; for example, "a\nb" turns into "a\r\nb".
std::string with_crlf(const std::string& text) {
    std::string crlf;
    for (const char c : text) {
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    }
    return crlf;
}

} // namespace

// Reads the example shipped under examples/ in the source tree, through BREVANT_SOURCE_DIR.
TEST(LabData, ShippedExampleParses) {
    const LabDataResult result =
        read_lab_data_file(BREVANT_SOURCE_DIR "/examples/ethanol-water-101.3kPa.tsv");
    ASSERT_TRUE(result.ok()) << result.error;
    const LabData& data = *result.data;
    ASSERT_EQ(data.size(), 21u);
    // The file's kPa pressure is stored in mmHg, so it must equal det_sys_pressure's conversion of
    // 101.3 kPa.
    EXPECT_NEAR(*data.P_mmHg, thermo::det_sys_pressure(101.3, "kPa"), 1e-9);
    // The file gives kelvin: 368.18 K is stored as 368.18 − 273.15 = 95.03 °C.
    EXPECT_NEAR(data.T_celsius.front(), 368.18 - 273.15, 1e-12);
    EXPECT_EQ(data.x.front(), 0.018);
    EXPECT_EQ(data.y.back(), 0.969);
    // Three citation lines and the header take rows 1 to 4, so the first point comes from row 5.
    EXPECT_EQ(data.source_rows.front(), 5);
    ASSERT_EQ(data.citation.size(), 3u);
    // rfind from position 0 can only match at the start, so this checks that the second citation
    // line begins with "Source: ".
    EXPECT_EQ(data.citation[1].rfind("Source: ", 0), 0u);
}

// With the flag true the fractions pass through unchanged. With it false each becomes 1 − x on the
// same point: x 0.1 becomes 0.9, and y 0.4 becomes 0.6. A missing y stays missing. The pressure
// passed in is the one used, since this table has no pressure column.
TEST(LabData, ToThermoPoints) {
    const LabData data = parsed("T/°C,x1,y1\n95,0.1,0.4\n90,0.2,\n85,0.3,0.6\n");
    const thermo::LabPoints mvc = to_lab_points(data, 760, true);
    const thermo::LabPoints lvc = to_lab_points(data, 700, false);
    EXPECT_EQ(mvc.P, 760);
    EXPECT_EQ(lvc.P, 700);
    EXPECT_EQ(mvc.x, data.x);
    EXPECT_EQ(lvc.T_celsius, data.T_celsius);
    EXPECT_EQ(lvc.x, (std::vector<double>{0.9, 0.8, 0.7}));
    EXPECT_EQ(lvc.y[0], 0.6);
    EXPECT_FALSE(lvc.has_y(1));
    EXPECT_EQ(lvc.y[2], 0.4);
}

// The same four points written as different programs write them.
TEST(LabData, EveryWritingOfOneTableReadsAlike) {
    // Row 4 leaves y empty. The pressures 101.2 to 101.4 kPa stay within 0.5 % of the first row's
    // 101.3, which is the value the table keeps.
    const std::string csv = "# Still run 3\n"
                            "T/°C,x1,y1,p/kPa\n"
                            "95.03,0.018,0.18,101.3\n"
                            "87.35,0.079,,101.3\n"
                            "78.12,0.911,0.9,101.2\n"
                            "80.2,0.5,0.65,101.4\n";
    const LabData reference = parsed(csv);
    struct Case {
        const char* label;
        std::string text;
    };
    // Each case spells the reference differently. The kelvin case adds 273.15 to each temperature
    // (95.03 becomes 368.18) and gives each pressure as kPa / 101.325 × 760 mmHg. The second
    // decimal-comma case ends without a final line break.
    const Case cases[] = {
        {"decimal commas, semicolons",
         "# Still run 3\nT/°C;x1;y1;p/kPa\n95,03;0,018;0,18;101,3\n"
         "87,35;0,079;;101,3\n78,12;0,911;0,9;101,2\n80,2;0,5;0,65;101,4\n"},
        {"pasted cells, tabs",
         "# Still run 3\nT/°C\tx1\ty1\tp/kPa\n95.03\t0.018\t0.18\t101.3\n"
         "87.35\t0.079\t\t101.3\n78.12\t0.911\t0.9\t101.2\n80.2\t0.5\t0.65\t101.4\n"},
        {"pasted cells with decimal commas",
         "# Still run 3\nT/°C\tx1\ty1\tp/kPa\n95,03\t0,018\t0,18\t101,3\n"
         "87,35\t0,079\t\t101,3\n78,12\t0,911\t0,9\t101,2\n80,2\t0,5\t0,65\t101,4"},
        {"CRLF and a byte-order mark", "\xEF\xBB\xBF" + with_crlf(csv)},
        {"no-break spaces around cells",
         "# Still run 3\nT/°C ,\u00A0x1,y1,p/kPa\n95.03\u00A0,0.018,0.18,101.3\n"
         "87.35,0.079,\u2003,101.3\n78.12,0.911,0.9,101.2\n80.2,0.5,0.65,101.4\n"},
        {"quoted cells, spaces, other column order",
         "# Still run 3\n\"x1\", \"T [°C]\" ,y1,\"p (kPa)\"\n0.018,95.03,0.18,101.3\n"
         "0.079,87.35,,101.3\n\"0.911\",78.12,0.9,101.2\n0.5,80.2,0.65,101.4\n"},
        {"kelvin, mmHg",
         "# Still run 3\nT (K),x,y,P/mmHg\n368.18,0.018,0.18," + g17(101.3 / 101.325 * 760) +
             "\n360.5,0.079,," + g17(101.3 / 101.325 * 760) + "\n351.27,0.911,0.9," +
             g17(101.2 / 101.325 * 760) + "\n353.35,0.5,0.65," + g17(101.4 / 101.325 * 760) + "\n"},
    };
    for (const Case& c : cases) {
        expect_same_points(parsed(c.text), reference, c.label);
    }
    // The empty y cell in the reference's second data row leaves that point without y.
    EXPECT_FALSE(reference.has_y(1));
    EXPECT_NEAR(*reference.P_mmHg, thermo::det_sys_pressure(101.3, "kPa"), 1e-9);
    // The comment line is row 1 and the header is row 2, so the four points come from rows 3 to 6.
    EXPECT_EQ(reference.source_rows, (std::vector<int>{3, 4, 5, 6}));
}

// Each header's units decide the conversion. The value 300 in a kelvin column is 26.85 °C. A
// pressure of 1 is 750.06 mmHg in bar, 760 in atm, 760 / 14.696 in psi and 760 / 1013.25 in mbar.
// Letter case, and spaces or brackets around the unit, do not matter.
TEST(LabData, HeaderSpellings) {
    struct Case {
        const char* header;
        double T_celsius; // of the value 300 in that column
        double P_mmHg;    // of the value 1 in the pressure column, or 0 for none
    };
    const Case cases[] = {
        {"T/K,x1", 300 - 273.15, 0},
        {"T (K),x", 300 - 273.15, 0},
        {"t [C],x1", 300, 0},
        {"T [°C],x1", 300, 0},
        {"T/degC,x1", 300, 0},
        {"T / °C , x1", 300, 0},
        {"T/°C,x1,p/bar", 300, 750.0616827041697},
        {"T/°C,x1,P (atm)", 300, 760},
        {"T/°C,x1,p [PSI]", 300, 760 / 14.696},
        {"T/°C,x1,p/mbar", 300, 760 / 1.01325 / 1000},
    };
    for (const Case& c : cases) {
        // A zero in the case marks a header without a pressure column.
        const bool has_p = c.P_mmHg > 0;
        std::string text = std::string(c.header) + "\n";
        for (int i = 0; i < 3; ++i) {
            // Builds three rows at 300 with x of 0.1, 0.2 and 0.3. Each row gets a pressure of 1
            // only where the header has a pressure column.
            text += "300,0." + std::to_string(i + 1) + (has_p ? ",1\n" : "\n");
        }
        const LabData data = parsed(text);
        ASSERT_EQ(data.size(), 3u) << c.header;
        EXPECT_NEAR(data.T_celsius[0], c.T_celsius, 1e-9) << c.header;
        EXPECT_EQ(data.P_mmHg.has_value(), has_p) << c.header;
        if (has_p) {
            EXPECT_NEAR(*data.P_mmHg, c.P_mmHg, 1e-9) << c.header;
        }
    }
}

// Only the first row states the pressure and every y cell is empty. Both are accepted, and the
// pressure is taken from that row.
TEST(LabData, PressureWrittenOnceAndBubblePointsOnly) {
    const LabData data = parsed("T/°C;x1;y1;p/kPa\n95;0,1;;101,3\n90;0,2;;\n85;0,3;;\n");
    ASSERT_EQ(data.size(), 3u);
    EXPECT_NEAR(*data.P_mmHg, thermo::det_sys_pressure(101.3, "kPa"), 1e-9);
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_FALSE(data.has_y(i));
    }
}

// Rows are counted over the whole text: the comment is row 1, the header row 2, and the good rows
// 3 and 4, so a bad appended row is row 5. Data faults name the column by its header text; header
// faults name it by its number from 1. The value 102 kPa is 0.69 % above row 3's 101.3, past the
// 0.5 % allowed. A table that is too short names no row.
TEST(LabData, RefusalsNameRowAndColumn) {
    struct Case {
        std::string text;
        const char* message;
    };
    const std::string head = "# source\nT/K,x1,y1,p/kPa\n";
    const std::string good = "350,0.5,0.6,101.3\n351,0.4,0.55,101.3\n";
    const Case cases[] = {
        {head + good + "352,1.2,0.5,101.3\n",
         "Pasted data: row 5, column x1: 1.2 is not a mole fraction between 0 and 1."},
        {head + "352,0.3,-0.01,101.3\n" + good,
         "Pasted data: row 3, column y1: -0.01 is not a mole fraction between 0 and 1."},
        {head + good + "-0.5,0.3,0.5,101.3\n",
         "Pasted data: row 5, column T/K: -0.5 is below absolute zero (0 K, -273.15 °C)."},
        {"T/°C,x1\n-280,0.2\n70,0.3\n80,0.4\n",
         "Pasted data: row 2, column T/°C: -280 is below absolute zero (0 K, -273.15 °C)."},
        {head + good + "352,abc,0.5,101.3\n",
         "Pasted data: row 5, column x1: \"abc\" is not a number."},
        {head + good + "352,0.3,0.5,101.3 kPa\n",
         "Pasted data: row 5, column p/kPa: \"101.3 kPa\" is not a number."},
        {head + good + ",0.3,0.5,101.3\n", "Pasted data: row 5, column T/K: the cell is empty."},
        {head + good + "1e999,0.3,0.5,101.3\n",
         "Pasted data: row 5, column T/K: 1e999 is too large."},
        {head + good + "352,0.3,0.5,102\n",
         "Pasted data: row 5, column p/kPa: 102 differs by more than 0.5 % from 101.3 in row 3; "
         "an isobaric table has one pressure."},
        {head + good + "352,0.3,0.5,0\n",
         "Pasted data: row 5, column p/kPa: 0 is not a positive pressure."},
        {head + good, "Pasted data: 2 data points; at least 3 are needed."},
        {"# only a citation\n\n",
         "Pasted data: no header row naming the columns (T/K or T/°C, x1, y1)."},
        {"T/K,y1\n350,0.5\n351,0.6\n352,0.7\n",
         "Pasted data: row 1 (the header) has no x1 column (expected T/K or T/°C, x1, and "
         "optionally y1 and a pressure such as p/kPa)."},
        {"T,x1\n350,0.5\n351,0.6\n352,0.7\n",
         "Pasted data: row 1, column 1: the temperature has no unit; write T/K or T/°C."},
        {"T/F,x1\n350,0.5\n351,0.6\n352,0.7\n",
         "Pasted data: row 1, column 1: \"F\" is not a temperature unit; use K or °C."},
        {"T/K,x1,p/Pa\n350,0.5,1\n351,0.6,1\n352,0.7,1\n",
         "Pasted data: row 1, column 3: \"Pa\" is not a pressure unit; use mmHg, bar, mbar, kPa, "
         "atm "
         "or psi."},
        {"T/K,x1,gamma1\n350,0.5,1\n351,0.6,1\n352,0.7,1\n",
         "Pasted data: row 1, column 3: \"gamma1\" is not a column name (expected T/K or T/°C, x1, "
         "and optionally y1 and a pressure such as p/kPa)."},
        {"350,0.5,0.6\n351,0.6,0.7\n352,0.7,0.8\n",
         "Pasted data: row 1, column 1: \"350\" is not a column name (expected T/K or T/°C, x1, "
         "and optionally y1 and a pressure such as p/kPa)."},
        {"T/K,x1,x\n350,0.5,0.5\n351,0.6,0.6\n352,0.7,0.7\n",
         "Pasted data: row 1, column 3: \"x\" repeats column 2 (\"x1\")."},
        {head + good + "352,0.3,0.5,101.3,7\n",
         "Pasted data: row 5, column 5: a value beyond the 4 columns the header names."},
        {head + good + "352,\"0.3,0.5,101.3\n",
         "Pasted data: row 5: a quotation mark is not closed."},
    };
    for (const Case& c : cases) {
        // Both checks are needed: ok() being false on its own would also pass with a different
        // refusal.
        const LabDataResult result = parse_lab_data(c.text, kPasted);
        EXPECT_FALSE(result.ok()) << c.message;
        EXPECT_EQ(result.error, c.message);
    }
}

// A refusal quotes at most 80 characters of a cell, however long the cell is.
TEST(LabData, RefusalsQuoteLongCellsCut) {
    // Four million characters, far over the cut, to show that the quote does not grow with the
    // cell.
    const std::string long_text(4'000'000, 'z');
    // The expected quote is a quotation mark, the first 80 characters, "..." and the closing mark.
    const std::string shown = std::string(1, '"').append(80, 'z').append("...\"");
    const std::string expected =
        " (expected T/K or T/°C, x1, and optionally y1 and a pressure such "
        "as p/kPa).";
    struct Case {
        std::string text;
        std::string message;
    };
    // Cells of every kind are cut alike: a data cell, a header name, a temperature unit and a unit
    // after a mole fraction. The last case shows that a cell of exactly 80 characters is quoted
    // whole, without "...".
    const Case cases[] = {
        {"T/K,x1\n350," + long_text + "\n351,0.2\n352,0.3\n",
         "Pasted data: row 2, column x1: " + shown + " is not a number."},
        {"T/K,x1," + long_text + "\n350,0.1,1\n",
         "Pasted data: row 1, column 3: " + shown + " is not a column name" + expected},
        {"T/" + long_text + ",x1\n350,0.1\n",
         "Pasted data: row 1, column 1: " + shown + " is not a temperature unit; use K or °C."},
        {"T/K,x1/" + long_text + "\n350,0.1\n",
         "Pasted data: row 1, column 2: a mole fraction has no unit " + shown + "."},
        // Exactly 80 characters are quoted whole.
        {"T/K,x1\n350," + std::string(80, 'z') + "\n351,0.2\n352,0.3\n",
         "Pasted data: row 2, column x1: \"" + std::string(80, 'z') + "\" is not a number."},
    };
    for (const Case& c : cases) {
        const LabDataResult result = parse_lab_data(c.text, kPasted);
        EXPECT_EQ(result.error, c.message);
    }
}

TEST(LabData, RowLimit) {
    std::string text = "T/K,x1\n";
    const std::string row = "350,0.5\n";
    // Reserving once keeps the appended rows from regrowing the string again and again.
    text.reserve(text.size() + (kMaxLabRows + 1) * row.size());
    for (int i = 0; i < kMaxLabRows; ++i) {
        text += row;
    }
    // Exactly kMaxLabRows data rows are accepted.
    EXPECT_EQ(parsed(text).size(), static_cast<std::size_t>(kMaxLabRows));
    text += row;
    // One more row is refused. The header is row 1, so the extra data row is row 10002.
    EXPECT_EQ(parse_lab_data(text, kPasted).error,
              "Pasted data: row 10002: more than 10000 data rows, more than a lab table can "
              "hold.");
}

// Messages name only the last part of the path: "sub" for a folder given with a trailing slash,
// and "null" for /dev/null.
TEST(LabData, FileRefusalsNameTheFile) {
    const TestFolder dir;
    const std::string table = "T/K\tx1\n350\t0.1\n351\t0.2\n352\t0.3\n";
    struct Case {
        std::string path;
        const char* message;
    };
    // The FIFO is refused from its type alone. The large file is one byte over kMaxLabFileBytes.
    // The short file passes every file check and fails only the table's count of points.
    const Case cases[] = {
        {dir.path("missing.csv"), "missing.csv: there is no such file."},
        {dir.folder("sub") + "/", "sub: this is a folder, not a data file."},
        {dir.fifo("pipe.csv"), "pipe.csv: this is a named pipe (FIFO), not a data file."},
        {"/dev/null", "null: this is a device, not a data file."},
        {dir.file("huge.csv", std::string(kMaxLabFileBytes + 1, ' ')),
         "huge.csv: the file is larger than 4 MiB, too large for a table of lab data."},
        {dir.file("still.xlsx", std::string("PK\x03\x04\0\0binary", 12)),
         "still.xlsx: this is not a text file."},
        {dir.file("latin1.csv", "T/\xB0"
                                "C,x1\n80,0.1\n81,0.2\n82,0.3\n"),
         "latin1.csv: the file is not UTF-8 text; save it as UTF-8 (CSV UTF-8)."},
        {dir.file("utf16.txt", std::string("\xFF\xFET\0/\0K\0", 8)),
         "utf16.txt: the file is UTF-16 text; save it as UTF-8 (CSV UTF-8)."},
        {dir.file("short.tsv", "T/K\tx1\n350\t0.1\n"),
         "short.tsv: 1 data point; at least 3 are needed."},
    };
    for (const Case& c : cases) {
        const LabDataResult result = read_lab_data_file(c.path);
        EXPECT_FALSE(result.ok()) << c.message;
        EXPECT_EQ(result.error, c.message);
        // The text for the page's table is refused alike, up to the table's own checks.
        if (std::string(c.message).find("data point") == std::string::npos) {
            EXPECT_EQ(read_lab_text_file(c.path).error, c.message);
        }
    }
    // A byte-order mark before the table is accepted.
    const LabDataResult good = read_lab_data_file(dir.file("good.tsv", "\xEF\xBB\xBF" + table));
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.data->size(), 3u);
    // The text handed back has the byte-order mark removed, so it equals the table as written.
    EXPECT_EQ(read_lab_text_file(dir.path("good.tsv")).text, table);
}
