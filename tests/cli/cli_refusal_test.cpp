// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A refusal names the option it is about, so that a front end marks that field without reading
// the sentence; with --format json it is also a JSON value on standard output.
#include "cli/cli_app.hpp"
#include "cli_run.hpp"

#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// One row of the refusal table: the arguments, the exit code that both `run` and `refusal.code`
// must equal, the option `refusal.option` must name (empty when the refusal is about no single
// option), and the further options expected in `refusal.also`, in that order.
struct Case {
    Args args;
    int code;
    std::string option;
    std::vector<std::string> also;
};

// Leading arguments of every column case; `column` appends the column settings after these five.
const Args kColumn = {"mccabe-thiele", "--system", "Hexane-Ethanol", "--pressure", "760"};

// kColumn with the column's settings; `changed` replaces (or adds) some of them.
Args column(const std::vector<std::pair<std::string, std::string>>& changed) {
    // The defaults keep this order in the argument list, so a changed value stays where its
    // default was and only names absent from this list are added after them.
    std::vector<std::pair<std::string, std::string>> settings = {{"--feed", "0.1"},
                                                                 {"--q", "1"},
                                                                 {"--distillate", "0.6"},
                                                                 {"--bottoms", "0.05"},
                                                                 {"--reflux-factor", "1.5"}};
    // Each name in `changed` overwrites every default with that name; a name that matches none is
    // appended. For example {{"--reflux-factor", ""}, {"--reflux", "0"}} blanks the reflux factor
    // and adds --reflux 0 at the end.
    for (const auto& [name, value] : changed) {
        bool found = false;
        for (auto& setting : settings) {
            if (setting.first == name) {
                setting.second = value;
                found = true;
            }
        }
        if (!found) {
            settings.emplace_back(name, value);
        }
    }
    Args args = kColumn;
    for (const auto& [name, value] : settings) {
        // An empty value drops the option and its name, so {"--bottoms", ""} yields a run with no
        // --bottoms at all, which the table expects to be refused as about "bottoms".
        if (!value.empty()) {
            args.insert(args.end(), {name, value});
        }
    }
    return args;
}

