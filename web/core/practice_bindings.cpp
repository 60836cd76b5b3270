// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The Practice view's problem as the desktop's Practice page shows it, beside what `practice
// --format json` prints: the answer boxes with their units and tolerances, the question asked
// before the figure, the hint steps, the solution's lines, the construction's numbers and the
// diagram under it. The log's CSV and "surprise me" are the core's too. Full module only.
#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/practice_command.hpp"
#include "cli/practice_output.hpp"
#include "cli/system_option.hpp"
#include "inputs/exercise_set.hpp"
#include "inputs/files/input_files.hpp"
#include "thermo/conversions.hpp"
#include "thermo/isothermal.hpp"
#include "thermo/numbers.hpp"
#include "thermo/practice.hpp"
#include "thermo/practice_figure_steps.hpp"
#include "thermo/practice_log.hpp"
#include "thermo/vle_tables.hpp"

#include <cmath>
#include <emscripten/bind.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A whole number option (the seed, the problem's number), or NaN.
double whole_number(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    return value && std::trunc(*value) == *value ? *value : std::nan("");
}

// Points of the diagram under a problem, as the desktop draws them; the column's equilibrium
// curve finer, as the Explore views draw it.
constexpr int kDiagramPoints = 50;
constexpr int kColumnCurvePoints = 201;

struct Chosen {
    thermo::PracticeProblem problem;
    thermo::Mixture mixture;
    thermo::PracticeSettings settings;
};

// The problem of `practice` options: --kind K (--system S | --mixture PATH) --seed N [--unit U],
// or --set PATH --student ID --problem I (1-based). Throws the command's refusals.
Chosen chosen_problem(const std::vector<std::string>& args) {
    const auto options = cli::parse_options(
        args, {"kind", "system", "mixture", "seed", "unit", "set", "student", "problem"});
    if (options.contains("set")) {
        inputs::ExerciseSetResult set = inputs::read_exercise_set_file(options.at("set"));
        if (!set.ok()) {
            throw cli::BadInput("set", set.error);
        }
        const std::string id = cli::require(options, "student");
        if (const std::string problem = inputs::student_id_problem(id); !problem.empty()) {
            throw cli::BadInput("student", "--student: " + problem);
        }
        const double index = whole_number(cli::require(options, "problem"));
        const auto problems = inputs::student_problems(*set.set, id);
        if (!(index >= 1 && index <= static_cast<double>(problems.size()))) {
            throw cli::BadInput("problem", "--problem: the set gives each student " +
                                               std::to_string(problems.size()) + " problems");
        }
        const thermo::PracticeProblem& p = problems[static_cast<std::size_t>(index) - 1];
        for (const inputs::ExerciseSystem& system : set.set->systems) {
            if (system.name == p.system) {
                return {p, system.mixture, set.set->settings};
            }
        }
        throw cli::BadInput("problem", "no such system");
    }
    const thermo::PracticeKind kind = cli::kind_option(cli::require(options, "kind"));
    const cli::ChosenSystem system = cli::chosen_system(options);
    const std::uint64_t seed = cli::seed_option(cli::require(options, "seed"));
    thermo::PracticeSettings settings;
    settings.unit = cli::unit_option(options);
    const thermo::PracticeBuild build =
        thermo::make_practice_problem(kind, system.mixture, system.name, seed, settings);
    if (!build.problem) {
        throw cli::Untrusted("system", build.refusal);
    }
    return {*build.problem, system.mixture, settings};
}

// "°C, ± 0.5 °C" beside a box, as the desktop words it.
std::string beside(const thermo::PracticeAnswer& box) {
    if (box.yes_no) {
        return "";
    }
    const std::string unit = box.unit.empty() ? "" : " " + box.unit;
    return (box.unit.empty() ? "" : box.unit + ", ") + "\u00B1 " +
           thermo::shortest_text(box.tolerance) + unit;
}

std::string solution_line(const thermo::PracticeAnswer& answer) {
    const std::string value = answer.yes_no ? (answer.value != 0 ? "yes" : "no")
                                            : thermo::fixed_text(answer.value, answer.decimals);
    return thermo::answer_label(answer.name) + " = " + value +
           (answer.unit.empty() ? "" : " " + answer.unit);
}

