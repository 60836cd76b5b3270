// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// What the Lab Data view shows besides the command's own output: the core's tables, verdicts and
// notes as the desktop's Lab Data page words them, and each model's residuals at the measured
// points for the figures. The command itself (`lab ... --format json`) is run first through
// runCommand, which gives a refusal its sentence; this answers "" for options it refuses.
#include "cli/cli_app.hpp"
#include "cli/cli_options.hpp"
#include "cli/lab_command.hpp"
#include "inputs/lab_provenance.hpp"
#include "inputs/utf8_text.hpp"
#include "thermo/explore_tables.hpp"
#include "thermo/lab_tables.hpp"
#include "web/core/table_json.hpp"

#include <cmath>
#include <emscripten/bind.h>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A table's rows with their labels in front, as the desktop page lays them out.
json shown_table_json(const std::string& title, const thermo::ResultTable& table) {
    json rows = json::array();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        json row = json::array();
        if (i < table.row_labels.size()) {
            row.push_back(table.row_labels[i]);
        }
        for (const thermo::Cell& cell : table.rows[i]) {
            row.push_back(cell_json(cell));
        }
        rows.push_back(std::move(row));
    }
    return {{"title", title}, {"headers", table.headers}, {"rows", std::move(rows)}};
}

// NaN (no measured y) becomes null.
json values_json(const std::vector<double>& values) {
    json list = json::array();
    for (const double value : values) {
        list.push_back(std::isnan(value) ? json() : json(value));
    }
    return list;
}

json model_json(const thermo::LabModelResult& model) {
    std::vector<double> dT;
    std::vector<double> dy;
    for (const thermo::PointDeviation& point : model.deviations.points) {
        dT.push_back(point.dT);
        dy.push_back(point.dy);
    }
    return {{"name", model.name},    {"title", thermo::model_title(model)},
            {"ok", model.ok},        {"reason", model.reason},
            {"dT", values_json(dT)}, {"dy", values_json(dy)}};
}

// The desktop's "Lab Data" block of this fit, as its Save writes it.
json lab_block(const cli::LabRequest& request, const cli::LabRun& run) {
    const thermo::LabDataInfo data{request.pressure.shown, request.pressure.unit, request.data_name,
                                   request.data.citation, request.alpha};
    const std::vector<int>& rows = request.data.source_rows;
    const thermo::ResultTable info = thermo::view_info_table(
        "Lab Data", request.name, request.mixture.mvc.name, request.mixture.lvc.name,
        thermo::lab_block_values(data, run.points, run.analysis, rows), 1);
    json tables = json::array();
    for (const auto& [title, table] :
         thermo::lab_block_tables(run.points, rows, run.analysis, request.mixture.mvc.name)) {
        json titled = table_json(table);
        titled["title"] = title;
        tables.push_back(std::move(titled));
    }
    return {{"sheet", "Lab Data"}, {"info", table_json(info)}, {"tables", std::move(tables)}};
}

// The two tests' numbers as labelled values, as the saved block holds them: Herington's D, J
// and D − J beside its verdict, the point test's mean and max |Δy| and flagged rows ("-" where
// a test has no verdict).
json test_values_json(const std::vector<std::pair<std::string, thermo::Cell>>& values) {
    json list = json::array();
    for (const auto& [label, value] : values) {
        list.push_back({label, cell_json(value)});
    }
    return list;
}

