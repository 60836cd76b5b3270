// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "results/point_results.hpp"
#include "runs/run_state.hpp"
#include "thermo/result_tables.hpp"
#include "thermo/vle_tables.hpp"

#include <QString>
#include <optional>

namespace runs {

// Everything a point run reports, shows and saves; inputs as entered, results unrounded.
struct PointRecord {
    thermo::PointInputs inputs;
    thermo::PointResult result;
    QString LVC;
    double time_int;
};

// One text of the point overlay, at its base position in the 492 x 650 picture.
struct OverlayItem {
    int x;
    int y;
    QString text;
    QString colour; // "blue" or "purple"
    bool italic;
    QString tag;
};

// The twelve overlay texts, in drawing order.
std::vector<OverlayItem> overlay_items(const PointRecord& record);

// Draws them on the page's canvas at the base positions times picture_scaling_factor.
void draw_overlay(const PointRecord& record);

// The command of "Estimate VLE Point": from reading the page to the final status message.
void VLE_Point(RunState& state);

} // namespace runs
