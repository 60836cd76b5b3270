// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli_run.hpp"

#include <gtest/gtest.h>

using cli_test::count_lines;
using cli_test::Outcome;
using cli_test::run_cli;

namespace {

// Arguments for one fixed column: Ethanol-Water at 760 mmHg, zF 0.1, q 1, xD 0.8, xB 0.01, with no
// reflux option, so each test adds its own reflux and format; called with nothing extra, the
// command is refused for lacking a reflux.
std::vector<std::string> column_args(std::vector<std::string> extra) {
    std::vector<std::string> args = {
        "mccabe-thiele", "--system", "Ethanol-Water", "--pressure", "760",       "--feed", "0.1",
        "--q",           "1",        "--distillate",  "0.8",        "--bottoms", "0.01"};
    // Extra goes after the fixed options, so an option already present, such as --pressure,
    // becomes a repeat and is refused rather than replacing the fixed value.
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

} // namespace

// The student's column: 1.5 x Rmin for zF 0.1, xD 0.8, xB 0.01, in all three formats.
TEST(CliMcCabeThiele, EveryFormatGivesTheSameColumn) {
    // With factor 1.5, R is 1.5 × Rmin. Since 1.5 × 1.0288 is 1.5432 and 1.5433 is printed, Rmin
    // itself lies a little above the printed 1.0288. Stage 1 starts at y = xD = 0.8, and there are
    // 15 whole stages against 14.194 fractional ones.
    const Outcome json = run_cli(column_args({"--reflux-factor", "1.5", "--format", "json"}));
    ASSERT_EQ(json.code, 0) << json.err;
    EXPECT_NE(json.out.find("\"feed\": 0.1, \"q\": 1, \"distillate\": 0.8, \"bottoms\": 0.01, "
                            "\"reflux_factor\": 1.5, \"rmin\": 1.0288, \"R\": 1.5433, "
                            "\"stages\": 15, \"fractional_stages\": 14.194, \"feed_stage\": 12, "
                            "\"steps\": [{\"stage\": 1, \"x\": 0.7682, \"y\": 0.8, \"T\": 78.434}"),
              std::string::npos)
        << json.out;
    // The last step, stage 15, closes the steps array before an empty warnings list; its x of
    // 0.0011 is already below xB 0.01.
    EXPECT_NE(
        json.out.find(
            "{\"stage\": 15, \"x\": 0.0011, \"y\": 0.0187, \"T\": 99.506}], \"warnings\": []}\n"),
        std::string::npos)
        << json.out;

    const Outcome table = run_cli(column_args({"--reflux-factor", "1.5"}));
    ASSERT_EQ(table.code, 0) << table.err;
    EXPECT_NE(table.out.find("    Minimum Reflux Ratio Rmin  1.0288\n"), std::string::npos);
    EXPECT_NE(table.out.find("            Fractional Stages  14.194\n"), std::string::npos);
    EXPECT_NE(table.out.find("15       0.0011       0.0187  99.506\n"), std::string::npos)
        << table.out;

    // The csv run gives the ratio directly as the R that factor 1.5 produced, so the same column
    // results, recorded in the summary as entered.
    const Outcome csv = run_cli(column_args({"--reflux", "1.5433", "--format", "csv"}));
    ASSERT_EQ(csv.code, 0) << csv.err;
    EXPECT_NE(csv.out.find("Reflux Ratio (Entered),1.5433\nMinimum Reflux Ratio Rmin,1.0288\n"),
              std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find("\nStage,x (Ethanol),y (Ethanol),T (°C)\n1,0.7682,0.8,78.434\n"),
              std::string::npos)
        << csv.out;
    // 28 lines: the 11 lines of the summary block, the empty separator, the stage heading and one
    // row for each of the 15 stages.
    EXPECT_EQ(count_lines(csv.out), 11 + 1 + 1 + 15);
}

// The JSON carries what a front end draws and says: the view's sentences, the operating lines'
// three corners and the staircase, so that none recomputes or rewords them.
TEST(CliMcCabeThiele, JsonCarriesTheWordsAndTheCornersToDraw) {
    const Outcome json = run_cli(column_args({"--reflux-factor", "1.5", "--format", "json"}));
    ASSERT_EQ(json.code, 0) << json.err;
    // The sentences round Rmin and R to three places where the numbers keep four, and echo R /
    // Rmin as the factor given. The operating lines run from (xD, xD) = (0.8, 0.8), through a
    // corner at x = zF = 0.1, to (xB, xB).
    EXPECT_NE(
        json.out.find("\"sentences\": [\"Ethanol-Water at 760 mmHg: zF = 0.1, q = 1, "
                      "xD = 0.8, xB = 0.01, R / Rmin = 1.5\", \"Rmin = 1.029, R = "
                      "1.543\", \"15 theoretical stages (14.19 fractional), feed stage 12; the "
                      "reboiler is stage 15\"], \"operating_lines\": [[0.8, 0.8], [0.1, "),
        std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("], [0.01, 0.01]], \"staircase\": [[0.8, 0.8], [0.768"),
              std::string::npos)
        << json.out;
    // The reboiler's step ends on the diagonal.
    EXPECT_NE(json.out.find(", [0.001146, 0.001146]], \"feed\": 0.1"), std::string::npos)
        << json.out;
}

// Each refusal must be the whole of standard error, one prefixed line, with nothing on standard
// output: exit code 2 for options that cannot be read, 3 for a column the physics refuses.
TEST(CliMcCabeThiele, BadInputAndRefusalsAreOneLineWithTheirExitCodes) {
    struct Case {
        std::vector<std::string> extra;
        int code;
        std::string message;
    };
    // The 0.5 case reads fine as input but lies below Rmin 1.029, so it is the only exit code 3
    // here; the last case repeats --pressure after column_args' own 760.
    const std::vector<Case> cases = {
        {{}, 2, "give either --reflux R or --reflux-factor F"},
        {{"--reflux", "2", "--reflux-factor", "1.5"},
         2,
         "give either --reflux R or --reflux-factor F"},
        {{"--reflux", "-1"}, 2, "reflux \"-1\" is not a number greater than 0"},
        {{"--reflux-factor", "x"}, 2, "reflux factor \"x\" is not a number"},
        {{"--reflux", "0.5"},
         3,
         "Reflux Ratio 0.500 Is at or Below the Minimum Reflux Ratio Rmin = 1.029! Please Enter "
         "a Reflux Ratio Above 1.029 or a Multiple of Minimum Above 1."},
        {{"--reflux", "2", "--pressure", "1e7"}, 2, "option --pressure is given more than once"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run_cli(column_args(c.extra));
        EXPECT_EQ(outcome.code, c.code) << outcome.err;
        EXPECT_EQ(outcome.err, "brevant-cli: " + c.message + "\n");
        EXPECT_EQ(outcome.out, "");
    }
    // Written out in full rather than through column_args, whose own --pressure 760 would make 1e7
    // a repeated option and exit 2, as the case above shows.
    const Outcome hot =
        run_cli({"mccabe-thiele", "--system", "Ethanol-Water", "--pressure", "1e7", "--feed", "0.1",
                 "--q", "1", "--distillate", "0.8", "--bottoms", "0.01", "--reflux", "2"});
    EXPECT_EQ(hot.code, 3);
    // The pressure is printed whole, 10000000, and the refusal names the highest pressure accepted
    // for this system, 26183 mmHg.
    EXPECT_EQ(hot.err,
              "brevant-cli: Bubble Point of Ethanol-Water at 10000000 mmHg Lies Above "
              "the Critical Temperature of Ethanol (240.75 °C)! Please Enter a Pressure up "
              "to 26183 mmHg.\n");
    const Outcome q =
        run_cli({"mccabe-thiele", "--system", "Ethanol-Water", "--pressure", "760", "--feed", "0.1",
                 "--q", "no", "--distillate", "0.8", "--bottoms", "0.01", "--reflux", "2"});
    EXPECT_EQ(q.code, 2);
    EXPECT_EQ(q.err, "brevant-cli: q \"no\" is not a number\n");
}

// Where the feed's vapour is already richer than xD, Rmin is 0: a multiple of it is refused
// with the reason, and any reflux ratio above 0 is a column.
TEST(CliMcCabeThiele, ZeroMinimumRefluxAsksForARatio) {
    // Hexane-Ethanol with zF 0.3 and xD 0.6: the feed's vapour already passes xD, so Rmin comes
    // out 0.
    std::vector<std::string> args = {
        "mccabe-thiele", "--system", "Hexane-Ethanol", "--pressure", "760",       "--feed", "0.3",
        "--q",           "1",        "--distillate",   "0.6",        "--bottoms", "0.02"};
    auto with = [&args](std::vector<std::string> extra) {
        std::vector<std::string> all = args;
        all.insert(all.end(), extra.begin(), extra.end());
        return run_cli(all);
    };
    // A multiple of 0 would be 0, so the factor is refused with exit code 3 and the message points
    // to a ratio instead.
    const Outcome factor = with({"--reflux-factor", "1.5"});
    EXPECT_EQ(factor.code, 3);
    EXPECT_EQ(factor.err, "brevant-cli: Rmin Is 0 Here: the Vapour in Equilibrium With the Feed "
                          "Is Already Richer Than xD 0.600, So a Multiple of Rmin Means Nothing! "
                          "Please Give a Reflux Ratio R Instead; Any R Above 0 Works.\n");
    const Outcome ratio = with({"--reflux", "0.3", "--format", "json"});
    ASSERT_EQ(ratio.code, 0) << ratio.err;
    EXPECT_NE(ratio.out.find("\"rmin\": 0, \"R\": 0.3"), std::string::npos) << ratio.out;
    EXPECT_NE(ratio.out.find("\"warnings\": []}"), std::string::npos) << ratio.out;
}

// A feed quality is a number a student meets (|q| <= 100); beyond that the column is refused with
// the range, not computed into Rmin = 8192 or inf.
TEST(CliMcCabeThiele, FeedQualityOutsideItsRangeIsRefused) {
    struct Case {
        std::string q;
        int code;
        std::string refusal; // "" for a column
    };
    const std::string advice =
        " Please Enter a Feed Quality q From -100 to 100 (1: Saturated Liquid, 0: Saturated "
        "Vapour).";
    // Both ends, ±100, are accepted along with 0, and 100.5 is just past the end. 1e20 is echoed
    // in full digits and -1e300 in exponent form; all three are bad input, exit code 2.
    const std::vector<Case> cases = {
        {"100", 0, ""},
        {"-100", 0, ""},
        {"0", 0, ""},
        {"100.5", 2, "Feed Quality q = 100.5 Is Outside -100 to 100!" + advice},
        {"1e20", 2, "Feed Quality q = 100000000000000000000 Is Outside -100 to 100!" + advice},
        {"-1e300", 2, "Feed Quality q = -1e+300 Is Outside -100 to 100!" + advice},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run_cli({"mccabe-thiele", "--system", "Ethanol-Water", "--pressure",
                                         "760", "--feed", "0.1", "--q", c.q, "--distillate", "0.8",
                                         "--bottoms", "0.01", "--reflux", "1000"});
        EXPECT_EQ(outcome.code, c.code) << c.q << ": " << outcome.err;
        // Accepted columns are checked only for exit code 0; refusals must also leave standard
        // output empty.
        if (c.code != 0) {
            EXPECT_EQ(outcome.err, "brevant-cli: " + c.refusal + "\n");
            EXPECT_EQ(outcome.out, "");
        }
    }
}
