// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The practice kinds' names and the checking of a student's answers.
#include "practice.hpp"
#include "practice_random.hpp"

#include <algorithm>
#include <cmath>

namespace thermo {

// The order must match PracticeKind: practice_kind_name indexes this list by the enum's value, and
// practice_kind_of casts an index back. It is a static, so the returned reference stays valid.
const std::vector<std::string>& practice_kind_names() {
    static const std::vector<std::string> names = {
        "bubble-point", "dew-point", "flash", "azeotrope", "volatility", "mccabe-thiele", "pxy"};
    return names;
}

const std::string& practice_kind_name(PracticeKind kind) {
    // `at` throws std::out_of_range for a value outside the seven names.
    return practice_kind_names().at(static_cast<std::size_t>(kind));
}

std::optional<PracticeKind> practice_kind_of(const std::string& name) {
    const auto& names = practice_kind_names();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    // The position of the match becomes the enum value; this relies on the list's order.
    return static_cast<PracticeKind>(found - names.begin());
}

std::vector<std::string> practice_answer_names(PracticeKind kind) {
    switch (kind) {
    case PracticeKind::BubblePoint:
        return {"temperature", "y"};
    case PracticeKind::DewPoint:
        return {"temperature", "x"};
    case PracticeKind::Flash:
        return {"x", "y", "vapour_fraction"};
    case PracticeKind::Azeotrope:
        return {"azeotrope", "azeotrope_x", "azeotrope_temperature"};
    case PracticeKind::Volatility:
        return {"alpha", "gamma1", "gamma2"};
    case PracticeKind::McCabeThiele:
        return {"rmin", "stages", "feed_stage"};
    case PracticeKind::Pxy:
        return {"pressure", "y"};
    }
    // Reached only for a value outside the enum's cases; an empty list makes check_answer return
    // nothing for every name.
    return {};
}

// Linear search; a name without a label is returned as it is.
std::string answer_label(const std::string& name) {
    static const std::vector<std::pair<std::string, std::string>> labels = {
        {"temperature", "T"},
        {"pressure", "P"},
        {"x", "x"},
        {"y", "y"},
        {"vapour_fraction", "V/F"},
        {"azeotrope", "Whether there is an azeotrope"},
        {"azeotrope_x", "The azeotrope's x"},
        {"azeotrope_temperature", "The azeotrope's T"},
        {"alpha", "α12"},
        {"gamma1", "γ1"},
        {"gamma2", "γ2"},
        {"rmin", "Rmin"},
        {"stages", "The number of stages"},
        {"feed_stage", "The feed stage"}};
    for (const auto& [key, label] : labels) {
        if (key == name) {
            return label;
        }
    }
    return name;
}

std::optional<AnswerCheck> check_answer(const PracticeProblem& problem, const std::string& name,
                                        double value) {
    // There are two levels here. A name outside the kind's list gives nothing, while a listed name
    // missing from problem.answers gives NotAsked.
    const std::vector<std::string> names = practice_answer_names(problem.kind);
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        return std::nullopt;
    }
    const std::string label = answer_label(name);
    const auto asked =
        std::find_if(problem.answers.begin(), problem.answers.end(),
                     [&name](const PracticeAnswer& answer) { return answer.name == name; });
    if (asked == problem.answers.end()) {
        return AnswerCheck{name, Judgement::NotAsked,
                           label + " is not asked for: check the answers it depends on first."};
    }
    // Any nonzero value counts as yes on both sides.
    if (asked->yes_no) {
        const bool right = (value != 0) == (asked->value != 0);
        return AnswerCheck{name, right ? Judgement::Right : Judgement::Wrong,
                           right ? label + ": right." : label + ": wrong."};
    }
    // The published value is rounded: a bound on the rounding's last bit, not a wider tolerance.
    const double slack = 1e-9 * std::fmax(1.0, std::abs(asked->value));
    // The sign of the difference chooses TooHigh or TooLow. For example, with a value of 78.35 and
    // a tolerance of 0.5, an answer of 78.9 is 0.55 off and is too high.
    const double off = value - asked->value;
    // A non-finite answer is never right. NaN compares false in `off > 0` and is judged TooLow,
    // while +inf is judged TooHigh.
    if (std::isfinite(value) && std::abs(off) <= asked->tolerance + slack) {
        return AnswerCheck{name, Judgement::Right, label + " is right."};
    }
    const bool high = off > 0;
    return AnswerCheck{name, high ? Judgement::TooHigh : Judgement::TooLow,
                       label + (high ? " is too high." : " is too low.")};
}

AnswerCheck unanswered_check(const std::string& name) {
    return {name, Judgement::Wrong, answer_label(name) + " is not answered."};
}

// The three draws come in a fixed order (kind, system, seed), so reordering them changes every
// pick for a seed. `systems` of zero would be a modulo by zero. The shift keeps the upper 32 bits,
// so the seed is below 2^32.
PracticePick pick_practice(std::uint64_t seed, std::size_t systems) {
    PracticeRandom draw(seed);
    const std::size_t kinds = practice_kind_names().size();
    const auto kind = static_cast<PracticeKind>(draw.next() % kinds);
    const std::size_t system = static_cast<std::size_t>(draw.next() % systems);
    return {kind, system, draw.next() >> 32};
}

std::uint64_t student_seed(const std::string& student_id, int index) {
    // Trims spaces, tabs, CR and LF; an ID of only white space becomes empty.
    const auto first = student_id.find_first_not_of(" \t\r\n");
    const auto last = student_id.find_last_not_of(" \t\r\n");
    const std::string id =
        first == std::string::npos ? std::string() : student_id.substr(first, last - first + 1);
    // The index is added to the hash before mixing, so each problem number gets its own stream.
    PracticeRandom mix(stable_hash(id) + static_cast<std::uint64_t>(index));
    return mix.next() >> 32;
}

} // namespace thermo
