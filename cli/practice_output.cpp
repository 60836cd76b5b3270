// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "practice_output.hpp"

#include "output_format.hpp"
#include "thermo/numbers.hpp"
#include "thermo/result_tables.hpp"

#include <sstream>

namespace cli {

namespace {

// Every number in the JSON, text and csv forms goes through shortest_text, so one value prints the
// same way everywhere.
std::string number(double value) {
    return thermo::shortest_text(value);
}

// Yes/no answers print as the bare literals true or false, with any nonzero value counting as
// true. practice_json relies on this to emit them unquoted.
std::string answer_value(const thermo::PracticeAnswer& answer) {
    if (answer.yes_no) {
        return answer.value != 0 ? "true" : "false";
    }
    return number(answer.value);
}

// The given values as named members, the unit right after the pressure (or first, when the
// pressure is what is asked for).
std::vector<std::pair<std::string, std::string>>
given_members(const thermo::PracticeProblem& problem) {
    // The unit member goes right after a given named "pressure", or before the first given when
    // that one is not the pressure. For example, {pressure, composition} gives pressure, unit,
    // composition, and {temperature, composition} gives unit, temperature, composition. No givens
    // means no unit.
    std::vector<std::pair<std::string, std::string>> members;
    bool unit_written = false;
    for (const thermo::PracticeGiven& given : problem.given) {
        if (!unit_written && given.name != "pressure") {
            // The unit's value is stored already JSON-quoted; the text and csv writers therefore
            // substitute problem.unit for it.
            members.emplace_back("unit", json_string(problem.unit));
            unit_written = true;
        }
        members.emplace_back(given.name, number(given.value));
        if (given.name == "pressure") {
            members.emplace_back("unit", json_string(problem.unit));
            unit_written = true;
        }
    }
    return members;
}

// Quotes a single field the way render_csv would: a table with one header renders one line. Its
// last character is cut so that the field can sit inside a row.
std::string csv_text(const std::string& text) {
    thermo::ResultTable one;
    one.headers = {text};
    const std::string line = render_csv(one);
    return line.substr(0, line.size() - 1);
}

} // namespace

std::string practice_json(const thermo::PracticeProblem& problem) {
    std::ostringstream out;
    // Given values are written raw because given_members has already made them JSON: numbers
    // through shortest_text and the unit quoted. The seed is streamed as an integer.
    out << "{\"kind\": " << json_string(thermo::practice_kind_name(problem.kind))
        << ", \"system\": " << json_string(problem.system) << ", \"seed\": " << problem.seed
        << ", \"statement\": " << json_string(problem.statement) << ", \"given\": {";
    const char* separator = "";
    for (const auto& [name, value] : given_members(problem)) {
        out << separator << json_string(name) << ": " << value;
        separator = ", ";
    }
    out << "}, \"answers\": {";
    separator = "";
    // Answers keep the problem's order. Each answer's tolerance is written even when the answer is
    // yes/no.
    for (const thermo::PracticeAnswer& answer : problem.answers) {
        out << separator << json_string(answer.name) << ": {\"value\": " << answer_value(answer)
            << ", \"tolerance\": " << number(answer.tolerance) << "}";
        separator = ", ";
    }
    out << "}}";
    return out.str();
}

std::string practice_text(const thermo::PracticeProblem& problem) {
    std::ostringstream out;
    // Layout: a header line with system, kind and seed, the statement, then the given and answer
    // tables separated by a blank line.
    out << problem.system << ", " << thermo::practice_kind_name(problem.kind) << ", seed "
        << problem.seed << "\n\n"
        << problem.statement << "\n\n";
    thermo::ResultTable given;
    given.headers = {"Given", "Value"};
    for (const auto& [name, value] : given_members(problem)) {
        given.rows.push_back({name, name == "unit" ? problem.unit : value});
    }
    thermo::ResultTable answers;
    answers.headers = {"Answer", "Value", "Tolerance"};
    for (const thermo::PracticeAnswer& answer : problem.answers) {
        // An answer that has a unit shows it in parentheses after its name. A yes/no answer shows
        // "-" as its tolerance.
        const std::string unit = answer.unit.empty() ? "" : " (" + answer.unit + ")";
        answers.rows.push_back({answer.name + unit, answer_value(answer),
                                answer.yes_no ? std::string("-") : number(answer.tolerance)});
    }
    out << thermo::render_text(given) << '\n' << thermo::render_text(answers);
    return out.str();
}

// Four columns, with Tolerance left empty on the problem and given rows. The kind and given names
// are written unquoted; system, statement and unit go through csv_text. Passing with_header false
// lets render_sheets prefix every row.
std::string practice_csv(const thermo::PracticeProblem& problem, bool with_header) {
    std::ostringstream out;
    if (with_header) {
        out << "Part,Name,Value,Tolerance\n";
    }
    out << "problem,kind," << thermo::practice_kind_name(problem.kind) << ",\n"
        << "problem,system," << csv_text(problem.system) << ",\n"
        << "problem,seed," << problem.seed << ",\n"
        << "problem,statement," << csv_text(problem.statement) << ",\n";
    for (const auto& [name, value] : given_members(problem)) {
        out << "given," << name << ',' << (name == "unit" ? csv_text(problem.unit) : value)
            << ",\n";
    }
    for (const thermo::PracticeAnswer& answer : problem.answers) {
        out << "answer," << answer.name << ',' << answer_value(answer) << ','
            << (answer.yes_no ? "" : number(answer.tolerance)) << '\n';
    }
    return out.str();
}

// Only the JSON object gets a newline added here. Any format other than "json" or "csv" falls
// through to text.
std::string render_practice(const std::string& format, const thermo::PracticeProblem& problem) {
    if (format == "json") {
        return practice_json(problem) + "\n";
    }
    return format == "csv" ? practice_csv(problem) : practice_text(problem);
}

std::string render_sheets(const std::string& format, const std::string& title,
                          const std::vector<StudentSheet>& sheets, bool class_key) {
    std::ostringstream out;
    if (format == "json") {
        // sheet_json leaves its object without the closing brace, so each caller can close it or
        // splice it into an outer object.
        const auto sheet_json = [](const StudentSheet& sheet) {
            std::string text = "{\"student\": ";
            text += json_string(sheet.student);
            text += ", \"problems\": ";
            text += json_array(sheet.problems, practice_json);
            return text;
        };
        out << "{\"title\": " << json_string(title) << ", ";
        if (class_key) {
            // In the class form each sheet is closed with "}" and placed in the "students" array.
            out << "\"students\": " << json_array(sheets, [&sheet_json](const StudentSheet& sheet) {
                return sheet_json(sheet) + "}";
            }) << "}\n";
        } else {
            // The student's members stand in the document itself.
            out << sheet_json(sheets.front()).substr(1) << "}\n";
        }
        return out.str();
    }
    if (format == "csv") {
        out << "Student,Problem,Part,Name,Value,Tolerance\n";
        for (const StudentSheet& sheet : sheets) {
            for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
                // Each headerless csv row of a problem is read back and prefixed with the student
                // and the 1-based problem number. For example, student s1's second problem row
                // "given,pressure,760," becomes "s1,2,given,pressure,760,".
                std::istringstream rows(practice_csv(sheet.problems[i], false));
                for (std::string row; std::getline(rows, row);) {
                    out << csv_text(sheet.student) << ',' << i + 1 << ',' << row << '\n';
                }
            }
        }
        return out.str();
    }
    // The text form is the title, then for each student a "Student:" heading and every problem
    // headed "Problem i of n".
    out << title << '\n';
    for (const StudentSheet& sheet : sheets) {
        out << "\nStudent: " << sheet.student << '\n';
        for (std::size_t i = 0; i < sheet.problems.size(); ++i) {
            out << "\nProblem " << i + 1 << " of " << sheet.problems.size() << ": "
                << practice_text(sheet.problems[i]);
        }
    }
    return out.str();
}

