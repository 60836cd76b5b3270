// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"

namespace thermo {

// The van Laar equation with constant A12, A21, non-zero and of one sign (x2 = 1 - x1):
//
//   ln γ1 = A12 (A21 x2 / (A12 x1 + A21 x2))²
//   ln γ2 = A21 (A12 x1 / (A12 x1 + A21 x2))²
//
// At infinite dilution ln γ1∞ = A12 and ln γ2∞ = A21. Of mixed signs the denominator vanishes
// inside the composition range, which is why they are refused.
Pair van_laar_gammas(double A12, double A21, double x1);

extern const ModelDescriptor kVanLaarModel;

} // namespace thermo
