// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"

namespace thermo {

// The two-parameter Margules equation with constant A12, A21 (x2 = 1 - x1):
//
//   ln γ1 = x2² [A12 + 2 (A21 - A12) x1]
//   ln γ2 = x1² [A21 + 2 (A12 - A21) x2]
//
// At infinite dilution ln γ1∞ = A12 and ln γ2∞ = A21; with A12 = A21 = A it is the one-parameter
// form ln γ1 = A x2², ln γ2 = A x1².
Pair margules_gammas(double A12, double A21, double x1);

extern const ModelDescriptor kMargulesModel;

} // namespace thermo
