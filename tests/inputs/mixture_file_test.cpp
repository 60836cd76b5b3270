// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/files/input_files.hpp"
#include "inputs/mixture_file.hpp"
#include "test_files.hpp"
#include "thermo/azeotropes.hpp"
#include "thermo/vle_tables.hpp"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace inputs;
using Json = nlohmann::json;

namespace {

// Examples are read from the source tree.
const std::string kExamples = BREVANT_SOURCE_DIR "/examples/";

// Reads the file as raw bytes so written text can be compared byte for byte. A file that cannot be
// opened is reported and gives an empty string.
std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The benzene-toluene example as a JSON value, the starting point that every refusal case edits.
Json benzene_toluene() {
    return Json::parse(file_bytes(kExamples + "benzene-toluene.json"));
}

// Written with four-space indents. The line number in one JSON refusal below is counted in this
// text.
std::string bytes_of(const Json& object) {
    return object.dump(4);
}

// One edit of the file's JSON.
using Edit = std::function<void(Json&)>;

// Edits the i-th entry of components. operator[] on a non-const JSON value adds a missing key as
// null rather than failing.
Edit component(int i, const std::function<void(Json&)>& change) {
    return [i, change](Json& top) { change(top["components"][i]); };
}

// Sets one field of a component, adding it or replacing whatever was there.
Edit set_component(int i, const std::string& key, const Json& value) {
    return component(i, [key, value](Json& comp) { comp[key] = value; });
}

// Sets one constant inside a component's antoine object.
Edit set_antoine(int i, const std::string& key, const Json& value) {
    return component(i, [key, value](Json& comp) { comp["antoine"][key] = value; });
}

// Sets or adds one top-level field.
Edit set_top(const std::string& key, const Json& value) {
    return [key, value](Json& top) { top[key] = value; };
}

// Replaces the whole model object, so fields of the example's own model do not carry over.
Edit set_model(const Json& model) {
    return set_top("model", model);
}

// Every field is compared exactly: a write and read, or a reordered file, must give the very same
// constants.
void expect_same_mixture(const thermo::Mixture& a, const thermo::Mixture& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.model, b.model);
    // The loop runs the same checks for the MVC pair and then for the LVC pair.
    for (const auto& [x, y] : {std::pair{&a.mvc, &b.mvc}, std::pair{&a.lvc, &b.lvc}}) {
        EXPECT_EQ(x->name, y->name);
        EXPECT_EQ(x->Pvap, y->Pvap);
        EXPECT_EQ(x->MW, y->MW);
        EXPECT_EQ(x->density_25, y->density_25);
        EXPECT_EQ(x->Tc, y->Tc);
        EXPECT_EQ(x->Tb, y->Tb);
        EXPECT_EQ(x->Tm, y->Tm);
    }
}

} // namespace

TEST(MixtureFile, ShippedExamplesRead) {
    for (const char* name : {"benzene-toluene.json", "acetone-chloroform.json"}) {
        const MixtureFileResult result = read_mixture_file(kExamples + name);
        ASSERT_TRUE(result.ok()) << result.error;
        EXPECT_FALSE(result.source.empty()) << name;
    }
}

// With an ideal model the diagram's ends are the pure boiling points at 760. The first point, x =
// 0, is toluene at 110.6 °C and the last is benzene at 80.1 °C, each to within 0.05 °C.
TEST(MixtureFile, BenzeneTolueneBoilsAtTheTextbooksEnds) {
    const MixtureFileResult result = read_mixture_file(kExamples + "benzene-toluene.json");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.mixture->mvc.name, "Benzene");
    EXPECT_EQ(result.mixture->model.kind, thermo::ModelKind::Ideal);
    const thermo::DiagramResult diagram = thermo::compute_diagram(*result.mixture, 760, 11);
    ASSERT_TRUE(diagram.trusted);
    EXPECT_NEAR(diagram.points.front().Tb, 110.6, 0.05); // x = 0: toluene
    EXPECT_NEAR(diagram.points.back().Tb, 80.1, 0.05);
}

