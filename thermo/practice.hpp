// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "mccabe_thiele.hpp"
#include "mixture.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace thermo {

// Practice problems: Brevant sets a problem, the student solves it, the core checks the answers.
// A problem is made from a kind, a system and a seed (and the settings of an exercise set, if
// any); the same inputs give the same problem on every machine and in the browser, since the
// numbers come from practice_random.hpp and the core's own solves. The numbers are drawn on a
// worksheet's grid within ranges where the core gives a trusted result, and each problem is
// solved before it is returned; a draw without a trusted answer is drawn again from the same
// sequence, so it stays deterministic.
enum class PracticeKind { BubblePoint, DewPoint, Flash, Azeotrope, Volatility, McCabeThiele, Pxy };

// "bubble-point", "dew-point", "flash", "azeotrope", "volatility", "mccabe-thiele", "pxy", in the
// order of PracticeKind.
const std::vector<std::string>& practice_kind_names();
const std::string& practice_kind_name(PracticeKind kind);
std::optional<PracticeKind> practice_kind_of(const std::string& name);

struct NumberRange {
    double min;
    double max;
};

// What an exercise set may narrow; the defaults set a single problem. Ranges are inclusive and
// in the set's unit (pressures) or °C, fractions of the MVC.
struct PracticeSettings {
    std::string unit = "mmHg";
    std::optional<NumberRange> pressure;    // default 300 to 1200 mmHg, in `unit`
    std::optional<NumberRange> temperature; // pxy; default from the MVC's boiling point at
                                            // 300 mmHg to the LVC's at 760 mmHg
    NumberRange composition{0.05, 0.95};    // x, y or z of a point, a flash or a P-x-y
    NumberRange feed{0.15, 0.6};
    // Default: 0.5 to 0.95, kept 0.03 below a minimum-boiling azeotrope and moved down with it.
    std::optional<NumberRange> distillate;
    NumberRange bottoms{0.01, 0.1};
    NumberRange q{0, 1.2};
    NumberRange reflux_factor{1.2, 2};        // R / Rmin before R is rounded to 2 decimals
    std::map<std::string, double> tolerances; // by answer name, replacing the defaults
};

// One given number, named as brevant-cli's JSON names it ("pressure", "composition", ...).
struct PracticeGiven {
    std::string name;
    double value;
};

// One quantity the student must give: the core's value rounded to `decimals`, the tolerance
// within which an answer is right (in the answer's own unit, named for the answer box), and whether
// it is a yes/no answer (value 1 or 0).
struct PracticeAnswer {
    std::string name;
    double value;
    double tolerance;
    int decimals;
    bool yes_no = false;
    std::string unit; // "°C", the problem's pressure unit, or "" for fractions and counts
};

// The construction as a front end draws it: the hint steps in order (each one step of the
// construction, never a value) and the points of the solution.
struct PracticeConstruction {
    std::vector<std::string> hints;
    std::optional<ColumnResult> column; // mccabe-thiele: operating lines and every stage
    double T = 0;                       // the temperature of the tie line or point, °C
    double x = 0;                       // its liquid and vapour (MVC)
    double y = 0;
    double P = 0; // the pressure of the diagram or (pxy) of the point, in the problem's unit
};

// A short question the student answers before the figure is revealed ("Will the vapour be
// richer or poorer in Ethanol than the liquid?"), its choices and the right one.
struct PracticePrediction {
    std::string question;
    std::vector<std::string> choices;
    int answer = 0; // index into choices
};

struct PracticeProblem {
    PracticeKind kind;
    std::string system;
    std::uint64_t seed;
    std::string unit; // of every pressure given or asked for
    std::string MVC;
    std::string LVC;
    std::string statement;
    std::vector<PracticeGiven> given;
    std::vector<PracticeAnswer> answers;
    PracticeConstruction construction;
    PracticePrediction prediction;
};

struct PracticeBuild {
    std::optional<PracticeProblem> problem;
    std::string refusal; // why this system cannot serve this kind with these settings
    std::string option;  // the field a front end marks: "system", or "unit" for an unknown unit
};

// The largest seed: whole numbers that a double (and so the page's JavaScript) holds exactly.
inline constexpr std::uint64_t kMaxPracticeSeed = 9007199254740991ULL;

// The problem of a kind on `mixture` (named `system` in the statement and the JSON).
PracticeBuild make_practice_problem(PracticeKind kind, const Mixture& mixture,
                                    const std::string& system, std::uint64_t seed,
                                    const PracticeSettings& settings = {});

// Every answer name a kind may ask for, in order (the azeotrope kind asks for azeotrope_x and
// azeotrope_temperature only when there is one).
std::vector<std::string> practice_answer_names(PracticeKind kind);

// One answer box per name the kind may ask for, in order: the problem's answer, or for a name
// this problem does not ask for (no azeotrope, so no azeotrope_x) the same box with its unit and
// tolerance and a NaN value, so that the boxes never tell the student the answer.
std::vector<PracticeAnswer> practice_answer_boxes(const PracticeProblem& problem,
                                                  const PracticeSettings& settings = {});

// How a checked answer compares with the core's value.
enum class Judgement { Right, TooHigh, TooLow, Wrong, NotAsked };

struct AnswerCheck {
    std::string name;
    Judgement judgement;
    std::string sentence; // "T is too high.": which quantity and which way, never the value
};

// An answer checked against the problem: right when within the tolerance of the core's value
// (a yes/no answer: 1 or 0, right when equal). Nothing for a name the kind never asks for; a
// name it asks for only in other problems (azeotrope_x where there is no azeotrope) is NotAsked.
std::optional<AnswerCheck> check_answer(const PracticeProblem& problem, const std::string& name,
                                        double value);

// The verdict on an answer the problem asks for that the student left out: wrong, "y is not
// answered."
AnswerCheck unanswered_check(const std::string& name);

// The quantity as a sentence names it: "T", "y", "V/F", "Rmin", "The number of stages".
std::string answer_label(const std::string& name);

// A problem chosen for the student ("Surprise Me"): a kind, the index of one of `systems`
// systems and the problem's own seed (below 2^32), all drawn from `seed` by the practice
// generator, so the same seed picks the same problem everywhere. `systems` must be positive.
struct PracticePick {
    PracticeKind kind;
    std::size_t system;
    std::uint64_t seed;
};
PracticePick pick_practice(std::uint64_t seed, std::size_t systems);

// The seed of a student's problem number `index` (0-based) of an exercise set: a stable hash of
// the ID (trimmed of surrounding white space) mixed with the index, below 2^32.
std::uint64_t student_seed(const std::string& student_id, int index);

} // namespace thermo
