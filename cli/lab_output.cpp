// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "cli/lab_output.hpp"

#include "cli/output_format.hpp"
#include "thermo/lab_tables.hpp"
#include "thermo/numbers.hpp"

#include <cmath>
#include <sstream>

namespace cli {

namespace {

// Non-finite values (NaN or an infinity) become the text null, since JSON has no literal for them.
// The csv output uses this too, so there such a value also appears as null.
std::string number(double v) {
    return std::isfinite(v) ? thermo::shortest_text(v) : "null";
}

std::string boolean(bool b) {
    return b ? "true" : "false";
}

// Only the key is quoted. The value goes in as given, so callers must pass text that is already
// JSON: a quoted string, a number, an object or an array.
std::string member(const std::string& key, const std::string& value) {
    return json_string(key) + ": " + value;
}

// Items joined by `separator`. Built by appending only: GCC 12 warns (-Wrestrict, wrongly) about
// a literal prepended to a temporary string at -O3.
std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (const std::string& item : items) {
        // The separator goes in only once some text exists, so {"1", "2", "3"} with ", " gives "1,
        // 2, 3" and an empty list gives "".
        if (!text.empty()) {
            text += separator;
        }
        text += item;
    }
    return text;
}

// An empty member list gives "{}".
std::string object(const std::vector<std::string>& members) {
    std::string text = "{";
    text += joined(members, ", ");
    text += '}';
    return text;
}

// {"Lambda12": 0.15, "Lambda21": 0.9} of the parameters (or, with `errors`, their standard
// errors, which a fixed α has none of).
std::string parameters_json(const thermo::LabModelResult& model, bool errors) {
    // Parameter names come from the model kind's descriptor, and each is read at the same index j
    // in the parameters. In errors mode, a name with no standard error at j is left out instead of
    // given null. The errors object can therefore have fewer keys than the parameters object, as
    // with NRTL's fixed α.
    const auto names = thermo::descriptor(model.model.kind).parameters;
    std::vector<std::string> members;
    for (std::size_t j = 0; j < names.size(); ++j) {
        if (!errors) {
            members.push_back(member(std::string(names[j].key), number(model.model.parameters[j])));
        } else if (j < model.standard_errors.size()) {
            members.push_back(member(std::string(names[j].key), number(model.standard_errors[j])));
        }
    }
    return object(members);
}

std::string model_json(const thermo::LabModelResult& model) {
    const thermo::DeviationStats& s = model.deviations.stats;
    // The y statistics are only meaningful when at least one point had a y deviation (n_y > 0).
    // Otherwise aad_y and max_y are written as null, not as means over zero points.
    const bool has_y = s.n_y > 0;
    return object({member("model", json_string(model.name)),
                   member("parameters", parameters_json(model, false)),
                   member("standard_errors", parameters_json(model, true)),
                   member("objective", number(model.S)), member("aad_T", number(s.mean_abs_dT)),
                   member("max_T", number(s.max_abs_dT)), member("bias_T", number(s.mean_dT)),
                   member("aad_y", has_y ? number(s.mean_abs_dy) : "null"),
                   member("max_y", has_y ? number(s.max_abs_dy) : "null")});
}

std::string herington_json(const thermo::HeringtonTest& h) {
    // A Herington test that could not be made (ok false) gives null for the whole object, not an
    // object of nulls.
    if (!h.ok) {
        return "null";
    }
    return object({member("D", number(h.D)), member("J", number(h.J)),
                   member("consistent", boolean(h.consistent))});
}

std::vector<std::string> row_texts(const std::vector<int>& rows) {
    std::vector<std::string> texts;
    for (const int row : rows) {
        texts.push_back(std::to_string(row));
    }
    return texts;
}

std::string point_test_json(const thermo::PointTest& t, const std::vector<int>& rows) {
    if (!t.ok) {
        return "null";
    }
    std::string flagged = "[";
    // flagged_rows maps the test's flagged points to the file rows held in `rows`. They are
    // written as an array of integers, or "[]" when none is flagged.
    flagged += joined(row_texts(thermo::flagged_rows(t, rows)), ", ");
    flagged += ']';
    return object({member("mean_dy", number(t.stats.mean_abs_dy)),
                   member("consistent", boolean(t.consistent)), member("flagged_rows", flagged)});
}

std::string lab_json(const LabHeader& header, const thermo::LabAnalysis& analysis) {
    std::ostringstream out;
    // Keys are always in this order. "points" is the number of header rows, one per point of the
    // data.
    out << "{" << member("system", json_string(header.system)) << ", "
        << member("pressure", number(header.pressure)) << ", "
        << member("unit", json_string(header.unit)) << ", "
        << member("points", std::to_string(header.rows.size())) << ", "
        << member("models", json_array(analysis.models, model_json)) << ", "
        << member("herington", herington_json(analysis.herington)) << ", "
        << member("point_test", point_test_json(analysis.point_test, header.rows)) << "}\n";
    return out.str();
}

std::string csv_model_row(const thermo::LabModelResult& model) {
    // Each row always has two parameter slots, so it keeps the fourteen columns of the header. A
    // slot beyond the model's parameters, or an error missing for a parameter, is left as an empty
    // cell.
    const auto names = thermo::descriptor(model.model.kind).parameters;
    std::vector<std::string> cells{model.name};
    for (std::size_t j = 0; j < 2; ++j) {
        const bool has = j < names.size();
        cells.push_back(has ? std::string(names[j].key) : "");
        cells.push_back(has ? number(model.model.parameters[j]) : "");
        cells.push_back(j < model.standard_errors.size() ? number(model.standard_errors[j]) : "");
    }
    const thermo::DeviationStats& s = model.deviations.stats;
    const bool has_y = s.n_y > 0;
    // The alpha column is filled only for NRTL, from its third parameter (index 2); every other
    // model leaves it empty.
    cells.push_back(model.model.kind == thermo::ModelKind::Nrtl ? number(model.model.parameters[2])
                                                                : "");
    for (const double v : {model.S, s.mean_abs_dT, s.max_abs_dT, s.mean_dT}) {
        cells.push_back(number(v));
    }
    cells.push_back(has_y ? number(s.mean_abs_dy) : "");
    cells.push_back(has_y ? number(s.max_abs_dy) : "");
    return joined(cells, ",") + "\n";
}

std::string lab_csv(const LabHeader& header, const thermo::LabAnalysis& analysis) {
    std::string text = "model,parameter1,value1,error1,parameter2,value2,error2,alpha,objective,"
                       "aad_T,max_T,bias_T,aad_y,max_y\n";
    for (const thermo::LabModelResult& model : analysis.models) {
        text += csv_model_row(model);
    }
    const thermo::HeringtonTest& h = analysis.herington;
    const thermo::PointTest& t = analysis.point_test;
    text += "\nherington_D,herington_J,herington_consistent,point_test_mean_dy,"
            "point_test_consistent,flagged_rows\n";
    // Six cells, matching the six names of the tests header line. A test that was not made leaves
    // its cells empty. Flagged rows are joined with spaces here so that they stay in one csv cell.
    const std::vector<std::string> tests = {
        h.ok ? number(h.D) : "",
        h.ok ? number(h.J) : "",
        h.ok ? boolean(h.consistent) : "",
        t.ok ? number(t.stats.mean_abs_dy) : "",
        t.ok ? boolean(t.consistent) : "",
        t.ok ? joined(row_texts(thermo::flagged_rows(t, header.rows)), " ") : ""};
    text += joined(tests, ",");
    text += '\n';
    return text;
}

std::string lab_table(const LabHeader& header, const thermo::LabAnalysis& analysis) {
    std::ostringstream out;
    // Each citation line is printed as a "# " comment above the table.
    for (const std::string& line : header.citation) {
        out << "# " << line << '\n';
    }
    out << header.system << " at " << thermo::shortest_text(header.pressure) << " " << header.unit
        << ": " << header.rows.size() << " points, x and y of " << header.component << "\n\n";
    out << thermo::render_text(thermo::lab_statistics_table(analysis)) << '\n';
    out << thermo::render_text(thermo::lab_parameter_table(analysis)) << '\n';
    out << "Herington area test: " << thermo::herington_summary(analysis.herington) << '\n';
    const thermo::PointTest& t = analysis.point_test;
    out << "Point test: " << thermo::point_test_verdict(t);
    if (t.ok) {
        const std::string flagged = joined(row_texts(thermo::flagged_rows(t, header.rows)), ", ");
        // An empty list of flagged rows is printed as "none". Nothing about flagged rows is
        // printed when the point test was not made.
        out << "; rows with |Δy| > 0.02: " << (flagged.empty() ? "none" : flagged);
    }
    out << '\n';
    return out.str();
}

} // namespace

std::string render_lab(const std::string& format, const LabHeader& header,
                       const thermo::LabAnalysis& analysis) {
    // Only "json" and "csv" are matched. Any other format text, including an unknown one, gives
    // the table.
    if (format == "json") {
        return lab_json(header, analysis);
    }
    if (format == "csv") {
        return lab_csv(header, analysis);
    }
    return lab_table(header, analysis);
}

} // namespace cli
