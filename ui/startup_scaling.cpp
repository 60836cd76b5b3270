// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/startup_scaling.hpp"

#include "ui/scaling.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The UI scale for a 1920-pixel monitor; wider monitors multiply it by their width over 1920. For
// example, 2560 pixels gives 1.35 × 2560 / 1920 = 1.8, with the picture factor at 1.333….
constexpr double kBaseScaling = 1.35;
constexpr double kBaseWidth = 1920.0;
// Raising every width to at least this row's width means the table always has a row that fits.
constexpr int kNarrowestRow = 1280;

// The table is not sorted (1366 comes before 1600), so every row is scanned. For example, 1440
// picks the 1366 row, so the scale is 1.35 × 0.8 = 1.08.
double adjustment_below_base(int widest) {
    // No row fits a monitor narrower than the narrowest row: that row is used for it.
    const int width = std::max(widest, kNarrowestRow);
    // The largest table width not above the monitor's.
    const ResolutionOption* chosen = nullptr;
    for (const ResolutionOption& option : resolution_options_dict) {
        if (option.width <= width && (chosen == nullptr || option.width > chosen->width)) {
            chosen = &option;
        }
    }
    // Never null: the width is at least 1280, and the table holds a 1280 row.
    return chosen->scaling_adjustment_factor;
}

} // namespace

ScaleFactors scale_factors_for_widths(const std::vector<int>& monitor_widths) {
    // With no screens the widest is 0, which takes the 1280 row: 1.35 × 0.7 = 0.945, with the
    // picture factor left at 1.
    const int widest = monitor_widths.empty()
                           ? 0
                           : *std::max_element(monitor_widths.begin(), monitor_widths.end());
    ScaleFactors factors{kBaseScaling, 1.0};
    if (widest < kBaseWidth) {
        factors.scaling_factor *= adjustment_below_base(widest);
    } else {
        // kBaseWidth is a double, so this division keeps its fraction.
        factors.scaling_factor *= widest / kBaseWidth;
        factors.picture_scaling_factor *= widest / kBaseWidth;
    }
    return factors;
}

std::vector<int> monitor_pixel_widths() {
    std::vector<int> widths;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // Geometry is in device-independent pixels; multiplying by the ratio gives physical
        // pixels, so 1280 at ratio 1.5 counts as 1920.
        widths.push_back(
            static_cast<int>(std::lround(screen->geometry().width() * screen->devicePixelRatio())));
    }
    return widths;
}

double primary_device_pixel_ratio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

void choose_display_scale() {
    const ScaleFactors factors = scale_factors_for_widths(monitor_pixel_widths());
    scaling_factor = factors.scaling_factor;
    picture_scaling_factor = factors.picture_scaling_factor;
    device_pixel_ratio = primary_device_pixel_ratio();
}

int scaled_pixels(double base, double f) {
    return static_cast<int>(std::nearbyint(base * f));
}

} // namespace ui