json curve_of(const Chosen& c) {
    const thermo::PracticeProblem& p = c.problem;
    const double per_unit = thermo::det_sys_pressure(1, p.unit);
    json curve = {{"x", json::array()}, {"y", json::array()}, {"level", json::array()}};
    const auto add = [&curve](double x, double y, double level) {
        curve["x"].push_back(x);
        curve["y"].push_back(y);
        curve["level"].push_back(level);
    };
    if (p.kind == thermo::PracticeKind::Pxy) {
        for (const thermo::IsothermalPoint& point :
             thermo::compute_isothermal(c.mixture, p.construction.T, kDiagramPoints).points) {
            add(point.x, point.y, point.P / per_unit);
        }
        return curve;
    }
    const int points =
        p.kind == thermo::PracticeKind::McCabeThiele ? kColumnCurvePoints : kDiagramPoints;
    for (const thermo::DiagramPoint& point :
         thermo::compute_diagram(c.mixture, p.construction.P * per_unit, points).points) {
        add(point.x, point.y, point.Tb);
    }
    return curve;
}

json construction_of(const thermo::PracticeProblem& p) {
    const thermo::PracticeConstruction& c = p.construction;
    json out = {{"T", c.T}, {"x", c.x}, {"y", c.y}, {"P", c.P}};
    if (c.column) {
        const thermo::ColumnResult& column = *c.column;
        json stages = json::array();
        for (const thermo::Stage& stage : column.stages) {
            stages.push_back({{"x", stage.x}, {"y", stage.y}});
        }
        out["column"] = {{"Rmin", column.Rmin},
                         {"R", column.R},
                         {"xD", column.lines.xD},
                         {"xB", column.lines.xB},
                         {"x_i", column.lines.x_i},
                         {"y_i", column.lines.y_i},
                         {"feed_stage", column.feed_stage},
                         {"stages", stages}};
    }
    return out;
}

// The construction's strokes (thermo::practice_strokes) as the figure draws them at each hint
// step: "at" as [x, y] pairs, y null for the bottom of the axis; "last_step" null for the end.
json strokes_of(const thermo::PracticeProblem& p) {
    json strokes = json::array();
    for (const thermo::PracticeStroke& stroke : thermo::practice_strokes(p)) {
        json at = json::array();
        for (const thermo::PracticeXY& point : stroke.at) {
            at.push_back({point.x, point.y == thermo::kPracticeFloor ? json() : json(point.y)});
        }
        const bool to_the_end = stroke.last_step == std::numeric_limits<std::size_t>::max();
        strokes.push_back({{"name", stroke.name},
                           {"on_xy", stroke.on_xy},
                           {"points", stroke.points},
                           {"at", at},
                           {"first_step", stroke.first_step},
                           {"last_step", to_the_end ? json() : json(stroke.last_step)}});
    }
    return strokes;
}

