// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Reading an exercise set: the file's checks, its fields one by one (each refusal named by its
// path), then whether every system can serve every kind within the set's ranges.
#include "inputs/exercise_set.hpp"

#include "inputs/json_document.hpp"
#include "inputs/json_fields.hpp"
#include "inputs/mixture_file.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/conversions.hpp"
#include "thermo/practice_random.hpp"
#include "thermo/typed_names.hpp"

#include <algorithm>
#include <cmath>

namespace inputs {

namespace {

constexpr std::size_t kMaxTitle = 80;
constexpr const char* kDocument = "an exercise set";
// Seeds every kind and system must serve when the set is opened.
constexpr std::uint64_t kOpeningSeeds = 4;
// Further seeds a student's problem may move to when its own finds nothing.
constexpr int kStudentRetries = 20;

// Builds the failing result: the sentence is the name, a colon, the problem and a closing period,
// so problems are passed without their own period. `set` stays empty, and that is what ok() tests.
ExerciseSetResult refused(std::string_view name, std::string_view problem) {
    return {std::nullopt, std::string(name) + ": " + std::string(problem) + "."};
}

// Returns a reference to one static null when the key is absent. This lets format and version be
// compared and quoted before expect has checked the fields. The reference stays valid after return
// because the null is static.
const nlohmann::json& member_or_null(const nlohmann::json& object, const char* key) {
    static const nlohmann::json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

// What a range may hold, by its name in "ranges".
struct RangeRule {
    // The member's name in "ranges"; read_ranges also uses it to choose which settings field takes
    // the range.
    const char* key;
    double lowest;
    double highest;
    bool open; // the ends themselves excluded (mole fractions strictly inside 0..1)
    // Completes the refusal "<words> are needed, found ...", so it is written as a plural phrase.
    const char* words;
};
// Ranges are checked in this order, so the first failing member in this list is the one refused.
// Open ends exclude the bounds: composition [0, 0.5] is refused and [0.01, 0.5] kept, and
// reflux_factor [1, 2] is refused while [1.1, 2] is kept. Temperature is closed, so [-273.15, 25]
// is kept.
constexpr RangeRule kRangeRules[] = {
    {"pressure", 0, 1e7, true, "pressures above 0 in the set's unit"},
    {"temperature", -273.15, 1000, false, "temperatures in °C"},
    {"composition", 0, 1, true, "mole fractions between 0 and 1"},
    {"feed", 0, 1, true, "mole fractions between 0 and 1"},
    {"distillate", 0, 1, true, "mole fractions between 0 and 1"},
    {"bottoms", 0, 1, true, "mole fractions between 0 and 1"},
    {"q", -10, 10, false, "feed qualities from -10 to 10"},
    {"reflux_factor", 1, 10, true, "multiples of Rmin above 1, at most 10"},
};

// Called only for a member that is present, since .at needs it. Each later step depends on the
// earlier check having held: the shape check guards the get<double> calls. The order check comes
// last, so feed [0.9, 0.1] is refused for its order, not for its values.
thermo::NumberRange read_range(const JsonFields& ranges, const RangeRule& rule) {
    const nlohmann::json& v = ranges.json().at(rule.key);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        ranges.refuse(rule.key,
                      "a list of two numbers [lowest, highest] is needed, found " + found_text(v));
    }
    const thermo::NumberRange range{v[0].get<double>(), v[1].get<double>()};
    const auto inside = [&rule](double x) {
        return rule.open ? x > rule.lowest && x < rule.highest
                         : x >= rule.lowest && x <= rule.highest;
    };
    if (!inside(range.min) || !inside(range.max)) {
        ranges.refuse(rule.key, std::string(rule.words) + " are needed, found " + found_text(v));
    }
    // Equal ends pass, so pressure [100, 100] fixes one value.
    if (range.min > range.max) {
        ranges.refuse(rule.key, "the lowest value comes first, found " + found_text(v));
    }
    return range;
}

void read_ranges(const JsonFields& ranges, thermo::PracticeSettings& settings) {
    std::vector<std::string> keys;
    for (const RangeRule& rule : kRangeRules) {
        keys.emplace_back(rule.key);
    }
    // Every range name is optional and no other name is accepted; one list serves both purposes.
    ranges.expect({}, keys, kDocument);
    // A member missing from the file leaves its setting as PracticeSettings already held it.
    for (const RangeRule& rule : kRangeRules) {
        if (!ranges.json().contains(rule.key)) {
            continue;
        }
        const thermo::NumberRange range = read_range(ranges, rule);
        const std::string key = rule.key;
        // Each rule's key picks its field. The final else takes reflux_factor, so a rule added to
        // kRangeRules needs its own branch here, or its range would be stored as reflux_factor.
        if (key == "pressure") {
            settings.pressure = range;
        } else if (key == "temperature") {
            settings.temperature = range;
        } else if (key == "composition") {
            settings.composition = range;
        } else if (key == "feed") {
            settings.feed = range;
        } else if (key == "distillate") {
            settings.distillate = range;
        } else if (key == "bottoms") {
            settings.bottoms = range;
        } else if (key == "q") {
            settings.q = range;
        } else {
            settings.reflux_factor = range;
        }
    }
}

// Collects the answer names of all kinds, each once, in first-seen order. These are the only keys
// "tolerances" may hold, and azeotrope is left out so that a tolerance for it is refused.
std::vector<std::string> every_answer_name() {
    std::vector<std::string> names;
    for (const std::string& kind : thermo::practice_kind_names()) {
        for (const std::string& name :
             thermo::practice_answer_names(*thermo::practice_kind_of(kind))) {
            // A yes or no has no tolerance.
            if (name != "azeotrope" && std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
    }
    return names;
}

// The list order is kept and matters: student_problems gives problem i the kind at i mod the
// list's length. An entry that is not a string is refused like an unknown name.
std::vector<thermo::PracticeKind> read_kinds(const JsonFields& top) {
    const nlohmann::json& list = top.array("kinds");
    if (list.empty()) {
        top.refuse("kinds", "at least one kind is needed");
    }
    std::vector<thermo::PracticeKind> kinds;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "kinds[" + std::to_string(i) + "]";
        const auto kind = list[i].is_string() ? thermo::practice_kind_of(list[i].get<std::string>())
                                              : std::nullopt;
        if (!kind) {
            top.refuse(path, "one of bubble-point, dew-point, flash, azeotrope, volatility, "
                             "mccabe-thiele, pxy is needed, found " +
                                 found_text(list[i]));
        }
        // A repeated kind is refused at the path of its second listing.
        if (std::find(kinds.begin(), kinds.end(), *kind) != kinds.end()) {
            top.refuse(path, "this kind is listed twice");
        }
        kinds.push_back(*kind);
    }
    return kinds;
}

std::vector<ExerciseSystem> read_systems(const JsonFields& top) {
    const nlohmann::json& list = top.array("systems");
    if (list.empty()) {
        top.refuse("systems", "at least one system is needed");
    }
    std::vector<ExerciseSystem> systems;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "systems[" + std::to_string(i) + "]";
        // A string must be a built-in system's key, and that key becomes the system's name.
        if (list[i].is_string()) {
            const std::string key = list[i].get<std::string>();
            const thermo::Mixture* mixture = thermo::find_system(key);
            if (!mixture) {
                top.refuse(path, "a built-in system such as \"Ethanol-Water\" (brevant-cli "
                                 "systems lists them) or a mixture file's object is needed, "
                                 "found " +
                                     found_text(list[i]));
            }
            systems.push_back({key, *mixture});
        } else if (list[i].is_object()) {
            // An embedded mixture file, read as one with its refusals named by this path.
            MixtureFileResult mixture = parse_mixture_json(list[i].dump(), path);
            if (!mixture.ok()) {
                // The mixture's error is rethrown without its last character, because refused adds
                // a closing period when the sentence reaches parse_exercise_set.
                throw FieldRefusal{mixture.error.substr(0, mixture.error.size() - 1)};
            }
            // The embedded mixture's own name becomes the system's name, and the duplicate check
            // below compares that name.
            systems.push_back({mixture.mixture->name, std::move(*mixture.mixture)});
        } else {
            top.refuse(path, "a built-in system's name or a mixture file's object is needed, "
                             "found " +
                                 found_text(list[i]));
        }
        // Only the system just appended is compared with the earlier ones, so each pair is checked
        // once. Names are compared whatever their source, so a mixture named like a built-in key
        // listed before it is refused too.
        for (std::size_t j = 0; j + 1 < systems.size(); ++j) {
            if (systems[j].name == systems.back().name) {
                top.refuse(path, "the system " + found_text(nlohmann::json(systems[j].name)) +
                                     " is listed twice");
            }
        }
    }
    return systems;
}

// Format and version are checked before expect, so a file of another format or version is refused
// for that reason rather than for its unknown fields.
ExerciseSet read_fields(const JsonFields& top) {
    const nlohmann::json& format = member_or_null(top.json(), "format");
    if (format != "brevant-exercise-set") {
        top.refuse("format", "\"brevant-exercise-set\" is needed, found " + found_text(format));
    }
    const nlohmann::json& version = member_or_null(top.json(), "version");
    if (!version.is_number() || version != 1) {
        top.refuse("version", "1 is needed, found " + found_text(version));
    }
    // The second list's members are read only when present, each one tested with contains below.
    top.expect({"format", "version", "title", "problems", "kinds", "systems"},
               {"unit", "ranges", "tolerances"}, kDocument);
    ExerciseSet set;
    set.title = top.name("title", kMaxTitle);
    // Read as a double, so the value must be whole and in range: 5 is kept, 2.5 fails trunc, and 0
    // and 51 fail the range. The negated form also refuses a value for which both comparisons are
    // false.
    const double problems = top.number("problems");
    if (!(problems >= 1 && problems <= kMaxExerciseSetProblems) ||
        std::trunc(problems) != problems) {
        top.refuse("problems", "a whole number from 1 to " +
                                   std::to_string(kMaxExerciseSetProblems) + " is needed, found " +
                                   found_text(problems));
    }
    set.problems = static_cast<int>(problems);
    set.kinds = read_kinds(top);
    set.systems = read_systems(top);
    // The unit is read before the ranges, because the pressure range is given in this unit.
    if (top.json().contains("unit")) {
        set.settings.unit = top.text("unit");
        const auto& units = thermo::kPressureUnits;
        if (std::find(units.begin(), units.end(), set.settings.unit) == units.end()) {
            top.refuse("unit", "one of mmHg, bar, mbar, kPa, atm, psi is needed, found " +
                                   found_text(top.json().at("unit")));
        }
    }
    if (top.json().contains("ranges")) {
        read_ranges(top.object("ranges"), set.settings);
    }
    if (top.json().contains("tolerances")) {
        const JsonFields tolerances = top.object("tolerances");
        tolerances.expect({}, every_answer_name(), kDocument);
        // Each tolerance present must be positive. It is stored under its answer name, overwriting
        // any value already held under that name.
        for (const auto& [name, value] : tolerances.json().items()) {
            set.settings.tolerances[name] = tolerances.positive(name);
        }
    }
    return set;
}

// The first kind that a system cannot serve within the set's ranges, as the refusal's text.
std::string unserved(const ExerciseSet& set) {
    // Tries seeds 0 to kOpeningSeeds−1 for each system and kind, so two systems and three kinds
    // make 24 builds. The first build that yields no problem ends the search, and its refusal is
    // prefixed with the system's path, as in "systems[1]: ...". An empty result means every build
    // gave a problem.
    for (std::size_t s = 0; s < set.systems.size(); ++s) {
        for (const thermo::PracticeKind kind : set.kinds) {
            for (std::uint64_t seed = 0; seed < kOpeningSeeds; ++seed) {
                const thermo::PracticeBuild build = thermo::make_practice_problem(
                    kind, set.systems[s].mixture, set.systems[s].name, seed, set.settings);
                if (!build.problem) {
                    return "systems[" + std::to_string(s) + "]: " + build.refusal;
                }
            }
        }
    }
    return {};
}

} // namespace

// The checks run cheapest first: size, UTF-8, JSON syntax, a top-level object, the fields, and
// then the trial builds. The trial builds run only on a set whose fields all passed. Each failure
// becomes one sentence beginning with file_name.
ExerciseSetResult parse_exercise_set(std::string_view bytes, std::string_view file_name) {
    if (bytes.size() > kMaxExerciseSetBytes) {
        return refused(file_name, "the file is larger than 256 KiB, too large for an exercise set");
    }
    if (!utf8::is_valid(bytes)) {
        return refused(file_name, "the file is not UTF-8 text");
    }
    const JsonReading document = read_json(bytes);
    if (!document.document) {
        return refused(file_name, document.problem);
    }
    if (!document.document->is_object()) {
        return refused(file_name, "an exercise set is one JSON object in braces { }");
    }
    // A FieldRefusal thrown anywhere while the fields are read ends up here and becomes the
    // result's error.
    try {
        ExerciseSet set = read_fields(JsonFields(*document.document, {}));
        if (const std::string problem = unserved(set); !problem.empty()) {
            return refused(file_name, problem);
        }
        return {std::move(set), {}};
    } catch (const FieldRefusal& refusal) {
        return refused(file_name, refusal.text);
    }
}

std::vector<thermo::PracticeProblem> student_problems(const ExerciseSet& set,
                                                      const std::string& student_id) {
    // Relies on set.kinds and set.systems being non-empty, as parse_exercise_set ensures, because
    // both sizes are used as divisors below.
    std::vector<thermo::PracticeProblem> problems;
    const int kinds = static_cast<int>(set.kinds.size());
    const auto systems = static_cast<std::uint64_t>(set.systems.size());
    for (int i = 0; i < set.problems; ++i) {
        // Kinds repeat in list order: with kinds [mccabe-thiele, flash] and 5 problems, the kinds
        // run mccabe-thiele, flash, mccabe-thiele, flash, mccabe-thiele.
        const thermo::PracticeKind kind = set.kinds[static_cast<std::size_t>(i % kinds)];
        for (int retry = 0; retry < kStudentRetries; ++retry) {
            // Retry r of problem i uses index i + 50r. Since i stays below
            // kMaxExerciseSetProblems, no two problems or retries share an index.
            const std::uint64_t seed =
                thermo::student_seed(student_id, i + retry * kMaxExerciseSetProblems);
            // The system comes from the seed's first random draw modulo the system count, and the
            // same seed then builds the problem, so one seed fixes both.
            const ExerciseSystem& system =
                set.systems[thermo::PracticeRandom(seed).next() % systems];
            thermo::PracticeBuild build = thermo::make_practice_problem(
                kind, system.mixture, system.name, seed, set.settings);
            // The first retry that builds a problem is kept. If all kStudentRetries builds fail,
            // nothing is added for index i.
            if (build.problem) {
                problems.push_back(std::move(*build.problem));
                break;
            }
        }
    }
    return problems;
}

} // namespace inputs

