// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <array>
#include <vector>

namespace ui {

struct ScaleFactors {
    double scaling_factor;
    double picture_scaling_factor;
};

struct ResolutionOption {
    int width; // monitor width in pixels
    double scaling_adjustment_factor;
};

// Monitor widths below 1920 pixels and how much they shrink the UI scale.
inline constexpr std::array<ResolutionOption, 4> resolution_options_dict{{
    {1920, 1.0},
    {1366, 0.8},
    {1600, 0.8333333333333334},
    {1280, 0.7},
}};

// The UI scale and the picture factor for the connected monitors; only the widest counts.
// Below 1920 pixels the largest table width not above it shrinks the UI scale; from 1920 up
// both grow with the width. Without a monitor, or narrower than 1280, the 1280 row applies.
ScaleFactors scale_factors_for_widths(const std::vector<int>& monitor_widths);

// The width in physical pixels of every connected screen.
std::vector<int> monitor_pixel_widths();

// The device-pixel ratio of the screen the main window opens on (the primary one); 1 without
// a screen.
double primary_device_pixel_ratio();

// Sets scaling_factor, picture_scaling_factor and device_pixel_ratio for the screens of this
// launch; start-up calls it once, before any widget is made.
void choose_display_scale();

// `base` pixels times `f`, to the nearest whole pixel with halves to even.
int scaled_pixels(double base, double f);

} // namespace ui
