// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "activity_model.hpp"

namespace thermo {

// The NRTL equation with constant τ12, τ21 and non-randomness α > 0 (x2 = 1 - x1):
//
//   G12 = exp(-α τ12),  G21 = exp(-α τ21)
//   ln γ1 = x2² [ τ21 (G21 / (x1 + x2 G21))² + τ12 G12 / (x2 + x1 G12)² ]
//   ln γ2 = x1² [ τ12 (G12 / (x2 + x1 G12))² + τ21 G21 / (x1 + x2 G21)² ]
//
// At infinite dilution ln γ1∞ = τ21 + τ12 G12 and ln γ2∞ = τ12 + τ21 G21; τ12 = τ21 = 0 is ideal.
Pair nrtl_gammas(double tau12, double tau21, double alpha, double x1);

extern const ModelDescriptor kNrtlModel;

} // namespace thermo
