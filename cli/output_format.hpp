// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/result_tables.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The output formats every calculating command offers.
extern const std::vector<std::string> kFormats; // "table", "csv", "json"

// What a JSON document says before its table: the system, the condition it was computed at
// (a pressure, or for an isothermal diagram a temperature) with its unit, and MVC and LVC.
struct Header {
    std::string system;
    double condition;
    std::string unit;
    std::string MVC;
    std::string LVC;
    std::string condition_name = "pressure";
    std::string model; // the model as a JSON object, or "" for none
};

std::string json_string(const std::string& text);

// Items joined as a JSON array, each written by `format`.
template <class Items, class Format> std::string json_array(const Items& items, Format format) {
    std::string text = "[";
    for (const auto& item : items) {
        if (text.size() > 1) {
            text += ", ";
        }
        text += format(item);
    }
    return text + "]";
}

std::string render_csv(const thermo::ResultTable& table);

// A JSON object: the header, "headers", then "values" (one_row) or "rows", then `extra`
// members already written as JSON (", \"azeotropes\": [...]"), if any.
std::string render_json(const Header& header, const thermo::ResultTable& table, bool one_row,
                        const std::string& extra = "");

// The members ", \"headers\": [...], \"rows\": [...]" (\"values\" for one_row) of a table, as
// render_json writes them, for a document that is written otherwise.
std::string table_members(const thermo::ResultTable& table, bool one_row);

// Warnings about a result that is still given (part of it below a melting point): in JSON the
// member ", \"warnings\": [...]" (an empty list when there is none), to add to a document.
std::string warnings_json(const std::vector<std::string>& warnings);
// In table and csv form one line each on standard error ("brevant-cli: warning: ..."), so that
// standard output stays the table.
void print_warnings(const std::vector<std::string>& warnings, std::ostream& err);
// "" when empty: the warnings of one result, for warnings_json and print_warnings.
std::vector<std::string> warnings_of(const std::string& warning);

// The table in the chosen format: plain text, csv or JSON.
std::string render(const std::string& format, const Header& header,
                   const thermo::ResultTable& table, bool one_row, const std::string& extra = "");

} // namespace cli
