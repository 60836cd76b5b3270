// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mixture.hpp"
#include "thermo/practice.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inputs {

// An exercise set: a teacher's practice problems as JSON (UTF-8), format "brevant-exercise-set",
// version 1, described in docs/practice.md:
//
//   { "format": "brevant-exercise-set", "version": 1, "title": "Week 5: distillation",
//     "problems": 5, "kinds": ["mccabe-thiele", "flash"],
//     "systems": ["Ethanol-Water", { a whole mixture file }],
//     "unit": "kPa"?, "ranges": { "pressure": [90, 110], ... }?, "tolerances": { "x": 0.02 }? }
//
// Every student gets different numbers, seeded by their ID. A set is checked whole when it is
// opened: every kind must be served by every system within the ranges, so that no student meets
// a problem that cannot be set.
inline constexpr std::size_t kMaxExerciseSetBytes = 256 * 1024;
inline constexpr int kMaxExerciseSetProblems = 50;

struct ExerciseSystem {
    std::string name; // the built-in key, or the embedded mixture's name
    thermo::Mixture mixture;
};

struct ExerciseSet {
    std::string title;
    int problems = 0;
    std::vector<thermo::PracticeKind> kinds;
    std::vector<ExerciseSystem> systems;
    thermo::PracticeSettings settings;
};

// Either the whole set or one sentence that names the file and the field and says what is wrong.
struct ExerciseSetResult {
    std::optional<ExerciseSet> set;
    std::string error;

    bool ok() const { return set.has_value(); }
};

// Checks an exercise set's bytes (UTF-8, at most kMaxExerciseSetBytes); `file_name` starts every
// error sentence.
ExerciseSetResult parse_exercise_set(std::string_view bytes, std::string_view file_name);

// A student's problems, in order: problem i is of kind kinds[i mod kinds], on a system drawn by
// its seed (thermo::student_seed of the ID and i); should that draw find no problem, the next
// seeds are tried, so every student gets the set's number of problems.
std::vector<thermo::PracticeProblem> student_problems(const ExerciseSet& set,
                                                      const std::string& student_id);

// A class's list of students: one ID a line (UTF-8), white space around it and empty lines
// ignored; an ID of at most kMaxStudentId characters, none listed twice.
inline constexpr std::size_t kMaxStudentListBytes = 64 * 1024;
inline constexpr std::size_t kMaxStudentId = 80;

struct StudentListResult {
    std::vector<std::string> ids; // empty when `error` says why
    std::string error;
};
StudentListResult parse_student_list(std::string_view bytes, std::string_view file_name);

// Why a student's ID cannot be used (empty, too long, not one line of text), or "" when it can.
std::string student_id_problem(std::string_view id);

} // namespace inputs