// What the view shows of a problem, as JSON (`given`: the given values in the core's order, as
// the log records them); the refusal as its value (cli::refusal_json) when the options are
// refused.
std::string practice_view(const std::vector<std::string>& args) {
    try {
        const Chosen c = chosen_problem(args);
        const thermo::PracticeProblem& p = c.problem;
        json boxes = json::array();
        for (const thermo::PracticeAnswer& box : thermo::practice_answer_boxes(p, c.settings)) {
            boxes.push_back({{"name", box.name},
                             {"label", thermo::answer_label(box.name)},
                             {"beside", beside(box)},
                             {"yes_no", box.yes_no}});
        }
        json solution = json::array();
        for (const thermo::PracticeAnswer& answer : p.answers) {
            solution.push_back(solution_line(answer));
        }
        const thermo::PracticePrediction& q = p.prediction;
        json predicted = json::array();
        for (const std::string& choice : q.choices) {
            predicted.push_back("You predicted: " + choice + ". The diagram shows: " +
                                q.choices.at(static_cast<std::size_t>(q.answer)) + ".");
        }
        json given = json::array();
        for (const thermo::PracticeGiven& value : p.given) {
            given.push_back({value.name, value.value});
        }
        json view = {{"problem", json::parse(cli::practice_json(p))},
                     {"given", given},
                     {"heading", p.system + " \u00B7 " + thermo::practice_kind_name(p.kind) +
                                     " \u00B7 seed " + std::to_string(p.seed)},
                     {"MVC", p.MVC},
                     {"LVC", p.LVC},
                     {"unit", p.unit},
                     {"question", q.question},
                     {"choices", q.choices},
                     {"predicted", predicted},
                     {"boxes", boxes},
                     {"hints", p.construction.hints},
                     {"solution", solution},
                     {"construction", construction_of(p)},
                     {"strokes", strokes_of(p)},
                     {"curve", curve_of(c)},
                     {"pressure_text", thermo::title_text(p.construction.P)},
                     {"temperature_text", thermo::title_text(p.construction.T)}};
        return view.dump();
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}

// The answers of `args` ("--answer NAME=VALUE", each after the options of practiceView) checked
// as `practice --answer` checks them, as its JSON; for answers it refuses, the refusal's value
// (cli::refusal_json) with its sentence also as "refusal".
// An exercise set's problem is checked here, since the command checks one problem of a kind.
std::string practice_check(const std::vector<std::string>& args) {
    std::vector<std::string> options;
    std::vector<cli::GivenAnswer> answers;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--answer" && i + 1 < args.size()) {
            const std::string& pair = args[++i];
            const std::size_t equals = pair.find('=');
            answers.push_back({pair.substr(0, equals),
                               equals == std::string::npos ? "" : pair.substr(equals + 1)});
        } else {
            options.push_back(args[i]);
        }
    }
    try {
        const Chosen c = chosen_problem(options);
        return cli::render_checks("json", c.problem, cli::checked_answers(c.problem, answers));
    } catch (const std::exception&) {
        const cli::Refusal refusal = cli::current_refusal();
        json value = json::parse(cli::refusal_json(refusal));
        value["refusal"] = refusal.sentence;
        return value.dump();
    }
}

// The log as the desktop saves it, from the page's records: [{"kind", "system", "seed", "unit",
// "given": [[name, value]], "answers": [[name, value]], "right", "tries", "solution_shown"}]; a
// refusal (cli::refusal_json) for records that are not that.
std::string practice_log_csv(const std::string& records_json) {
    try {
        std::vector<thermo::PracticeLogRecord> records;
        for (const json& item : json::parse(records_json)) {
            thermo::PracticeLogRecord record;
            record.kind = item.at("kind").get<std::string>();
            record.system = item.at("system").get<std::string>();
            record.seed = item.at("seed").get<std::uint64_t>();
            record.unit = item.at("unit").get<std::string>();
            for (const json& pair : item.at("given")) {
                record.given.push_back({pair.at(0).get<std::string>(), pair.at(1).get<double>()});
            }
            for (const json& pair : item.at("answers")) {
                record.answers.push_back({pair.at(0).get<std::string>(), pair.at(1).get<double>()});
            }
            record.right = item.at("right").get<bool>();
            record.tries = item.at("tries").get<int>();
            record.solution_shown = item.at("solution_shown").get<bool>();
            records.push_back(std::move(record));
        }
        return thermo::practice_log_csv(records);
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}

// "Surprise me": the kind's name, the index of one of `systems` systems and the problem's seed,
// drawn from `seed` as the desktop draws them; a refusal for no systems or a bad seed.
std::string practice_pick(double seed, int systems) {
    if (systems < 1) {
        return cli::refusal_json({cli::kExitBadInput, "system", {}, "there is no system to pick"});
    }
    if (!(seed >= 0 && seed <= static_cast<double>(thermo::kMaxPracticeSeed))) {
        return cli::refusal_json({cli::kExitBadInput,
                                  "seed",
                                  {},
                                  "the seed is not a whole number from 0 to " +
                                      std::to_string(thermo::kMaxPracticeSeed)});
    }
    const thermo::PracticePick pick =
        thermo::pick_practice(static_cast<std::uint64_t>(seed), static_cast<std::size_t>(systems));
    return json{{"kind", thermo::practice_kind_name(pick.kind)},
                {"system", pick.system},
                {"seed", pick.seed}}
        .dump();
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_practice) {
    emscripten::function("practiceView", &practice_view);
    emscripten::function("practiceCheck", &practice_check);
    emscripten::function("practiceLogCsv", &practice_log_csv);
    emscripten::function("practicePick", &practice_pick);
}
