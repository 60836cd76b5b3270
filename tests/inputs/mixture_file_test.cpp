// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/mixture_file.hpp"
#include "thermo/azeotropes.hpp"
#include "thermo/vle_tables.hpp"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace inputs;

namespace {

const QString kExamples = QStringLiteral(BREVANT_SOURCE_DIR "/examples/");

QByteArray example_bytes(const QString& name) {
    QFile file(kExamples + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

QJsonObject benzene_toluene() {
    return QJsonDocument::fromJson(example_bytes("benzene-toluene.json")).object();
}

QByteArray bytes_of(const QJsonObject& object) {
    return QJsonDocument(object).toJson();
}

// One edit of a member below "components[i]".
using Edit = std::function<void(QJsonObject&)>;

Edit component(int i, const std::function<void(QJsonObject&)>& change) {
    return [i, change](QJsonObject& top) {
        QJsonArray list = top["components"].toArray();
        QJsonObject comp = list[i].toObject();
        change(comp);
        list[i] = comp;
        top["components"] = list;
    };
}

Edit set_component(int i, const QString& key, const QJsonValue& value) {
    return component(i, [key, value](QJsonObject& comp) { comp[key] = value; });
}

Edit set_antoine(int i, const QString& key, const QJsonValue& value) {
    return component(i, [key, value](QJsonObject& comp) {
        QJsonObject antoine = comp["antoine"].toObject();
        antoine[key] = value;
        comp["antoine"] = antoine;
    });
}

Edit set_top(const QString& key, const QJsonValue& value) {
    return [key, value](QJsonObject& top) { top[key] = value; };
}

Edit set_model(const QJsonObject& model) {
    return set_top("model", model);
}

void expect_same_mixture(const thermo::Mixture& a, const thermo::Mixture& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.model, b.model);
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
        ASSERT_TRUE(result.ok()) << result.error.toStdString();
        EXPECT_FALSE(result.source.isEmpty()) << name;
    }
}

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
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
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
        const QByteArray written = write_mixture_json(*original.mixture, original.source);
        const MixtureFileResult again = parse_mixture_json(written, "written.json");
        ASSERT_TRUE(again.ok()) << again.error.toStdString() << "\n" << written.toStdString();
        expect_same_mixture(*original.mixture, *again.mixture);
        EXPECT_EQ(again.source, original.source);
    }
}

// The file's indices 1 and 2 follow its own order: the same mixture written LVC first, with
// its parameters for that order, gives the same numbers.
TEST(MixtureFile, LvcFirstGivesTheSameNumbersAsLvcSecond) {
    const auto with_nrtl = [](bool lvc_first) {
        QJsonObject top = benzene_toluene();
        QJsonArray list = top["components"].toArray();
        QJsonObject model{{"name", "nrtl"}, {"tau12", 0.6}, {"tau21", -0.1}, {"alpha", 0.3}};
        if (lvc_first) {
            list = QJsonArray{list[1], list[0]};
            model = {{"name", "nrtl"}, {"tau12", -0.1}, {"tau21", 0.6}, {"alpha", 0.3}};
        }
        top["components"] = list;
        top["model"] = model;
        const MixtureFileResult result = parse_mixture_json(bytes_of(top), "nrtl.json");
        EXPECT_TRUE(result.ok()) << result.error.toStdString();
        return *result.mixture;
    };
    const thermo::Mixture mvc_first = with_nrtl(false);
    const thermo::Mixture lvc_first = with_nrtl(true);
    expect_same_mixture(mvc_first, lvc_first);
    const auto a = thermo::compute_diagram(mvc_first, 760, 21);
    const auto b = thermo::compute_diagram(lvc_first, 760, 21);
    ASSERT_TRUE(a.trusted && b.trusted);
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_EQ(a.points[i].Tb, b.points[i].Tb) << i;
        EXPECT_EQ(a.points[i].y, b.points[i].y) << i;
    }
    const auto point_a = thermo::compute_point(mvc_first, "Toluene", 760, 0.4, "volume fraction");
    const auto point_b = thermo::compute_point(lvc_first, "Toluene", 760, 0.4, "volume fraction");
    EXPECT_EQ(point_a.Tb, point_b.Tb);
    EXPECT_EQ(point_a.y, point_b.y);
}

struct Refusal {
    const char* what;
    Edit edit;
    const char* message; // after "b.json: "
};

class MixtureRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(MixtureRefusal, NamesTheFieldInOneSentence) {
    QJsonObject top = benzene_toluene();
    GetParam().edit(top);
    const MixtureFileResult result = parse_mixture_json(bytes_of(top), "b.json");
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error.toStdString(), std::string("b.json: ") + GetParam().message);
}

const QJsonObject kWilson{{"name", "wilson"}, {"Lambda12", 0.5}, {"Lambda21", 0.8}};

INSTANTIATE_TEST_SUITE_P(
    Fields, MixtureRefusal,
    testing::Values(
        Refusal{"format", set_top("format", "brevant-lab"),
                "format: \"brevant-mixture\" is needed, found \"brevant-lab\"."},
        Refusal{"version", set_top("version", 2), "version: 1 is needed, found 2."},
        Refusal{"extra top field", set_top("colour", "red"),
                "colour: this field is not part of a mixture file."},
        Refusal{"missing source", [](QJsonObject& top) { top.remove("source"); },
                "source: this field is missing."},
        Refusal{"missing molar mass",
                component(0, [](QJsonObject& comp) { comp.remove("molar_mass"); }),
                "components[0].molar_mass: this field is missing."},
        Refusal{"extra Antoine constant", set_antoine(1, "D", 1),
                "components[1].antoine.D: this field is not part of a mixture file."},
        Refusal{"negative Antoine B", set_antoine(0, "B", -3),
                "components[0].antoine.B: a positive number is needed, found -3."},
        Refusal{"number as text", set_component(0, "molar_mass", "78.11"),
                "components[0].molar_mass: a number is needed, found \"78.11\"."},
        Refusal{"zero density", set_component(1, "density_25C", 0),
                "components[1].density_25C: a positive number is needed, found 0."},
        Refusal{"negative molar mass", set_component(0, "molar_mass", -78.11),
                "components[0].molar_mass: a positive number is needed, found -78.11."},
        Refusal{"zero critical temperature", set_component(1, "critical_temperature", 0),
                "components[1].critical_temperature: a positive number is needed, found 0."},
        Refusal{"critical temperature below boiling", set_component(0, "critical_temperature", 300),
                "components[0]: the critical temperature of Benzene must lie above its boiling "
                "point and its Antoine pole."},
        Refusal{"empty name", set_component(0, "name", ""),
                "components[0].name: a name is needed, found an empty text."},
        Refusal{"same names", set_component(1, "name", "benzene"),
                "components[1].name: the two components need different names, both are "
                "\"Benzene\"."},
        Refusal{"built-in name, other constants", set_component(0, "name", "Water"),
                "components[0].antoine.A: Water is a built-in component with antoine.A "
                "8.05572952535223, found 6.90565; give its own constants or another name."},
        Refusal{"three components",
                [](QJsonObject& top) {
                    QJsonArray list = top["components"].toArray();
                    list.append(list[0]);
                    top["components"] = list;
                },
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
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(MixtureFile, RefusesTextThatIsNoMixtureFile) {
    const struct {
        QByteArray bytes;
        std::string message;
    } cases[] = {
        {"{ \"format\": ", "b.json: the file is not valid JSON: "},
        {"{ \"format\": \"brevant-mixture\",\n  \"version\": 1e999 }",
         "b.json: the file is not valid JSON: the number at line 2, column 14 is not a finite "
         "number written as JSON writes numbers."},
        {"[1, 2]", "b.json: a mixture file is one JSON object in braces { }."},
        {"{ \"name\": \"\xff\" }", "b.json: the file is not UTF-8 text."},
        {"{ \"version\": 1 }", "b.json: format: \"brevant-mixture\" is needed, found null."},
    };
    for (const auto& c : cases) {
        const MixtureFileResult result = parse_mixture_json(c.bytes, "b.json");
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error.toStdString().substr(0, c.message.size()), c.message)
            << result.error.toStdString();
    }
}

TEST(MixtureFile, RefusesFilesItCannotOrMayNotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile big(dir.filePath("big.json"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(bytes_of(benzene_toluene()) + QByteArray(kMaxMixtureFileBytes, ' '));
    big.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.json"));
    const struct {
        QString path;
        std::string message;
    } cases[] = {
        {dir.filePath("big.json"),
         "big.json: the file is larger than 64 KiB, too large for a mixture file."},
        {dir.filePath("folder.json"), "folder.json: this is a folder, not a mixture file."},
        {dir.filePath("none.json"), "none.json: there is no such file."},
    };
    for (const auto& c : cases) {
        const MixtureFileResult result = read_mixture_file(c.path);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error.toStdString(), c.message);
    }
}