TEST(CliRefusal, EachRefusalNamesTheOptionItIsAbout) {
    const Args diagram = {"diagram", "--system", "Ethanol-Water"};
    // `args` is taken by value, so `diagram` itself stays unchanged for the later rows.
    const auto with = [](Args args, const Args& more) {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // Code 2 rows are input the run cannot use as given (unreadable, missing, repeated or out of
    // range); code 3 rows are readable values the calculation refuses, such as 100 bar or 900 for
    // pxy. No arguments and the unknown --colour name no option. The two order refusals name one
    // composition and list the other two in `also`: feed 0.7 against bottoms 0.05 and distillate
    // 0.6 names feed, while bottoms 0.7, feed 0.65 and distillate 0.6 names distillate.
    const std::vector<Case> cases = {
        {{}, 2, "", {}},
        {with(diagram, {"--pressure", "abc"}), 2, "pressure", {}},
        {diagram, 2, "pressure", {}},
        {with(diagram, {"--pressure", "760", "--pressure", "700"}), 2, "pressure", {}},
        {with(diagram, {"--pressure", "0.0001"}), 2, "pressure", {}},
        {with(diagram, {"--pressure", "760", "--points", "3"}), 2, "points", {}},
        {with(diagram, {"--pressure", "760", "--unit", "furlong"}), 2, "unit", {}},
        {with(diagram, {"--pressure", "760", "--colour", "red"}), 2, "", {}},
        {with(diagram, {"--pressure", "100", "--unit", "bar"}), 3, "pressure", {}},
        {{"diagram", "--system", "Nonsense-Pair", "--pressure", "760"}, 2, "system", {}},
        {{"diagram", "--mixture", "/no/such/mixture.json", "--pressure", "760"}, 2, "mixture", {}},
        {{"point", "--system", "Hexane-Ethanol", "--pressure", "760", "--composition", "1.5"},
         2,
         "composition",
         {}},
        {{"point", "--system", "Hexane-Ethanol", "--pressure", "760", "--composition", "0.5",
          "--type", "volume"},
         2,
         "type",
         {}},
        {{"dew", "--system", "Hexane-Ethanol", "--pressure", "760", "--composition", "-1"},
         2,
         "composition",
         {}},
        {{"pxy", "--system", "Hexane-Ethanol", "--temperature", "warm"}, 2, "temperature", {}},
        {{"pxy", "--system", "Hexane-Ethanol", "--temperature", "900"}, 3, "temperature", {}},
        {{"azeotrope", "--system", "Ethanol-Water", "--pressure-range", "100:200"},
         2,
         "pressure-range",
         {}},
        {{"azeotrope", "--system", "Ethanol-Water", "--pressure-range", "100:x:4"},
         2,
         "pressure-range",
         {}},
        {{"azeotrope", "--system", "Ethanol-Water", "--pressure", "760", "--pressure-range",
          "100:200:4"},
         2,
         "pressure-range",
         {}},
        {{"azeotrope", "--system", "Ethanol-Water", "--pressure-range", "760:100000:4"},
         3,
         "pressure-range",
         {}},
        // The column's compositions are refused with the same sentence ("composition ...").
        {column({{"--feed", "1.5"}}), 2, "feed", {}},
        {column({{"--distillate", "x"}}), 2, "distillate", {}},
        {column({{"--bottoms", ""}}), 2, "bottoms", {}},
        {column({{"--q", "1000"}}), 2, "q", {}},
        {column({{"--reflux-factor", "-1"}}), 2, "reflux-factor", {}},
        {column({{"--reflux-factor", ""}, {"--reflux", "0"}}), 2, "reflux", {}},
        {column({{"--reflux", "2"}}), 2, "reflux-factor", {}},
        {column({{"--distillate", "0.8"}}), 3, "distillate", {}},
        {column({{"--feed", "0.7"}}), 3, "feed", {"bottoms", "distillate"}},
        {column({{"--bottoms", "0.7"}, {"--feed", "0.65"}}), 3, "distillate", {"bottoms", "feed"}},
        {column({{"--reflux-factor", ""}, {"--reflux", "0.01"}}), 3, "reflux", {}},
        {{"practice", "--kind", "flash", "--system", "Ethanol-Water", "--seed", "x"},
         2,
         "seed",
         {}},
        {{"practice", "--kind", "guess", "--system", "Ethanol-Water", "--seed", "1"},
         2,
         "kind",
         {}},
    };
    // Each case gets fresh streams and a fresh Refusal, so no field can carry over from the
    // previous row.
    for (const Case& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        cli::Refusal refusal;
        const int code = cli::run(c.args, out, err, refusal);
        std::string line;
        // The joined arguments are only a label on failures, telling which row broke.
        for (const std::string& arg : c.args) {
            line += arg + " ";
        }
        EXPECT_EQ(code, c.code) << line << err.str();
        EXPECT_EQ(refusal.code, c.code) << line;
        EXPECT_EQ(refusal.option, c.option) << line << err.str();
        EXPECT_EQ(refusal.also, c.also) << line;
        // Standard error must be exactly the prefix, the stored sentence and one newline, so the
        // sentence a front end reads is the one the user saw.
        EXPECT_EQ("brevant-cli: " + refusal.sentence + "\n", err.str()) << line;
        // Without --format json a refusal prints nothing on standard output.
        EXPECT_EQ(out.str(), "") << line;
    }
}

TEST(CliRefusal, WithJsonTheRefusalIsAlsoItsValueOnStandardOutput) {
    // `out` is the whole expected standard output: one JSON object and a newline, or empty.
    const struct {
        Args args;
        std::string out;
    } cases[] = {
        {{"point", "--system", "Hexane-Ethanol", "--pressure", "760", "--composition", "1.5",
          "--format", "json"},
         "{\"code\": 2, \"option\": \"composition\", \"sentence\": \"composition \\\"1.5\\\" is "
         "not a number from 0 to 1\"}\n"},
        {{"mccabe-thiele", "--system", "Hexane-Ethanol", "--pressure", "760", "--feed", "0.7",
          "--q", "1", "--distillate", "0.6", "--bottoms", "0.05", "--reflux-factor", "1.5",
          "--format", "json"},
         "{\"code\": 3, \"option\": \"feed\", \"sentence\": \"Bottoms 0.050, Feed 0.700 and "
         "Distillate 0.600 Are Out of Order! Please Enter xB < zF < xD.\", \"also\": "
         "[\"bottoms\", \"distillate\"]}\n"},
        // A control character the user typed stays escaped, as on standard error.
        {{"diagram", "--system", "Ethanol-Water", "--pressure", "7\n6", "--format", "json"},
         "{\"code\": 2, \"option\": \"pressure\", \"sentence\": \"pressure \\\"7\\\\n6\\\" is "
         "not a number greater than 0\"}\n"},
        // Without json the value is not printed: standard output stays empty.
        {{"diagram", "--system", "Ethanol-Water", "--pressure", "abc", "--format", "csv"}, ""},
        {{"diagram", "--system", "Ethanol-Water", "--pressure", "abc", "--format", "xml"}, ""},
    };
    for (const auto& c : cases) {
        const cli_test::Outcome r = cli_test::run_cli(c.args);
        EXPECT_EQ(r.out, c.out) << r.err;
        // Even when the refusal is also printed as JSON, standard error still carries its one
        // line.
        EXPECT_EQ(cli_test::count_lines(r.err), 1) << r.err;
    }
}

TEST(CliRefusal, ARunThatIsNotRefusedLeavesNoRefusal) {
    std::ostringstream out;
    std::ostringstream err;
    // Every field starts non-empty, so each of the checks below proves that a successful run
    // overwrote it rather than left it alone.
    cli::Refusal refusal{2, "stale", {"old"}, "from before"};
    EXPECT_EQ(
        cli::run({"diagram", "--system", "Ethanol-Water", "--pressure", "760"}, out, err, refusal),
        cli::kExitOk);
    EXPECT_EQ(refusal.code, cli::kExitOk);
    EXPECT_EQ(refusal.option, "");
    EXPECT_TRUE(refusal.also.empty());
    EXPECT_EQ(refusal.sentence, "");
}

} // namespace
