// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <string>

namespace cli {

// The views' input model (thermo/view_inputs.hpp) as one JSON object, for the page to build its
// form from: {"fields": {option: {name, label, kind, initial, choices?, slider?, optional?,
// page_only?, hint?}}, "pressure_sliders": {unit: {min, max, step}}, "views": {view: [option,
// ...]}}. The bounds stay out: the page leaves every check of a value to the command.
std::string view_inputs_json();

} // namespace cli
