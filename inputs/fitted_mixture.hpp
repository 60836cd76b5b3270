// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/lab_analysis.hpp"
#include "thermo/mixture.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace inputs {

// Where a fitted model came from, as its mixture file's source tells it.
struct FitOrigin {
    std::string system; // the system's key or the mixture's name
    std::size_t points; // the data points fitted
    std::string data;   // the data file's name, or "Pasted"
    double pressure;    // in `unit`, as shown
    std::string unit;
    double alpha;                      // NRTL's fixed α
    std::vector<std::string> citation; // the data's comment lines
};

// The mixture file of the system's components with one fitted model ("Save as Mixture...",
// `brevant-cli lab --write-mixture`): named "<system> (<Model> Fit)", the system's name cut so
// that the whole is at most the 40 characters (UTF-16 units, as the desktop counts them) a
// mixture's name may have, its source naming the fit, the data and their citation.
std::string fitted_mixture_json(const FitOrigin& origin, const thermo::Mixture& mixture,
                                const thermo::LabModelResult& model);

} // namespace inputs
