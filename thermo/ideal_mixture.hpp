// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/mixture.hpp"

namespace thermo {

// The same two components as an ideal solution (Raoult's law, γ = 1): what the Explore views
// draw dashed over the real curves.
inline Mixture ideal_of(const Mixture& mixture) {
    Mixture ideal = mixture;
    ideal.model = {ModelKind::Ideal, {}};
    return ideal;
}

} // namespace thermo
