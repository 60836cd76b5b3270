// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"

namespace thermo {

// Wilson's equation with constant Λ12, Λ21 > 0 (x2 = 1 - x1):
//
//   S      = Λ12 / (x1 + Λ12 x2) - Λ21 / (x2 + Λ21 x1)
//   ln γ1  = -ln(x1 + Λ12 x2) + x2 S
//   ln γ2  = -ln(x2 + Λ21 x1) - x1 S
//
// At infinite dilution ln γ1∞ = 1 - ln Λ12 - Λ21 and ln γ2∞ = 1 - ln Λ21 - Λ12.
// The built-in systems' G12, G21 are these Λ12, Λ21; both go through wilson_gammas, so a mixture
// with the same constants gets the same bits.
Pair wilson_gammas(double L12, double L21, double x1);

extern const ModelDescriptor kWilsonModel;

} // namespace thermo
