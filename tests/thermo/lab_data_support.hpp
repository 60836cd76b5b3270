// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Lab data sets shared by the fit and consistency tests.
#pragma once

#include "thermo/activity_model.hpp"
#include "thermo/lab_points.hpp"
#include "thermo/model_bubble.hpp"

#include <cmath>

namespace lab_test {

// The shipped example (examples/ethanol-water-101.3kPa.tsv) in thermo's terms.
inline thermo::LabPoints ethanol_water_example() {
    const double T_K[] = {368.18, 360.5,  359.7,  357.27, 355.38, 354.55, 354.11,
                          353.45, 352.96, 352.39, 352.11, 351.82, 351.64, 351.37,
                          351.3,  351.27, 351.26, 351.26, 351.27, 351.29, 351.35};
    const double x[] = {0.018, 0.079, 0.09,  0.147, 0.244, 0.311, 0.353, 0.425, 0.488, 0.57, 0.616,
                        0.67,  0.711, 0.802, 0.835, 0.869, 0.901, 0.914, 0.922, 0.94,  0.972};
    const double y[] = {0.18,  0.418, 0.441, 0.51,  0.567, 0.589, 0.604, 0.627, 0.652, 0.688, 0.713,
                        0.736, 0.76,  0.819, 0.844, 0.873, 0.9,   0.912, 0.92,  0.937, 0.969};
    thermo::LabPoints data;
    data.P = 101.3 / 101.325 * 760;
    for (int i = 0; i < 21; ++i) {
        data.T_celsius.push_back(T_K[i] - 273.15);
        data.x.push_back(x[i]);
        data.y.push_back(y[i]);
    }
    return data;
}

// Points made by a model at P: bubble temperature and vapour at n compositions evenly spread
// over 0.03 … 0.97, with an optional fixed scatter of up to `dT` K and `dy` in y.
inline thermo::LabPoints made_by(const thermo::ActivityModel& model, const thermo::Mixture& mixture,
                                 double P, int n, double dT = 0, double dy = 0) {
    thermo::LabPoints data;
    data.P = P;
    const thermo::GammaFunction gammas = [&model](double x1, double T) {
        return thermo::gammas(model, x1, T);
    };
    for (int i = 0; i < n; ++i) {
        const double x = 0.03 + 0.94 * i / (n - 1);
        const auto bubble = thermo::model_bubble_point(gammas, x, P, 80, mixture);
        data.T_celsius.push_back(bubble.value.T + dT * std::sin(1.7 * i + 0.3));
        data.x.push_back(x);
        data.y.push_back(bubble.value.xy.y + dy * std::cos(2.3 * i));
    }
    return data;
}

} // namespace lab_test
