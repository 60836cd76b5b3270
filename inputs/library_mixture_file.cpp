// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "inputs/library_mixture_file.hpp"

#include "inputs/json_writing.hpp"
#include "inputs/mixture_fields.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/library_mixture.hpp"
#include "thermo/library_models.hpp"
#include "thermo/numbers.hpp"

#include <array>

namespace inputs {

namespace {

// Library names run longer than hand-written ones ("Trans-1,4-dimethylcyclohexane (ChemSep)").
constexpr std::size_t kMaxName = 80;

// Each (id, count) pair becomes an inner array, e.g. groups (1, 2) and (2, 1) give "[[1, 2], [2,
// 1]]"; out.size() > 1 tells whether a pair is already written, since out holds only "[" before
// the first.
std::string groups_json(const thermo::GroupCounts& groups) {
    std::string out = "[";
    for (const auto& [id, count] : groups) {
        out += (out.size() > 1 ? ", [" : "[") + std::to_string(id) + ", " + std::to_string(count) +
               "]";
    }
    return out + "]";
}

// Writes one component with the members read_component reads back; i picks its entry of
// data.groups and r1, q1 or r2, q2, 0 being the first component. comp.correlation must be set,
// since it is dereferenced.
std::string component_json(const thermo::Component& comp, const thermo::VaryingModelData& data,
                           std::size_t i, bool uniquac) {
    const thermo::VapourCorrelation& c = *comp.correlation;
    std::string out =
        "    { " + json_member("name", json_text(comp.name)) + ",\n      " +
        json_member("vapour_pressure", "{ " + json_member("equation", std::to_string(c.equation)) +
                                           ", " + json_member("A", json_number(c.A)) + ", " +
                                           json_member("B", json_number(c.B)) + ", " +
                                           json_member("C", json_number(c.C)) + ", " +
                                           json_member("D", json_number(c.D)) + ", " +
                                           json_member("E", json_number(c.E)) + ", " +
                                           json_member("Tmin", json_number(c.Tmin)) + ", " +
                                           json_member("Tmax", json_number(c.Tmax)) + " }") +
        ",\n      " + json_member("molar_mass", json_number(comp.MW)) + ", " +
        json_member("density_25C", json_number(comp.density_25)) + ",\n      " +
        json_member("critical_temperature", json_number(comp.Tc)) + ", " +
        json_member("normal_boiling_point", json_number(comp.Tb));
    // melting_point is written only when present, as it is optional when read back.
    if (comp.Tm) {
        out += ", " + json_member("melting_point", json_number(*comp.Tm));
    }
    // Groups are written only for a UNIFAC-type model, and r and q only for UNIQUAC, so each file
    // holds only what its model reads.
    if (data.unifac) {
        out += ",\n      " + json_member("groups", groups_json(data.groups[i]));
    }
    if (uniquac) {
        out += ",\n      " + json_member("r", json_number(i == 0 ? data.r1 : data.r2)) + ", " +
               json_member("q", json_number(i == 0 ? data.q1 : data.q2));
    }
    return out + " }";
}

// Writes the model object: for a UNIFAC-type model its subgroup and interaction rows, in the
// shapes read_table checks, else the parameters of the pair model.
std::string model_json(const thermo::VaryingModel& model, const thermo::VaryingModelData& d) {
    std::string out = "{ " + json_member("name", json_text(model.key)) + ", " +
                      json_member("title", json_text(model.title));
    if (d.unifac) {
        out += ",\n    " + json_member("subgroups", "[");
        bool first = true;
        // Rows follow the table's own iteration order; first decides whether a comma goes before
        // the row.
        for (const auto& [id, s] : d.table.subgroups) {
            out += std::string(first ? "\n      [" : ",\n      [") + std::to_string(id) + ", " +
                   json_text(s.name) + ", " + std::to_string(s.main_group) + ", " +
                   json_text(s.main_name) + ", " + json_number(s.R) + ", " + json_number(s.Q) + "]";
            first = false;
        }
        out += " ],\n    " + json_member("interactions", "[");
        first = true;
        for (const auto& [pair, p] : d.table.interactions) {
            out += std::string(first ? "\n      [" : ",\n      [") + std::to_string(pair.first) +
                   ", " + std::to_string(pair.second) + ", " + json_number(p.a) + ", " +
                   json_number(p.b) + ", " + json_number(p.c) + "]";
            first = false;
        }
        return out + " ] }";
    }
    // Wilson writes a and b for both directions, NRTL only b with one alpha taken from p12,
    // UNIQUAC only b: the members read_model expects for each kind.
    switch (d.pair) {
    case thermo::PairModelKind::Wilson:
        return out + ", " + json_member("a12", json_number(d.p12.a)) + ", " +
               json_member("b12", json_number(d.p12.b)) + ", " +
               json_member("a21", json_number(d.p21.a)) + ", " +
               json_member("b21", json_number(d.p21.b)) + " }";
    case thermo::PairModelKind::Nrtl:
        return out + ", " + json_member("b12", json_number(d.p12.b)) + ", " +
               json_member("b21", json_number(d.p21.b)) + ", " +
               json_member("alpha", json_number(d.p12.alpha)) + " }";
    // UNIQUAC leaves the switch and is written by the return below it.
    case thermo::PairModelKind::Uniquac:
        break;
    }
    return out + ", " + json_member("b12", json_number(d.p12.b)) + ", " +
           json_member("b21", json_number(d.p21.b)) + " }";
}

// A component as read, together with the groups and r, q that the model is built from once both
// components are known.
struct ReadComponent {
    thermo::Component component;
    thermo::GroupCounts groups;
    double r = 0, q = 0;
};

ReadComponent read_component(JsonFields fields) {
    ReadComponent out;
    const std::string name = fields.name("name", kMaxName);
    fields.add_name(name);
    // The first list holds the members a component must have, the second those it may have,
    // matching how each is read below.
    fields.expect({"name", "vapour_pressure", "molar_mass", "density_25C", "critical_temperature",
                   "normal_boiling_point"},
                  {"melting_point", "groups", "r", "q"});
    // A library component never passes for a built-in one: its name says where it comes from.
    if (built_in_component(name) != nullptr) {
        fields.refuse("name", "\"" + name +
                                  "\" is a built-in component; a library component's "
                                  "name carries its source, e.g. \"" +
                                  name + " (ChemSep)\"");
    }
    const JsonFields vp = fields.object("vapour_pressure");
    vp.expect({"equation", "A", "B", "C", "D", "E", "Tmin", "Tmax"});
    const double equation = vp.number("equation");
    // Only equation codes 101 and 10 are taken; the number is read as a double and compared
    // exactly, so 101.5 is refused.
    if (equation != 101 && equation != 10) {
        vp.refuse("equation",
                  "101 (DIPPR 101) or 10 (Antoine) is needed, found " + found_text(equation));
    }
    const thermo::VapourCorrelation c{static_cast<int>(equation),
                                      vp.number("A"),
                                      vp.number("B"),
                                      vp.number("C"),
                                      vp.number("D"),
                                      vp.number("E"),
                                      vp.positive("Tmin"),
                                      vp.positive("Tmax")};
    // The negated test refuses Tmax equal to Tmin as well as below it.
    if (!(c.Tmin < c.Tmax)) {
        vp.refuse("Tmax", "a temperature above Tmin is needed, found " + found_text(c.Tmax));
    }
    // normal_boiling_point is read with number, not positive, unlike the other properties.
    out.component = thermo::correlation_component(
        name, c, fields.positive("molar_mass"), fields.positive("density_25C"),
        fields.positive("critical_temperature"), fields.number("normal_boiling_point"),
        fields.optional_number("melting_point"));
    // groups is read only when present; each entry must be two integers with a positive count,
    // e.g. [1, 2] is taken and [1, 0] refused.
    if (fields.json().contains("groups")) {
        for (const nlohmann::json& g : fields.array("groups")) {
            if (!g.is_array() || g.size() != 2 || !g[0].is_number_integer() ||
                !g[1].is_number_integer() || g[1].get<int>() <= 0) {
                fields.refuse("groups", "pairs [subgroup, count] with a positive count are "
                                        "needed, found " +
                                            found_text(g));
            }
            out.groups.emplace_back(g[0].get<int>(), g[1].get<int>());
        }
    }
    // A missing r or q reads as 0, which read_model refuses only for a UNIQUAC model.
    out.r = fields.optional_number("r").value_or(0);
    out.q = fields.optional_number("q").value_or(0);
    return out;
}

// Subgroups are keyed by id and interactions by the (n, m) pair, each assigned in turn, so a
// repeated id or pair keeps the values of its last row.
thermo::UnifacTable read_table(const JsonFields& model, thermo::UnifacVariant variant,
                               const std::string& title) {
    thermo::UnifacTable table;
    table.variant = variant;
    table.title = title;
    for (const nlohmann::json& s : model.array("subgroups")) {
        if (!s.is_array() || s.size() != 6 || !s[0].is_number_integer() || !s[1].is_string() ||
            !s[2].is_number_integer() || !s[3].is_string() || !s[4].is_number() ||
            !s[5].is_number()) {
            model.refuse("subgroups", "rows [id, name, main group, main name, R, Q] are needed, "
                                      "found " +
                                          found_text(s));
        }
        // The row's shape was checked above, before any get reads it.
        const int id = s[0].get<int>();
        table.subgroups[id] = {id,
                               s[1].get<std::string>(),
                               s[2].get<int>(),
                               s[3].get<std::string>(),
                               s[4].get<double>(),
                               s[5].get<double>()};
    }
    for (const nlohmann::json& p : model.array("interactions")) {
        if (!p.is_array() || p.size() != 5 || !p[0].is_number_integer() ||
            !p[1].is_number_integer() || !p[2].is_number() || !p[3].is_number() ||
            !p[4].is_number()) {
            model.refuse("interactions", "rows [n, m, a, b, c] are needed, found " + found_text(p));
        }
        table.interactions[{p[0].get<int>(), p[1].get<int>()}] = {
            p[2].get<double>(), p[3].get<double>(), p[4].get<double>()};
    }
    return table;
}

// The model is read after both components because UNIFAC needs their groups and UNIQUAC their r
// and q; the result has kind Ideal with the varying model attached.
thermo::ActivityModel read_model(const JsonFields& model, const std::array<ReadComponent, 2>& c) {
    const std::string key = model.text("name");
    const std::optional<thermo::LibraryModelKind> kind = thermo::find_library_model(key);
    if (!kind) {
        model.refuse("name", "one of \"unifac\", \"dortmund\", \"wilson\", \"nrtl\", \"uniquac\" "
                             "is needed, found " +
                                 found_text(nlohmann::json(key)));
    }
    const std::string title = model.name("title", kMaxName);
    const std::string& n1 = c[0].component.name;
    const std::string& n2 = c[1].component.name;
    std::shared_ptr<const thermo::VaryingModel> varying;
    // Each kind passes its own member list to expect, so a member of another model in the object
    // goes through that check.
    if (*kind == thermo::LibraryModelKind::Unifac || *kind == thermo::LibraryModelKind::Dortmund) {
        model.expect({"name", "title", "subgroups", "interactions"});
        const auto variant = *kind == thermo::LibraryModelKind::Unifac
                                 ? thermo::UnifacVariant::Original
                                 : thermo::UnifacVariant::Dortmund;
        // make_unifac_model reports a failure in build.problem rather than by throwing, so the
        // problem is thrown here as a FieldRefusal under "model".
        const thermo::VaryingModelBuild build = thermo::make_unifac_model(
            read_table(model, variant, title), c[0].groups, c[1].groups, n1, n2, key, title);
        if (!build.model) {
            throw FieldRefusal{"model: " + build.problem};
        }
        varying = build.model;
    } else if (*kind == thermo::LibraryModelKind::Wilson) {
        model.expect({"name", "title", "a12", "b12", "a21", "b21"});
        // Wilson takes a and b for each direction with alpha 0; the four zeros after them are the
        // r and q that only UNIQUAC uses.
        varying = thermo::make_pair_model(
            thermo::PairModelKind::Wilson, {model.number("a12"), model.number("b12"), 0},
            {model.number("a21"), model.number("b21"), 0}, 0, 0, 0, 0, key, title);
    } else if (*kind == thermo::LibraryModelKind::Nrtl) {
        model.expect({"name", "title", "b12", "b21", "alpha"});
        // NRTL's single alpha must be positive and is passed in both directions.
        const double alpha = model.positive("alpha");
        varying =
            thermo::make_pair_model(thermo::PairModelKind::Nrtl, {0, model.number("b12"), alpha},
                                    {0, model.number("b21"), alpha}, 0, 0, 0, 0, key, title);
    } else {
        model.expect({"name", "title", "b12", "b21"});
        // The negated test also refuses 0, the value a missing r or q was given in read_component.
        if (!(c[0].r > 0 && c[0].q > 0 && c[1].r > 0 && c[1].q > 0)) {
            throw FieldRefusal{"model: UNIQUAC needs positive r and q of both components"};
        }
        varying = thermo::make_pair_model(thermo::PairModelKind::Uniquac,
                                          {0, model.number("b12"), 0}, {0, model.number("b21"), 0},
                                          c[0].r, c[0].q, c[1].r, c[1].q, key, title);
    }
    return {thermo::ModelKind::Ideal, {}, varying};
}

} // namespace

// Reads the top-level object: its name, exactly two components, then the model, which needs both;
// source is set through the out parameter only after the model is read, and build_mixture makes
// the result.
thermo::MixtureBuild read_library_fields(const JsonFields& top, std::string& source) {
    top.expect({"format", "version", "name", "components", "model", "source"});
    const std::string name = top.name("name", kMaxName);
    const nlohmann::json& list = top.array("components");
    // e.g. a list of three components is refused with "found 3".
    if (list.size() != 2) {
        top.refuse("components",
                   "a list of two components is needed, found " + std::to_string(list.size()));
    }
    std::array<ReadComponent, 2> components;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string path = "components[" + std::to_string(i) + "]";
        if (!list[i].is_object()) {
            throw FieldRefusal{path + ": an object in braces { } is needed, found " +
                               found_text(list[i])};
        }
        // The path, such as "components[1]", goes with each component's fields so that their
        // refusals name the component.
        components[i] = read_component(JsonFields(list[i], path));
    }
    const thermo::ActivityModel model = read_model(top.object("model"), components);
    source = top.text("source");
    return build_mixture(name, {components[0].component, components[1].component}, model);
}

// Writes the layout read_library_fields reads: format, version 2, name, the MVC then the LVC as
// components[0] and [1], the model and the source. mixture.model.varying must be set, since it is
// dereferenced.
std::string write_library_mixture_json(const thermo::Mixture& mixture, const std::string& source) {
    const thermo::VaryingModel& model = *mixture.model.varying;
    const thermo::VaryingModelData data = model.data();
    // True only for a pair model of kind UNIQUAC, the one case whose components carry r and q.
    const bool uniquac = !data.unifac && data.pair == thermo::PairModelKind::Uniquac;
    return "{ " + json_member("format", "\"brevant-mixture\"") + ", " +
           json_member("version", "2") + ",\n  " + json_member("name", json_text(mixture.name)) +
           ",\n  " + json_member("components", "[\n") +
           component_json(mixture.mvc, data, 0, uniquac) + ",\n" +
           component_json(mixture.lvc, data, 1, uniquac) + " ],\n  " +
           json_member("model", model_json(model, data)) + ",\n  " +
           json_member("source", json_text(source)) + " }\n";
}

} // namespace inputs
