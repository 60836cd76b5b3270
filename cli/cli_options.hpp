// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// A refusal: its text is the one line shown to the user, `option` the command-line option it is
// about, named as the page's fields are ("pressure", "reflux-factor"; "" when no one option is
// at fault), so that a front end marks that field without reading the sentence. `also`: other
// options the same refusal concerns (bottoms, feed and distillate out of order).
struct Refused : std::runtime_error {
    Refused(std::string option, const std::string& sentence, std::vector<std::string> also = {})
        : std::runtime_error(sentence), option(std::move(option)), also(std::move(also)) {}
    std::string option;
    std::vector<std::string> also;
};

// A problem with the command line (exit 2).
struct BadInput : Refused {
    using Refused::Refused;
};

// A value from the command line as a message may quote it: control characters escaped ("\n",
// "\x1b"), cut after 80 characters.
std::string echoed(const std::string& value);

// A message as the one line it must be on standard error: control characters escaped.
std::string one_line(const std::string& text);

// No trustworthy result at these inputs (exit 3); `option` is the condition or setting at fault.
struct Untrusted : Refused {
    using Refused::Refused;
};

// Whether `text` is valid UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool valid_utf8(const std::string& text);

// "--name value" pairs of one sub-command: the one place where every option of brevant-cli,
// paths included, is taken from the command line. Throws BadInput for an option that is not
// allowed, one given twice, one without a value, or a value that is not valid UTF-8. Only
// --compound may come twice: the second is returned as "compound2".
std::map<std::string, std::string> parse_options(const std::vector<std::string>& args,
                                                 const std::vector<std::string>& allowed);

// The option's value, or `fallback` when it was not given.
std::string option_or(const std::map<std::string, std::string>& options, const std::string& name,
                      const std::string& fallback);
// --unit (mmHg by default) and --format (table by default), each one of its choices.
std::string unit_option(const std::map<std::string, std::string>& options);
std::string format_option(const std::map<std::string, std::string>& options);

// Each throws BadInput naming the problem and the valid choices.
std::string require(const std::map<std::string, std::string>& options, const std::string& name);
std::string system_key(const std::string& text);
// `option`: the option the text came from; `what` names it in the sentence.
std::string one_of(const std::string& option, const std::string& what, const std::string& text,
                   const std::vector<std::string>& choices);
// `option`: "pressure-range" for a pressure of a sweep.
double positive_pressure(const std::string& text, const std::string& option = "pressure");
// A path given on the command line ("--data"), as its bytes: refused when empty. (parse_options
// has already refused any value that is not valid UTF-8: a lossy decoding would name another
// file.)
std::string path_option(const std::string& option, const std::string& text);
// The sentence says "composition" whichever option (`feed`, `distillate`, ...) it came from.
double fraction(const std::string& text, const std::string& option = "composition");
int point_count(const std::string& text);
// --points, the form's number of points when it is left out.
int points_option(const std::map<std::string, std::string>& options);

} // namespace cli
