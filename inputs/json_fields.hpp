// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace inputs {

// A refused field: the field's path and what is wrong, without the file's name. Thrown only
// between the readers of one file and caught where the file is read, so that the public
// functions return one sentence and never throw.
struct FieldRefusal {
    std::string text;
};

// The members of one JSON object, each read strictly and named by its whole path in a refusal
// ("components[0].antoine.B: a positive number is needed, found -3").
class JsonFields {
public:
    JsonFields(const nlohmann::json& object, std::string path);

    // The path of one member: "components[0].antoine.B", or "name" at the top.
    std::string field(const std::string& key) const;
    [[noreturn]] void refuse(const std::string& key, const std::string& problem) const;

    // Refuses a member that is not one of `keys`, and a member of `keys` that is missing
    // (unless listed in `optional`). An unknown member's name is quoted cut to 80 characters;
    // `document` names the kind of file it is not part of.
    void expect(const std::vector<std::string>& keys, const std::vector<std::string>& optional = {},
                const std::string& document = "a mixture file") const;

    double number(const std::string& key) const;   // any finite number
    double positive(const std::string& key) const; // a finite number > 0
    std::optional<double> optional_number(const std::string& key) const;
    // A non-empty text of at most `max_length` characters without control characters.
    std::string name(const std::string& key, std::size_t max_length) const;
    std::string text(const std::string& key) const; // any text, empty allowed
    JsonFields object(const std::string& key) const;
    const nlohmann::json& array(const std::string& key) const;
    const nlohmann::json& json() const { return object_; }
    // Adds the object's own name to its path in refusals from here on: "components[1] (Toluene)".
    void add_name(const std::string& name) { path_ += " (" + name + ")"; }

private:
    const nlohmann::json& value(const std::string& key) const;

    const nlohmann::json& object_;
    std::string path_;
};

// A value as a refusal quotes it: numbers in their shortest form, texts in quotes, anything
// else as compact JSON, cut after 40 characters.
std::string found_text(const nlohmann::json& value);
std::string found_text(double value);

} // namespace inputs
