// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>
#include <vector>

namespace cli {

// The point estimate's picture of the still for `point`'s options (SYSTEM or --system/--mixture,
// --pressure, --unit, --composition, --type), as JSON: {"items": [{"x", "y", "text", "colour",
// "italic"}], "caption": [two lines]}, the core's thermo::still_overlay and still_caption. The
// refusal as its value (refusal_json) when the options are refused; "" when the bubble point is not
// trusted: `point` then gives the sentence.
std::string point_still_json(const std::vector<std::string>& args);

} // namespace cli