std::string direction_text(thermo::Judgement judgement) {
    switch (judgement) {
    case thermo::Judgement::Right:
        return "";
    case thermo::Judgement::TooHigh:
        return "too high";
    case thermo::Judgement::TooLow:
        return "too low";
    case thermo::Judgement::Wrong:
        return "wrong";
    case thermo::Judgement::NotAsked:
        return "not asked";
    }
    // This return covers values outside the listed enumerators.
    return "";
}

std::string render_checks(const std::string& format, const thermo::PracticeProblem& problem,
                          const std::vector<thermo::AnswerCheck>& checks) {
    // all_right stays true only when every check is Right; an empty list leaves it true.
    bool all_right = true;
    for (const thermo::AnswerCheck& check : checks) {
        all_right = all_right && check.judgement == thermo::Judgement::Right;
    }
    if (format == "json") {
        const auto check_json = [](const thermo::AnswerCheck& check) {
            const bool right = check.judgement == thermo::Judgement::Right;
            return "{\"answer\": " + json_string(check.name) +
                   ", \"right\": " + (right ? "true" : "false") +
                   ", \"direction\": " + json_string(direction_text(check.judgement)) +
                   ", \"sentence\": " + json_string(check.sentence) + "}";
        };
        return "{\"kind\": " + json_string(thermo::practice_kind_name(problem.kind)) +
               ", \"system\": " + json_string(problem.system) +
               ", \"seed\": " + std::to_string(problem.seed) +
               ", \"checks\": " + json_array(checks, check_json) +
               ", \"all_right\": " + (all_right ? "true" : "false") + "}\n";
    }
    // The table and csv forms share one set of columns. Verdict is "right" only for Right, so
    // NotAsked also reads "wrong".
    thermo::ResultTable table;
    table.headers = {"Answer", "Verdict", "Direction", "Message"};
    for (const thermo::AnswerCheck& check : checks) {
        const bool right = check.judgement == thermo::Judgement::Right;
        table.rows.push_back({check.name, std::string(right ? "right" : "wrong"),
                              direction_text(check.judgement), check.sentence});
    }
    return format == "csv" ? render_csv(table) : thermo::render_text(table);
}

} // namespace cli
