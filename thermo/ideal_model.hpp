// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"

namespace thermo {

// Raoult's law: an ideal liquid, no parameters.
//
//   γ1 = γ2 = 1
extern const ModelDescriptor kIdealModel;

} // namespace thermo
