// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "practice_command.hpp"

#include "cli_app.hpp"
#include "cli_options.hpp"
#include "inputs/files/input_files.hpp"
#include "output_format.hpp"
#include "practice_output.hpp"
#include "system_option.hpp"
#include "thermo/numbers.hpp"

#include <cmath>
#include <optional>
#include <set>

namespace cli {

namespace {

// Every "--answer NAME=VALUE" taken out of the arguments (the one option that may repeat).
std::vector<GivenAnswer> take_answers(std::vector<std::string>& args) {
    // The index advances only past non-matching entries. After an erase, i stays put, so the
    // element that slid into position i is checked next. For example, {"--answer", "x=1",
    // "--seed", "3"} leaves {"--seed", "3"} and yields one answer: x with text "1".
    std::vector<GivenAnswer> answers;
    for (std::size_t i = 0; i < args.size();) {
        if (args[i] != "--answer") {
            ++i;
            continue;
        }
        // A trailing --answer with nothing after it is refused rather than read past the end.
        if (i + 1 >= args.size()) {
            throw BadInput("answer", "option --answer needs NAME=VALUE");
        }
        const std::string& pair = args[i + 1];
        if (!valid_utf8(pair)) {
            throw BadInput("answer", "the value of option --answer is not valid UTF-8");
        }
        // Only the first '=' splits the pair, so "x=1=2" gives name "x" and text "1=2". A leading
        // '=' (empty name) is refused, but "x=" passes on an empty text, which checked_answers
        // then judges.
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0) {
            throw BadInput("answer", "answer \"" + echoed(pair) + "\" is not NAME=VALUE");
        }
        answers.push_back({pair.substr(0, equals), pair.substr(equals + 1)});
        // Both the option and its value are removed, so parse_options never sees --answer and need
        // not list it.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    }
    return answers;
}

// Comma-separated list for error messages, for example "a, b, c". An empty vector gives "".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// A yes/no answer: true, false, yes, no, 1 or 0.
std::optional<double> yes_no(const std::string& text) {
    // The result is 1 or 0 as a double, so the azeotrope answer can go through check_answer like a
    // number. The comparisons are case-sensitive, so "True" or "YES" give nullopt.
    if (text == "true" || text == "yes" || text == "1") {
        return 1;
    }
    if (text == "false" || text == "no" || text == "0") {
        return 0;
    }
    return std::nullopt;
}

} // namespace

// parse_decimal must read the text as a whole number in 0..kMaxPracticeSeed: "3.0" passes as 3,
// while "3.5" and "-1" are refused. The negated range test also refuses NaN, because every
// comparison with NaN is false.
std::uint64_t seed_option(const std::string& text) {
    const auto value = thermo::parse_decimal(text);
    if (!value || !(*value >= 0 && *value <= static_cast<double>(thermo::kMaxPracticeSeed)) ||
        std::trunc(*value) != *value) {
        throw BadInput("seed", "seed \"" + echoed(text) + "\" is not a whole number from 0 to " +
                                   std::to_string(thermo::kMaxPracticeSeed));
    }
    // The cast stays in range because the checks above bound the value by kMaxPracticeSeed.
    return static_cast<std::uint64_t>(*value);
}

thermo::PracticeKind kind_option(const std::string& text) {
    const auto kind = thermo::practice_kind_of(text);
    // The message lists every name from practice_kind_names, so the user sees the valid choices.
    if (!kind) {
        throw BadInput("kind", "kind \"" + echoed(text) + "\" is not one of " +
                                   joined(thermo::practice_kind_names()));
    }
    return *kind;
}

// Checks come back in the order the answers were given. After them comes one unanswered check for
// each asked answer that is missing, in the problem's order.
std::vector<thermo::AnswerCheck> checked_answers(const thermo::PracticeProblem& problem,
                                                 const std::vector<GivenAnswer>& answers) {
    const std::vector<std::string> names = practice_answer_names(problem.kind);
    std::set<std::string> seen;
    std::vector<thermo::AnswerCheck> checks;
    for (const GivenAnswer& answer : answers) {
        // insert reports false for a name already seen, so a duplicate is refused before its value
        // is parsed.
        if (!seen.insert(answer.name).second) {
            throw BadInput("answer", "answer " + echoed(answer.name) + " is given twice");
        }
        std::optional<double> value;
        // Only the answer named "azeotrope" takes yes/no text. Every other name must parse to a
        // finite decimal, so an infinite or NaN reading is refused.
        if (answer.name == "azeotrope") {
            value = yes_no(answer.text);
            if (!value) {
                throw BadInput("answer", "answer azeotrope \"" + echoed(answer.text) +
                                             "\" is not true or false");
            }
        } else {
            value = thermo::parse_decimal(answer.text);
            if (!value || !std::isfinite(*value)) {
                throw BadInput("answer", "answer " + echoed(answer.name) + " \"" +
                                             echoed(answer.text) + "\" is not a number");
            }
        }
        // An empty result means the problem never asks for this name. This is tested after the
        // value is parsed, so a bad value under an unknown name is reported as a bad value.
        auto check = thermo::check_answer(problem, answer.name, *value);
        if (!check) {
            throw BadInput("answer", "answer \"" + echoed(answer.name) + "\" is not one of " +
                                         joined(names) + " (the answers of " +
                                         thermo::practice_kind_name(problem.kind) + ")");
        }
        checks.push_back(*check);
    }
    // Left-out answers add checks of their own, so a partial submission still lists every asked
    // answer.
    for (const thermo::PracticeAnswer& asked : problem.answers) {
        if (!seen.contains(asked.name)) {
            checks.push_back(thermo::unanswered_check(asked.name));
        }
    }
    return checks;
}

namespace {

// --set FILE with --student ID or --students FILE: the set's problems with their solutions.
int exercise_set(const std::map<std::string, std::string>& options, std::ostream& out) {
    // These options choose a single problem, so they are refused next to --set.
    for (const char* alone : {"kind", "system", "mixture", "seed", "unit"}) {
        if (options.contains(alone)) {
            throw BadInput(
                alone, std::string("--") + alone +
                           " is not used with --set: the set names its kinds, systems and unit");
        }
    }
    // Exactly one of the two is required. When both are given the error names "students"; when
    // neither is given it names "student".
    if (options.contains("student") == options.contains("students")) {
        throw BadInput(options.contains("student") ? "students" : "student",
                       "give either --student ID or --students FILE with --set");
    }
    const std::string format = format_option(options);
    inputs::ExerciseSetResult set =
        inputs::read_exercise_set_file(path_option("--set", options.at("set")));
    // A set file that cannot be read is refused with the reader's own message.
    if (!set.ok()) {
        throw BadInput("set", set.error);
    }
    std::vector<std::string> ids;
    if (options.contains("student")) {
        const std::string id = options.at("student");
        // student_id_problem returns "" for an acceptable ID, otherwise the reason it is not.
        if (const std::string problem = inputs::student_id_problem(id); !problem.empty()) {
            throw BadInput("student", "--student: " + problem);
        }
        ids.push_back(id);
    } else {
        inputs::StudentListResult list =
            inputs::read_student_list_file(path_option("--students", options.at("students")));
        if (!list.error.empty()) {
            throw BadInput("students", list.error);
        }
        ids = std::move(list.ids);
    }
    // One sheet per ID, in list order; student_problems derives each student's problems from the
    // set and that ID.
    std::vector<StudentSheet> sheets;
    for (const std::string& id : ids) {
        sheets.push_back({id, inputs::student_problems(*set.set, id)});
    }
    // The class layout follows from --students alone, even when the list holds a single ID.
    out << render_sheets(format, set.set->title, sheets, options.contains("students"));
    return kExitOk;
}

} // namespace

int practice_command(std::vector<std::string> args, std::ostream& out, std::ostream& /*err*/) {
    // Answers must be taken out first: --answer may repeat, and parse_options sees only what
    // remains.
    const std::vector<GivenAnswer> answers = take_answers(args);
    const auto options = parse_options(args, {"kind", "system", "mixture", "seed", "unit", "format",
                                              "set", "student", "students"});
    if (options.contains("set")) {
        // With --set there is no single problem to check answers against.
        if (!answers.empty()) {
            throw BadInput("answer",
                           "--answer checks one problem: give --kind KIND SYSTEM --seed N");
        }
        return exercise_set(options, out);
    }
    if (options.contains("student") || options.contains("students")) {
        throw BadInput(options.contains("student") ? "student" : "students",
                       "--student and --students need --set FILE");
    }
    // Kind, system and seed are parsed in that order, so the first bad one among them is the one
    // reported.
    const thermo::PracticeKind kind = kind_option(require(options, "kind"));
    const ChosenSystem system = chosen_system(options);
    const std::uint64_t seed = seed_option(require(options, "seed"));
    thermo::PracticeSettings settings;
    settings.unit = unit_option(options);
    const std::string format = format_option(options);
    const thermo::PracticeBuild build =
        thermo::make_practice_problem(kind, system.mixture, system.name, seed, settings);
    // An empty problem means the core refused the system; Untrusted carries the core's refusal
    // text.
    if (!build.problem) {
        throw Untrusted("system", build.refusal);
    }
    if (answers.empty()) {
        out << render_practice(format, *build.problem);
        return kExitOk;
    }
    // All checks are written before the exit code is chosen, so every verdict is shown even when
    // one is wrong.
    const std::vector<thermo::AnswerCheck> checks = checked_answers(*build.problem, answers);
    out << render_checks(format, *build.problem, checks);
    // Any judgement other than Right, including an unanswered or not-asked check, gives
    // kExitWrongAnswer.
    for (const thermo::AnswerCheck& check : checks) {
        if (check.judgement != thermo::Judgement::Right) {
            return kExitWrongAnswer;
        }
    }
    return kExitOk;
}

} // namespace cli