namespace inputs {

std::string student_id_problem(std::string_view id) {
    // Emptiness after trimming is tested first, so an ID of spaces alone gets this sentence.
    if (utf8::trimmed(id).empty()) {
        return "a student's ID or name is needed";
    }
    // The length is evaluated only for valid UTF-8, since is_valid is tested first, and it counts
    // characters as utf8::length counts them.
    if (!utf8::is_valid(id) || utf8::length(id) > kMaxStudentId ||
        utf8::has_control_character(id)) {
        return "a student's ID is at most " + std::to_string(kMaxStudentId) +
               " characters of UTF-8 text on one line, without control characters";
    }
    return {};
}

StudentListResult parse_student_list(std::string_view bytes, std::string_view file_name) {
    const std::string name(file_name);
    if (bytes.size() > kMaxStudentListBytes) {
        return {{}, name + ": the file is larger than 64 KiB, too large for a list of students."};
    }
    if (!utf8::is_valid(bytes)) {
        return {{}, name + ": the file is not UTF-8 text."};
    }
    std::vector<std::string> ids;
    std::size_t start = 0;
    for (int line = 1; start <= bytes.size(); ++line) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string_view::npos ? bytes.size() : end;
        const std::string id(utf8::trimmed(bytes.substr(start, end - start)));
        start = end + 1;
        if (id.empty()) {
            continue;
        }
        const std::string where = name + ", line " + std::to_string(line) + ": ";
        if (!student_id_problem(id).empty()) {
            return {{}, where + student_id_problem(id) + "."};
        }
        // IDs are compared exactly after trimming, so " a" and "a" clash but "A" and "a" do not.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
            return {{}, where + "the ID \"" + id + "\" is listed twice."};
        }
        ids.push_back(id);
    }
    // Reached for a file that is empty or holds only blank lines.
    if (ids.empty()) {
        return {{}, name + ": the file lists no student; give one ID a line."};
    }
    return {ids, {}};
}

} // namespace inputs
