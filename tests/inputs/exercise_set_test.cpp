// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/exercise_set.hpp"
#include "inputs/files/input_files.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace inputs;

namespace {

// The example exercise set that ships with the sources, found through the build's source folder.
const std::string kExample = BREVANT_SOURCE_DIR "/examples/exercise-set-week5.json";

// A minimal valid set with 3 problems, two kinds and one built-in system; every refusal case
// changes exactly one field of it.
nlohmann::json small_set() {
    return nlohmann::json::parse(R"({"format": "brevant-exercise-set", "version": 1,
        "title": "Bubble points", "problems": 3, "kinds": ["bubble-point", "dew-point"],
        "systems": ["Ethanol-Water"]})");
}

// A system given in full as a mixture object instead of by name; adding it as systems[1] lets a
// case reach into its fields, such as components[0].antoine.B.
nlohmann::json embedded_mixture() {
    return nlohmann::json::parse(R"({"format": "brevant-mixture", "version": 1, "name": "A-B",
        "components": [
          {"name": "A", "antoine": {"A": 6.90565, "B": 1211.033, "C": 220.79}, "molar_mass": 78.11,
           "density_25C": 873.8, "critical_temperature": 562.05, "normal_boiling_point": 80.09},
          {"name": "B", "antoine": {"A": 6.95464, "B": 1344.8, "C": 219.482}, "molar_mass": 92.14,
           "density_25C": 862.3, "critical_temperature": 591.75, "normal_boiling_point": 110.63}],
        "model": {"name": "ideal"}, "source": ""})");
}

} // namespace

TEST(ExerciseSet, ReadsTheExampleAndGivesEachStudentTheirOwnProblems) {
    const ExerciseSetResult result = read_exercise_set_file(kExample);
    ASSERT_TRUE(result.ok()) << result.error;
    const ExerciseSet& set = *result.set;
    EXPECT_EQ(set.title, "Week 5: flash and McCabe-Thiele");
    ASSERT_EQ(set.systems.size(), 3u);
    EXPECT_EQ(set.systems[2].name, "Benzene-Toluene");
    EXPECT_EQ(set.settings.unit, "kPa");

    // The kinds alternate by index over the set's first two kinds, and each problem's first given
    // value must lie between 90 and 110.
    const auto first = student_problems(set, "s1001");
    ASSERT_EQ(first.size(), 5u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].kind, set.kinds[i % 2]);
        EXPECT_EQ(first[i].unit, "kPa");
        EXPECT_GE(first[i].given[0].value, 90);
        EXPECT_LE(first[i].given[0].value, 110);
    }
    // The same ID must give the same statements again, and a different ID must give different
    // statements in at least 4 of the 5 problems.
    const auto again = student_problems(set, "s1001");
    const auto other = student_problems(set, "s1002");
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(again[i].statement, first[i].statement);
        differing += other[i].statement != first[i].statement;
    }
    EXPECT_GE(differing, 4);
}