json lab_details(const cli::LabRequest& request, const cli::LabRun& run) {
    const thermo::LabAnalysis& analysis = run.analysis;
    const thermo::LabModelResult* best = thermo::best_fit(analysis);
    json models = json::array();
    for (const thermo::LabModelResult& model : analysis.models) {
        models.push_back(model_json(model));
    }
    const std::vector<int>& rows = request.data.source_rows;
    return {{"tables",
             {shown_table_json("Statistics", thermo::lab_statistics_table(analysis)),
              shown_table_json("Parameters", thermo::lab_parameter_table(analysis))}},
            {"best", thermo::best_fit_text(analysis)},
            {"best_model", best ? best->name : ""},
            {"note", thermo::lab_objective_note(analysis)},
            {"herington", thermo::herington_summary(analysis.herington)},
            {"test_values", test_values_json(thermo::lab_test_values(analysis, rows))},
            {"point_test", thermo::point_test_verdict(analysis.point_test)},
            {"flagged_rows", thermo::flagged_rows(analysis.point_test, rows)},
            {"rows", rows},
            {"MVC", request.mixture.mvc.name}, // x and y are its fractions
            {"x", values_json(run.points.x)},
            {"y", values_json(run.points.y)},
            {"T", values_json(run.points.T_celsius)},
            {"models", std::move(models)},
            {"block", lab_block(request, run)}};
}

// `args` as for `brevant-cli lab` without the command's name; the command's refusal as its
// value (cli::refusal_json) for options or data it refuses.
std::string lab_view(const std::vector<std::string>& args) {
    try {
        const cli::LabRequest request =
            cli::lab_request(cli::parse_options(args, cli::kLabOptions));
        return lab_details(request, cli::analyse_lab(request)).dump();
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}

inputs::LabSourceKind source_kind(const std::string& kind) {
    return kind == "file"     ? inputs::LabSourceKind::File
           : kind == "pasted" ? inputs::LabSourceKind::Pasted
                              : inputs::LabSourceKind::Table;
}

// The text the lab command reads: without its "#" lines (left empty, so that rows keep their
// numbers) once they no longer cite these data.
std::string data_text(const std::string& table, bool cited) {
    if (cited) {
        return table;
    }
    std::string text;
    for (const std::string_view line : inputs::table_lines(table)) {
        const std::string_view trimmed = inputs::utf8::trimmed(line);
        text += trimmed.starts_with('#') ? std::string_view() : line;
        text += '\n';
    }
    return text;
}

// `request`: {"sources": [{"kind": "file" | "pasted" | "table", "name", "text"}], "table": text},
// the sources in the order they reached the text area, the first the one that replaced it.
// The answer is inputs::LabProvenance as JSON (without row_source) and "data_text", the text
// to hand the lab command; a refusal (cli::refusal_json) for a request that is not that.
std::string lab_provenance(const std::string& request) {
    try {
        const json asked = json::parse(request);
        std::vector<inputs::LabSource> sources;
        for (const json& source : asked.at("sources")) {
            const inputs::LabSourceKind kind = source_kind(source.at("kind").get<std::string>());
            const std::string name = kind == inputs::LabSourceKind::Pasted
                                         ? std::string(inputs::kPastedCellsName)
                                         : source.at("name").get<std::string>();
            sources.push_back(
                kind == inputs::LabSourceKind::Table
                    ? inputs::typed_table()
                    : inputs::lab_source(kind, name, source.at("text").get<std::string>()));
        }
        const std::string table = asked.at("table").get<std::string>();
        const inputs::LabProvenance provenance =
            inputs::lab_provenance(sources, inputs::split_lab_text(table).rows);
        return json{{"data_name", provenance.data_name},
                    {"citation", provenance.citation},
                    {"summary", provenance.summary},
                    {"mixed", provenance.mixed},
                    {"data_text", data_text(table, !provenance.citation.empty())}}
            .dump();
    } catch (const std::exception&) {
        return cli::refusal_json(cli::current_refusal());
    }
}

// Whether pasted text is a whole table (its first row a header), which replaces the data.
bool lab_paste_replaces(const std::string& text) {
    return inputs::starts_with_header(inputs::split_lab_text(text).rows);
}

} // namespace

EMSCRIPTEN_BINDINGS(brevant_lab) {
    emscripten::function("labView", &lab_view);
    emscripten::function("labProvenance", &lab_provenance);
    emscripten::function("labPasteReplaces", &lab_paste_replaces);
}
