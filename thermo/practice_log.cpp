// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "practice_log.hpp"

#include "numbers.hpp"

#include <algorithm>

namespace thermo {

namespace {

// Quotes one cell for the CSV. A text starting with =, +, - or @ gets a leading apostrophe first,
// so "-0.5" is written as '-0.5. The text is then quoted only if it holds a comma, a double quote,
// CR or LF, with each inner quote doubled. For example, a"b,c becomes "a""b,c". The apostrophe
// goes in before the quoting test, so "-1,2" comes out as "'-1,2".
std::string csv_field(std::string text) {
    if (!text.empty() && std::string("=+-@").find(text.front()) != std::string::npos) {
        text.insert(text.begin(), '\'');
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

// Joins the values as name=value with "; " between them. The azeotrope value is written as true
// when nonzero and false otherwise. Only the pressure gets the unit after it, and only when a unit
// is set. For example, with unit bar, pressure 1.2 and composition 0.4 give "pressure=1.2 bar;
// composition=0.4", with each number as shortest_text writes it.
std::string pairs(const std::vector<PracticeGiven>& values, const std::string& unit) {
    std::string text;
    for (const PracticeGiven& value : values) {
        text += (text.empty() ? "" : "; ") + value.name + "=";
        if (value.name == "azeotrope") {
            text += value.value != 0 ? "true" : "false";
        } else {
            text += shortest_text(value.value);
        }
        if (value.name == "pressure" && !unit.empty()) {
            text += " " + unit;
        }
    }
    return text;
}

} // namespace

PracticeLogRecord practice_log_record(const PracticeProblem& problem) {
    PracticeLogRecord record;
    record.kind = practice_kind_name(problem.kind);
    record.system = problem.system;
    record.seed = problem.seed;
    record.unit = problem.unit;
    record.given = problem.given;
    return record;
}

void record_attempt(PracticeLogRecord& record, const PracticeProblem& problem,
                    const std::vector<PracticeGiven>& answers) {
    // Every call counts as a try, even one whose answers are all left out.
    ++record.tries;
    // The record keeps only this check's answers and none from earlier tries.
    record.answers.clear();
    bool right = true;
    for (const PracticeGiven& answer : answers) {
        const auto check = check_answer(problem, answer.name, answer.value);
        // An empty check means the problem never asks for that name, so the answer is neither kept
        // nor judged.
        if (!check) {
            continue;
        }
        record.answers.push_back(answer);
        right = right && check->judgement == Judgement::Right;
    }
    // Every answer the problem asks for must be given by name. A missing answer makes the try
    // wrong even when every given answer was judged Right.
    for (const PracticeAnswer& asked : problem.answers) {
        right =
            right && std::any_of(answers.begin(), answers.end(),
                                 [&asked](const PracticeGiven& a) { return a.name == asked.name; });
    }
    record.right = right;
}

std::vector<std::vector<std::string>>
practice_log_table(const std::vector<PracticeLogRecord>& records) {
    std::vector<std::vector<std::string>> table{{"Problem", "Kind", "System", "Seed", "Unit",
                                                 "Given", "Answers", "Right", "Tries",
                                                 "Solution shown"}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PracticeLogRecord& r = records[i];
        // Problem numbers count from 1, in the order of `records`.
        table.push_back({std::to_string(i + 1), r.kind, r.system, std::to_string(r.seed), r.unit,
                         pairs(r.given, r.unit), pairs(r.answers, r.unit), r.right ? "yes" : "no",
                         std::to_string(r.tries), r.solution_shown ? "yes" : "no"});
    }
    return table;
}

std::string practice_log_csv(const std::vector<PracticeLogRecord>& records) {
    std::string csv;
    // The header row is written first, so the CSV always has at least one line, even with no
    // records.
    for (const std::vector<std::string>& row : practice_log_table(records)) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) {
                csv += ',';
            }
            csv += csv_field(row[column]);
        }
        csv += '\n';
    }
    return csv;
}

} // namespace thermo
