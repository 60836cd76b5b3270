// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>

namespace cli {

// The views' input model (thermo/view_inputs.hpp) as one JSON object, for the page to build its
// form from: {"fields": {option: {name, label, kind, initial, choices?, bounds?, slider?,
// optional?, page_only?, hint?}}, "pressure_sliders": {unit: {min, max, step}}, "views": {view:
// [option, ...]}}.
std::string view_inputs_json();

} // namespace cli