// Each fault is refused with one sentence naming the file and the field.
TEST(ExerciseSet, RefusesABadFieldNamingIt) {
    // A null value means the member is removed rather than set; each message is a prefix that the
    // error must begin with.
    const struct {
        const char* pointer; // the member set (or removed, for null)
        nlohmann::json value;
        const char* message;
    } cases[] = {
        {"/format", "brevant-mixture", "set.json: format: \"brevant-exercise-set\" is needed"},
        {"/version", 2, "set.json: version: 1 is needed, found 2."},
        {"/title", nullptr, "set.json: title: this field is missing."},
        {"/colour", "red", "set.json: colour: this field is not part of an exercise set."},
        {"/problems", 2.5, "set.json: problems: a whole number from 1 to 50 is needed"},
        {"/problems", 51, "set.json: problems: a whole number from 1 to 50 is needed, found 51."},
        {"/kinds", nlohmann::json::array(), "set.json: kinds: at least one kind is needed."},
        {"/kinds/1", "boiling", "set.json: kinds[1]: one of bubble-point, dew-point"},
        {"/kinds/1", "bubble-point", "set.json: kinds[1]: this kind is listed twice."},
        {"/systems/0", "Nope", "set.json: systems[0]: a built-in system such as"},
        {"/systems/1", "Ethanol-Water",
         "set.json: systems[1]: the system \"Ethanol-Water\" is "
         "listed twice."},
        {"/systems/1/components/0/antoine/B", -3,
         "set.json: systems[1]: components[0] (A).antoine.B: a positive number is needed"},
        {"/unit", "Pa", "set.json: unit: one of mmHg, bar, mbar, kPa, atm, psi is needed"},
        {"/ranges",
         {{"pressure", {900, 100}}},
         "set.json: ranges.pressure: the lowest value comes first"},
        {"/ranges",
         {{"composition", {0, 0.5}}},
         "set.json: ranges.composition: mole fractions between 0 and 1 are needed"},
        {"/ranges", {{"feed", 0.5}}, "set.json: ranges.feed: a list of two numbers"},
        {"/ranges",
         {{"zeta", {1, 2}}},
         "set.json: ranges.zeta: this field is not part of an exercise set."},
        {"/tolerances",
         {{"temperature", -1}},
         "set.json: tolerances.temperature: a positive number is needed"},
        {"/tolerances", {{"T", 1}}, "set.json: tolerances.T: this field is not part"},
        {"/tolerances",
         {{"azeotrope", 1}},
         "set.json: tolerances.azeotrope: this field is not part"},
    };
    // Each case starts again from a fresh set, so each parse contains only the one fault under
    // test.
    for (const auto& c : cases) {
        nlohmann::json set = small_set();
        set["systems"].push_back(embedded_mixture());
        const nlohmann::json::json_pointer at(c.pointer);
        if (c.value.is_null()) {
            // at.back() is the pointer's last token, erased from the top-level object, which is
            // enough for "/title".
            set.erase(at.back());
        } else {
            // Setting through a pointer adds the member or replaces it: "/colour" adds an unknown
            // field, and "bubble-point" at kinds[1] repeats kinds[0].
            set[at] = c.value;
        }
        const ExerciseSetResult result = parse_exercise_set(set.dump(), "set.json");
        EXPECT_FALSE(result.ok()) << c.pointer;
        // rfind with position 0 matches only at the start, so this checks that the error begins
        // with the message.
        EXPECT_EQ(result.error.rfind(c.message, 0), 0u) << result.error;
        EXPECT_EQ(result.error.back(), '.');
    }
    // Anything other than a JSON object is refused before any field is checked.
    EXPECT_EQ(parse_exercise_set("[1]", "set.json").error,
              "set.json: an exercise set is one JSON object in braces { }.");
}

// Whether every system can serve every kind is decided when the set is opened, not when a
// student meets the problem.
TEST(ExerciseSet, RefusesASystemThatCannotServeAKind) {
    // Asking for distillates between 0.92 and 0.99 leaves ethanol-water unable to serve
    // McCabe-Thiele problems, and parsing the set already refuses it.
    nlohmann::json beyond = small_set();
    beyond["kinds"] = {"flash", "mccabe-thiele"};
    beyond["ranges"] = {{"distillate", {0.92, 0.99}}};
    EXPECT_EQ(parse_exercise_set(beyond.dump(), "set.json").error,
              "set.json: systems[0]: Ethanol-Water cannot serve mccabe-thiele problems: no draw "
              "within the ranges gave a trusted answer that a worksheet's diagram can show.");
    // The first system passes and the second is refused, so the error must name systems[1].
    nlohmann::json pair = small_set();
    pair["systems"] = {"Methanol-2-Propanol", "Cyclohexane-Ethanol"};
    pair["kinds"] = {"mccabe-thiele"};
    EXPECT_EQ(
        parse_exercise_set(pair.dump(), "set.json")
            .error.rfind("set.json: systems[1]: Cyclohexane-Ethanol cannot serve mccabe-thiele", 0),
        0u);
}

TEST(StudentList, ReadsOneIdALineAndRefusesRepeats) {
    // CRLF endings and blank lines are skipped, and spaces around an ID are trimmed while spaces
    // inside it are kept.
    const StudentListResult list = parse_student_list("s1\r\n\n  Anna Berg \ns3", "class.txt");
    EXPECT_EQ(list.ids, (std::vector<std::string>{"s1", "Anna Berg", "s3"}));
    EXPECT_EQ(parse_student_list("s1\ns2\ns1\n", "class.txt").error,
              "class.txt, line 3: the ID \"s1\" is listed twice.");
    // A file that holds only blank or whitespace-only lines lists no student and is refused.
    EXPECT_EQ(parse_student_list("\n \n", "class.txt").error,
              "class.txt: the file lists no student; give one ID a line.");
}
