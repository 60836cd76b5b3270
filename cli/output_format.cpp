// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "output_format.hpp"

#include "thermo/numbers.hpp"

#include <sstream>

namespace cli {

const std::vector<std::string> kFormats = {"table", "csv", "json"};

namespace {

// Quotes a field only when it holds a comma, a double quote or a newline, and then doubles each
// inner quote, so a"b,c comes out as "a""b,c". Text without those characters is returned
// unchanged.
std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

// String cells become quoted JSON strings. Any other cell is written unquoted as thermo::cell_text
// gives it, so numbers stay JSON numbers.
std::string json_cell(const thermo::Cell& cell) {
    if (std::holds_alternative<std::string>(cell)) {
        return json_string(std::get<std::string>(cell));
    }
    return thermo::cell_text(cell);
}

} // namespace

// Escapes only the double quote and the backslash, each with a leading backslash. For example, a"b
// is written as "a\"b".
std::string json_string(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

std::string render_csv(const thermo::ResultTable& table) {
    std::ostringstream out;
    // A labelled table puts its label column first. So a comma goes before every header and cell
    // when labelled, and before all but the first otherwise.
    const bool labelled = thermo::has_label_column(table);
    std::string line = labelled ? csv_field(table.label_header) : "";
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        if (c > 0 || labelled) {
            line += ',';
        }
        line += csv_field(table.headers[c]);
    }
    out << line << '\n';
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // When labelled, row_labels is read at each row index, so it needs one label per row.
        line = labelled ? csv_field(table.row_labels[r]) : "";
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            if (c > 0 || labelled) {
                line += ',';
            }
            line += csv_field(thermo::cell_text(table.rows[r][c]));
        }
        out << line << '\n';
    }
    return out.str();
}

std::string render_json(const Header& header, const thermo::ResultTable& table, bool one_row,
                        const std::string& extra) {
    std::ostringstream out;
    // The condition is keyed by condition_name, giving "pressure": 760 by default or a temperature
    // key for an isothermal header. The model is inserted as is, because it is already JSON.
    out << "{\"system\": " << json_string(header.system) << ", "
        << json_string(header.condition_name) << ": " << thermo::shortest_text(header.condition)
        << ", \"unit\": " << json_string(header.unit) << ", \"MVC\": " << json_string(header.MVC)
        << ", \"LVC\": " << json_string(header.LVC);
    if (!header.model.empty()) {
        out << ", \"model\": " << header.model;
    }
    out << table_members(table, one_row) << extra << "}\n";
    return out.str();
}

std::string table_members(const thermo::ResultTable& table, bool one_row) {
    const auto row_json = [](const std::vector<thermo::Cell>& row) {
        return json_array(row, json_cell);
    };
    // With one_row only the first row is written, under "values", so the table must then hold at
    // least one row.
    return ", \"headers\": " + json_array(table.headers, json_string) +
           (one_row ? ", \"values\": " + row_json(table.rows.front())
                    : ", \"rows\": " + json_array(table.rows, row_json));
}

std::string warnings_json(const std::vector<std::string>& warnings) {
    return ", \"warnings\": " + json_array(warnings, json_string);
}

void print_warnings(const std::vector<std::string>& warnings, std::ostream& err) {
    for (const std::string& warning : warnings) {
        err << "brevant-cli: warning: " << warning << '\n';
    }
}

// Turns one warning into a list: an empty string becomes an empty list, so warnings_json still
// writes [].
std::vector<std::string> warnings_of(const std::string& warning) {
    return warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{warning};
}

// Any format other than "csv" and "json" falls through to the plain text table.
std::string render(const std::string& format, const Header& header,
                   const thermo::ResultTable& table, bool one_row, const std::string& extra) {
    if (format == "csv") {
        return render_csv(table);
    }
    if (format == "json") {
        return render_json(header, table, one_row, extra);
    }
    return thermo::render_text(table);
}

} // namespace cli
