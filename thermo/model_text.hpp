// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"

#include <string>

namespace thermo {

// The model's title wherever one is named: "Ideal", "Wilson", "NRTL", "van Laar", "Margules".
std::string model_title(ModelKind kind);

// A model as a person reads it: "NRTL: τ12 = 0.6, τ21 = -0.1, α = 0.3", "Ideal Solution
// (Raoult's Law)", numbers with at most 6 significant digits (message_number). Component 1 is
// the MVC.
std::string model_text(const ActivityModel& model);

// The same with the names files use and every digit (shortest_text): "nrtl: tau12 = 0.6,
// tau21 = -0.1, alpha = 0.3", "ideal".
std::string model_key_text(const ActivityModel& model);

} // namespace thermo