TEST(MixtureFile, AcetoneChloroformHasItsMaximumBoilingAzeotrope) {
    const MixtureFileResult result = read_mixture_file(kExamples + "acetone-chloroform.json");
    ASSERT_TRUE(result.ok()) << result.error;
    // Exactly one azeotrope must be found at 760, and it must be maximum boiling.
    const thermo::AzeotropeSearch search = thermo::find_azeotropes(*result.mixture, 760);
    ASSERT_EQ(search.azeotropes.size(), 1u);
    EXPECT_FALSE(search.azeotropes[0].minimum_boiling);
    // The constants were worked out from 64.5 °C and 34 mol % acetone.
    EXPECT_NEAR(search.azeotropes[0].x, 0.34, 0.01);
    EXPECT_NEAR(search.azeotropes[0].T, 64.5, 0.1);
}

TEST(MixtureFile, WrittenFileReadsBackAsTheSameMixture) {
    for (const char* name : {"benzene-toluene.json", "acetone-chloroform.json"}) {
        const MixtureFileResult original = read_mixture_file(kExamples + name);
        ASSERT_TRUE(original.ok());
        // Passing the read source back to the writer lets the source text survive the round trip
        // as well as the mixture.
        const std::string written = write_mixture_json(*original.mixture, original.source);
        const MixtureFileResult again = parse_mixture_json(written, "written.json");
        ASSERT_TRUE(again.ok()) << again.error << "\n" << written;
        expect_same_mixture(*original.mixture, *again.mixture);
        EXPECT_EQ(again.source, original.source);
    }
}

// The file's indices 1 and 2 follow its own order: the same mixture written LVC first, with
// its parameters for that order, gives the same numbers.
TEST(MixtureFile, LvcFirstGivesTheSameNumbersAsLvcSecond) {
    // Builds the NRTL file from the example. For LVC first it reverses the components and gives
    // tau12 = −0.1 and tau21 = 0.6, the MVC-first values swapped; alpha stays 0.3.
    const auto with_nrtl = [](bool lvc_first) {
        Json top = benzene_toluene();
        Json model = {{"name", "nrtl"}, {"tau12", 0.6}, {"tau21", -0.1}, {"alpha", 0.3}};
        if (lvc_first) {
            // The two components are copied into a new array in reverse order.
            top["components"] = Json::array({top["components"][1], top["components"][0]});
            model = {{"name", "nrtl"}, {"tau12", -0.1}, {"tau21", 0.6}, {"alpha", 0.3}};
        }
        top["model"] = model;
        const MixtureFileResult result = parse_mixture_json(bytes_of(top), "nrtl.json");
        EXPECT_TRUE(result.ok()) << result.error;
        return *result.mixture;
    };
    const thermo::Mixture mvc_first = with_nrtl(false);
    const thermo::Mixture lvc_first = with_nrtl(true);
    // Both orders must reduce to the same MVC, LVC and model.
    expect_same_mixture(mvc_first, lvc_first);
    const auto a = thermo::compute_diagram(mvc_first, 760, 21);
    const auto b = thermo::compute_diagram(lvc_first, 760, 21);
    ASSERT_TRUE(a.trusted && b.trusted);
    // Across 21 points each boiling temperature and vapour fraction must match exactly, not only
    // closely.
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_EQ(a.points[i].Tb, b.points[i].Tb) << i;
        EXPECT_EQ(a.points[i].y, b.points[i].y) << i;
    }
    // A single point at 40 % toluene by volume must match as well, which ties the volume
    // conversion to the same component data in both orders.
    const auto point_a = thermo::compute_point(mvc_first, "Toluene", 760, 0.4, "volume fraction");
    const auto point_b = thermo::compute_point(lvc_first, "Toluene", 760, 0.4, "volume fraction");
    EXPECT_EQ(point_a.Tb, point_b.Tb);
    EXPECT_EQ(point_a.y, point_b.y);
}

