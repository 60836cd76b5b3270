// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The document is built by our own event handler so that a repeated member is seen when its
// name is read (nlohmann's own builder keeps the last value silently) and named by its path.
#include "inputs/json_document.hpp"

#include "inputs/utf8_text.hpp"

#include <vector>

namespace inputs {

namespace {

using Json = nlohmann::json;

// Deeper than any mixture file; a limit keeps quoting a value (recursive) safe on small stacks.
constexpr std::size_t kMaxDepth = 100;

struct SyntaxError {
    std::size_t position = 0; // bytes read when the parser stopped
    int id = 0;               // nlohmann's exception id: 101 syntax, 406 number overflow
    std::string what;
};

class DocumentBuilder {
public:
    Json root;
    std::string repeated; // the path of a member named twice
    bool too_deep = false;
    std::optional<SyntaxError> error;
    // The kinds of the containers open when the parser stopped, outermost first.
    std::vector<bool> open_objects;

    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(Json::number_integer_t v) { return add(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return add(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return add(v); }
    bool string(std::string& v) { return add(std::move(v)); }
    bool binary(Json::binary_t&) { return false; } // not produced by the JSON parser
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        if (stack_.back()->contains(name)) {
            repeated = child_path(name);
            return false;
        }
        key_ = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        error = SyntaxError{position, e.id, e.what()};
        for (const Json* open : stack_) {
            open_objects.push_back(open->is_object());
        }
        return false;
    }

private:
    std::string child_path(const std::string& name) const {
        const std::string& parent = paths_.back();
        if (stack_.back()->is_array()) {
            return parent + "[" + std::to_string(stack_.back()->size()) + "]";
        }
        return parent.empty() ? name : parent + "." + name;
    }

    Json* place(Json value) {
        if (stack_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    bool open(Json container) {
        if (stack_.size() >= kMaxDepth) {
            too_deep = true;
            return false;
        }
        std::string path = stack_.empty() ? std::string() : child_path(key_);
        stack_.push_back(place(std::move(container)));
        paths_.push_back(std::move(path));
        return true;
    }

    bool close() {
        stack_.pop_back();
        paths_.pop_back();
        return true;
    }

    std::vector<Json*> stack_; // the open containers, outermost first
    std::vector<std::string> paths_;
    std::string key_;
};

// "line 3, column 12" of a byte offset, as an editor counts them (characters, not bytes).
std::string position_of(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t newline = before.rfind('\n');
    const std::size_t line_start = newline == std::string_view::npos ? 0 : newline + 1;
    std::size_t line = 1;
    for (const char c : before) {
        line += c == '\n' ? 1 : 0;
    }
    return "line " + std::to_string(line) + ", column " +
           std::to_string(utf8::length(before.substr(line_start)) + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// nlohmann's own words for what stopped it: "syntax error while parsing object - unexpected end
// of input; expected '}'" gives "unexpected end of input" and "expected '}'".
struct Complaint {
    std::string_view problem;
    std::string_view expected;
};

Complaint complaint_of(std::string_view what) {
    const std::size_t dash = what.find(" - ");
    const std::string_view rest = dash == std::string_view::npos ? what : what.substr(dash + 3);
    const std::size_t semicolon = rest.find("; ");
    if (semicolon == std::string_view::npos) {
        return {rest, {}};
    }
    return {rest.substr(0, semicolon), rest.substr(semicolon + 2)};
}

std::string string_problem(std::string_view problem) {
    if (contains(problem, "missing closing quote")) {
        return "unterminated string";
    }
    if (contains(problem, "control character")) {
        return "a control character in a text, where JSON needs an escape such as \\n";
    }
    return "invalid escape sequence";
}

// What stopped the parser, in our words, from nlohmann's and from what was open then.
std::string syntax_problem(const DocumentBuilder& builder) {
    const SyntaxError& e = *builder.error;
    const Complaint c = complaint_of(e.what);
    const bool nested = !builder.open_objects.empty();
    if (contains(c.problem, "unexpected end of input")) {
        return !nested                       ? "the file holds no JSON value"
               : builder.open_objects.back() ? "unterminated object"
                                             : "unterminated array";
    }
    if (contains(c.problem, "invalid string")) {
        return string_problem(c.problem);
    }
    if (contains(c.problem, "invalid number")) {
        return "illegal number";
    }
    if (!nested && contains(c.expected, "end of input")) {
        return "garbage at the end of the document";
    }
    if (contains(c.problem, "invalid literal")) {
        return "illegal value";
    }
    if (contains(c.expected, "expected ':'")) {
        return "a ':' is missing after a name";
    }
    if (contains(c.expected, "expected '}'")) {
        return "a ',' or '}' is missing";
    }
    if (contains(c.expected, "expected ']'")) {
        return "a ',' or ']' is missing";
    }
    if (contains(c.expected, "string literal")) {
        return "a name in quotes is missing";
    }
    return "a value is missing";
}

// A number too large for a double, at the start of the number, where a reader looks for it.
std::string number_problem(std::string_view text, std::size_t position) {
    std::size_t start = std::min(position, text.size());
    while (start > 0 && contains("0123456789+-.eE", text.substr(start - 1, 1))) {
        --start;
    }
    return "the number at " + position_of(text, start) +
           " is not a finite number written as JSON writes numbers";
}

std::string invalid_json(const DocumentBuilder& builder, std::string_view text) {
    const SyntaxError& e = *builder.error;
    if (e.id == 406) {
        return number_problem(text, e.position);
    }
    // nlohmann counts the characters read, the offending one included: one past the end when
    // the text ended too soon.
    const std::size_t at =
        e.position > text.size() ? text.size() : std::max<std::size_t>(e.position, 1) - 1;
    return syntax_problem(builder) + " at " + position_of(text, at);
}

} // namespace

JsonReading read_json(std::string_view text) {
    text = utf8::without_bom(text);
    DocumentBuilder builder;
    const bool read = Json::sax_parse(text.begin(), text.end(), &builder,
                                      Json::input_format_t::json, /*strict=*/true);
    if (read) {
        return {std::move(builder.root), {}};
    }
    if (!builder.repeated.empty()) {
        return {std::nullopt, builder.repeated + ": this field appears twice"};
    }
    if (builder.too_deep) {
        return {std::nullopt, "the file is not valid JSON: lists and objects are nested more "
                              "than " +
                                  std::to_string(kMaxDepth) + " deep"};
    }
    return {std::nullopt, "the file is not valid JSON: " + invalid_json(builder, text)};
}

} // namespace inputs
