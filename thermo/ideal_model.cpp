// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ideal_model.hpp"

namespace thermo {

namespace {

// Both activity coefficients are 1 whatever the parameters, composition or temperature.
Pair ideal(const ModelParameters&, double, double) {
    return {1.0, 1.0};
}

// Reports nothing for any parameters, since this model takes none.
std::string no_problem(const ModelParameters&) {
    return {};
}

// Parameters pass through unchanged.
ModelParameters same(const ModelParameters& p) {
    return p;
}

} // namespace

// Binds ModelKind::Ideal and its name, with an empty parameter list, to the three functions above.
constinit const ModelDescriptor kIdealModel{ModelKind::Ideal, "ideal",     {},
                                            &ideal,           &no_problem, &same};

} // namespace thermo