// One refusal case: a label for the test name, an edit of the example's JSON, and the message
// expected after the file name.
struct Refusal {
    const char* what;
    Edit edit;
    std::string message; // after "b.json: "
};

class MixtureRefusal : public testing::TestWithParam<Refusal> {};

// Each instance edits a fresh copy of the example, so the cases never add up.
TEST_P(MixtureRefusal, NamesTheFieldInOneSentence) {
    Json top = benzene_toluene();
    GetParam().edit(top);
    const MixtureFileResult result = parse_mixture_json(bytes_of(top), "b.json");
    EXPECT_FALSE(result.ok());
    // The whole message is compared with the file name in front, so each refusal must match word
    // for word.
    EXPECT_EQ(result.error, std::string("b.json: ") + GetParam().message);
}

// The cases cover the top-level fields, each component's fields and Antoine constants, names, and
// the model. A missing field, an extra field, a wrong type and a non-positive number each get
// their own wording.
INSTANTIATE_TEST_SUITE_P(
    Fields, MixtureRefusal,
    testing::Values(
        Refusal{"format", set_top("format", "brevant-lab"),
                "format: \"brevant-mixture\" is needed, found \"brevant-lab\"."},
        Refusal{"version", set_top("version", 3), "version: 1 or 2 is needed, found 3."},
        Refusal{"extra top field", set_top("colour", "red"),
                "colour: this field is not part of a mixture file."},
        Refusal{"missing source", [](Json& top) { top.erase("source"); },
                "source: this field is missing."},
        Refusal{"missing molar mass", component(0, [](Json& comp) { comp.erase("molar_mass"); }),
                "components[0] (Benzene).molar_mass: this field is missing."},
        Refusal{"extra Antoine constant", set_antoine(1, "D", 1),
                "components[1] (Toluene).antoine.D: this field is not part of a mixture file."},
        Refusal{"negative Antoine B", set_antoine(0, "B", -3),
                "components[0] (Benzene).antoine.B: a positive number is needed, found -3."},
        Refusal{"number as text", set_component(0, "molar_mass", "78.11"),
                "components[0] (Benzene).molar_mass: a number is needed, found \"78.11\"."},
        Refusal{"zero density", set_component(1, "density_25C", 0),
                "components[1] (Toluene).density_25C: a positive number is needed, found 0."},
        Refusal{"negative molar mass", set_component(0, "molar_mass", -78.11),
                "components[0] (Benzene).molar_mass: a positive number is needed, found -78.11."},
        Refusal{"zero critical temperature", set_component(1, "critical_temperature", 0),
                "components[1] (Toluene).critical_temperature: a positive number is needed, found "
                "0."},
        Refusal{"missing name", component(1, [](Json& comp) { comp.erase("name"); }),
                "components[1].name: this field is missing."},
        Refusal{"critical temperature below boiling", set_component(0, "critical_temperature", 300),
                "components[0]: the critical temperature of Benzene must lie above its boiling "
                "point and its Antoine pole."},
        Refusal{"empty name", set_component(0, "name", ""),
                "components[0].name: a name is needed, found an empty text."},
        Refusal{"same names", set_component(1, "name", "benzene"),
                "components[1].name: the two components need different names, both are "
                "\"Benzene\"."},
        Refusal{"same names, letter case of another script",
                [](Json& top) {
                    // The two names differ only in the letter case of letters beyond ASCII. They
                    // are still taken as one name, and the message quotes the first as written.
                    top["components"][0]["name"] = "Äthylbenzol";
                    top["components"][1]["name"] = "äTHYLBENZOL";
                },
                "components[1].name: the two components need different names, both are "
                "\"Äthylbenzol\"."},
        Refusal{
            "one vapour pressure under two names",
            [](Json& top) { top["components"][1]["antoine"] = top["components"][0]["antoine"]; },
            "components[1] (Toluene).antoine: the same Antoine constants as Benzene; two "
            "components with one vapour pressure cannot be separated, give each its own "
            "constants."},
        Refusal{"built-in name, other constants", set_component(0, "name", "Water"),
                "components[0] (Water).antoine.A: Water is a built-in component with antoine.A "
                "8.05572952535223, found 6.90565; give its own constants or another name."},
        Refusal{"name with a line break", set_component(0, "name", "Ben\nzene"),
                "components[0].name: a name may not hold control characters such as line "
                "breaks."},
        Refusal{"name with a direction override", set_component(1, "name", "Tol\u202Euene"),
                "components[1].name: a name may not hold control characters that reverse the "
                "direction of text (U+202A to U+202E, U+2066 to U+2069)."},
        Refusal{"mixture name with a direction isolate", set_top("name", "Mix\u2067ture"),
                "name: a name may not hold control characters that reverse the direction of text "
                "(U+202A to U+202E, U+2066 to U+2069)."},
        // Invisible characters and marks: "Wa\u200Bter" would be a second "Water".
        Refusal{"name with a zero-width space", set_component(0, "name", "Wa\u200Bter"),
                "components[0].name: a name may not hold invisible characters or marks that set "
                "the direction of text, found U+200B."},
        Refusal{"name with a right-to-left mark", set_component(1, "name", "Toluene\u200F"),
                "components[1].name: a name may not hold invisible characters or marks that set "
                "the direction of text, found U+200F."},
        Refusal{"name with an Arabic letter mark", set_component(1, "name", "Tol\u061Cuene"),
                "components[1].name: a name may not hold invisible characters or marks that set "
                "the direction of text, found U+061C."},
        Refusal{"name with a byte order mark inside", set_component(0, "name", "Ben\uFEFFzene"),
                "components[0].name: a name may not hold invisible characters or marks that set "
                "the direction of text, found U+FEFF."},
        // Look-alike letters name the built-in component all the same.
        Refusal{"built-in name with a Cyrillic letter", set_component(0, "name", "W\u0430ter"),
                "components[0] (W\u0430ter).antoine.A: Water is a built-in component with "
                "antoine.A 8.05572952535223, found 6.90565; give its own constants or another "
                "name."},
        Refusal{"built-in name in full-width letters",
                set_component(0, "name", "\uFF37\uFF41\uFF54\uFF45\uFF52"),
                "components[0] (\uFF37\uFF41\uFF54\uFF45\uFF52).antoine.A: Water is a built-in "
                "component with antoine.A 8.05572952535223, found 6.90565; give its own "
                "constants or another name."},
        Refusal{"mixture name of 41 characters", set_top("name", std::string(41, 'm')),
                "name: a name of at most 40 characters is needed, found 41."},
        Refusal{"component name of 31 letters beyond ASCII",
                set_component(0, "name",
                              [] {
                                  // Thirty-one "é" take 62 bytes but are 31 characters; the limit
                                  // of 30 counts characters.
                                  std::string name;
                                  for (int i = 0; i < 31; ++i) {
                                      name += "é";
                                  }
                                  return name;
                              }()),
                "components[0].name: a name of at most 30 characters is needed, found 31."},
        Refusal{"name with a no-break space at its end", set_top("name", "Mixture\u00A0"),
                "name: a name may not begin or end with spaces."},
        Refusal{"unknown field of 100 characters", set_top(std::string(100, 'k'), 1),
                std::string(80, 'k') + "...: this field is not part of a mixture file."},
        Refusal{"unknown field with a line break", set_top("col\nour", 1),
                "col\\nour: this field is not part of a mixture file."},
        Refusal{"three components",
                [](Json& top) { top["components"].push_back(top["components"][0]); },
                "components: a list of two components is needed, found 3."},
        Refusal{"unknown model", set_model({{"name", "uniquac"}}),
                "model.name: one of \"ideal\", \"wilson\", \"nrtl\", \"vanlaar\", \"margules\" is "
                "needed, found \"uniquac\"."},
        Refusal{"missing parameter", set_model({{"name", "wilson"}, {"Lambda12", 0.5}}),
                "model.Lambda21: this field is missing."},
        Refusal{"parameter of another model", set_model({{"name", "ideal"}, {"Lambda12", 0.5}}),
                "model.Lambda12: this field is not part of a mixture file."},
        Refusal{"negative Lambda",
                set_model({{"name", "wilson"}, {"Lambda12", -0.2}, {"Lambda21", 0.8}}),
                "model.Lambda12: a positive number is needed, found -0.2."},
        Refusal{"alpha zero",
                set_model({{"name", "nrtl"}, {"tau12", 0.6}, {"tau21", -0.1}, {"alpha", 0}}),
                "model.alpha: a positive number is needed, found 0."},
        Refusal{"van Laar of mixed sign",
                set_model({{"name", "vanlaar"}, {"A12", 0.4}, {"A21", -0.5}}),
                "model.A21: a number of the same sign as A12 is needed, found -0.5."},
        Refusal{"van Laar zero", set_model({{"name", "vanlaar"}, {"A12", 0}, {"A21", 0.5}}),
                "model.A12: a non-zero number is needed, found 0."}),
    [](const testing::TestParamInfo<Refusal>& info) {
        // Test names may hold only letters, digits and underscores, so every other character of
        // the label becomes '_'; for example, "zero density" becomes "zero_density".
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// Each kind of bad text gets its own refusal: malformed JSON with the place where reading stopped,
// a value that is not an object, bytes that are not UTF-8, a number too large to be finite, a
// member given twice, lists nested 200 deep against a limit of 100, and a text one byte over
// kMaxMixtureFileBytes.
TEST(MixtureFile, RefusesTextThatIsNoMixtureFile) {
    // The second case cuts the final brace from this text and ends it with a line break. If the
    // text has n line breaks, the end then falls on line n + 2, column 1, where the object is
    // unterminated.
    const std::string good = bytes_of(benzene_toluene());
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {"{ \"format\": ", "b.json: the file is not valid JSON: unterminated object at line 1"},
        {good.substr(0, good.size() - 1) + "\n",
         "b.json: the file is not valid JSON: unterminated object at line " +
             std::to_string(std::count(good.begin(), good.end(), '\n') + 2) + ", column 1."},
        {"[1, 2", "b.json: the file is not valid JSON: unterminated array at line 1, column 6."},
        {"{ \"name\": \"Benz", "b.json: the file is not valid JSON: unterminated string"},
        {good + "\n}",
         "b.json: the file is not valid JSON: garbage at the end of the document at "},
        {"{ \"format\": \"brevant-mixture\",\n  \"version\": 1e999 }",
         "b.json: the file is not valid JSON: the number at line 2, column 14 is not a finite "
         "number written as JSON writes numbers."},
        {"{ \"a\": 1 } // note",
         "b.json: the file is not valid JSON: garbage at the end of the document at line 1, "
         "column 12."},
        {"{ \"a\" 1 }", "b.json: the file is not valid JSON: a ':' is missing after a name at line "
                        "1, column 7."},
        {"{ \"a\": \"x\\q\" }",
         "b.json: the file is not valid JSON: invalid escape sequence at line 1, column 11."},
        {"", "b.json: the file is not valid JSON: the file holds no JSON value at line 1, column "
             "1."},
        {"[1, 2]", "b.json: a mixture file is one JSON object in braces { }."},
        {"{ \"name\": \"\xff\" }", "b.json: the file is not UTF-8 text."},
        {"{ \"name\": \"\xed\xa0\x80\" }", "b.json: the file is not UTF-8 text."},
        {"{ \"version\": 1 }", "b.json: format: \"brevant-mixture\" is needed, found null."},
        {"{ \"format\": \"brevant-mixture\", \"version\": \"1\" }",
         "b.json: version: 1 or 2 is needed, found \"1\"."},
        // A repeated member could mean either value: refused, named by its whole path.
        {"{ \"format\": \"brevant-mixture\", \"format\": \"brevant-mixture\" }",
         "b.json: format: this field appears twice."},
        {"{ \"components\": [ {}, { \"antoine\": { \"A\": 1, \"A\": 2 } } ] }",
         "b.json: components[1].antoine.A: this field appears twice."},
        {std::string(200, '[') + std::string(200, ']'),
         "b.json: the file is not valid JSON: lists and objects are nested more than 100 deep."},
        {std::string(kMaxMixtureFileBytes + 1, ' '),
         "b.json: the file is larger than 64 KiB, too large for a mixture file."},
    };
    // Only the first c.message.size() characters of the error are compared, so cases that stop
    // before the position accept any position. The whole error is printed when they differ.
    for (const auto& c : cases) {
        const MixtureFileResult result = parse_mixture_json(c.bytes, "b.json");
        EXPECT_FALSE(result.ok()) << c.message;
        EXPECT_EQ(result.error.substr(0, c.message.size()), c.message) << result.error;
    }
    // A byte-order mark before the object is no fault.
    const MixtureFileResult bom = parse_mixture_json("\xEF\xBB\xBF" + good, "b.json");
    EXPECT_TRUE(bom.ok()) << bom.error;
}

// Messages name the file by the last part of its path. A link is judged by what it leads to, but
// is named as the link itself.
TEST(MixtureFile, RefusesFilesItCannotOrMayNotRead) {
    const TestFolder dir;
    // big.json is a valid mixture padded with spaces past the limit, so only its size can be
    // refused. A missing folder is reported like a missing file, under the file's own name.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.file("big.json", bytes_of(benzene_toluene()) + std::string(kMaxMixtureFileBytes, ' ')),
         "big.json: the file is larger than 64 KiB, too large for a mixture file."},
        {dir.folder("folder.json"), "folder.json: this is a folder, not a mixture file."},
        {dir.path("none.json"), "none.json: there is no such file."},
        {dir.path("none/inside.json"), "inside.json: there is no such file."},
        // Nothing writes to this pipe: reading it would wait forever, so it is refused at once.
        {dir.fifo("pipe.json"), "pipe.json: this is a named pipe (FIFO), not a mixture file."},
        {"/dev/zero", "zero: this is a device, not a mixture file."},
        {dir.link("dangling.json", "gone.json"),
         "dangling.json: this is a symbolic link to a file that does not exist."},
        {dir.link("loop.json", "loop.json"), "loop.json: this is a symbolic link that leads round "
                                             "in a circle (or through too many links)."},
        {dir.link("to-pipe.json", "pipe.json"),
         "to-pipe.json: this is a named pipe (FIFO), not a mixture file."},
    };
    // read_mixture_file must refuse each path with exactly its message.
    for (const auto& c : cases) {
        const MixtureFileResult result = read_mixture_file(c.path);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error, c.message);
    }
}

// The written text is exactly what earlier releases wrote (texts escaped as QJsonDocument
// escapes them, numbers in their shortest form), checked against files those releases wrote:
// the shipped examples, brevant-cli's NRTL fit of the shipped lab data, and texts to escape.
TEST(MixtureFile, WriterKeepsItsBytes) {
    // The folder holding the stored bytes the writer must reproduce.
    const std::string data = BREVANT_SOURCE_DIR "/tests/inputs/data/";
    const struct {
        std::string read;
        std::string written;
    } cases[] = {
        {kExamples + "benzene-toluene.json", data + "benzene-toluene.written.json"},
        {kExamples + "acetone-chloroform.json", data + "acetone-chloroform.written.json"},
        {data + "ethanol-water-nrtl-fit.json", data + "ethanol-water-nrtl-fit.json"},
        {data + "escaped-texts.json", data + "escaped-texts.written.json"},
    };
    // Reading and then writing each file must give exactly the stored bytes. The NRTL fit is
    // compared with itself, so rewriting it must change nothing.
    for (const auto& c : cases) {
        const MixtureFileResult read = read_mixture_file(c.read);
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_EQ(write_mixture_json(*read.mixture, read.source), file_bytes(c.written)) << c.read;
    }
}
