// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/startup_scaling.hpp"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Checks the scale factors that ui::scale_factors_for_widths derives from monitor pixel widths,
// the widths that ui::monitor_pixel_widths reports, and the rounding of ui::scaled_pixels.
// ScaleFactorsTest runs each WidthCase row and compares both factors exactly, because the expected
// values are built from the same products. From the rows, widths below 1920 give 1.35 times a step
// of 0.7, 0.8 or 0.8333… with picture factor 1. From 1920 up, the scaling factor is 1.35 ×
// width/1920 and the picture factor is width/1920, except at 1920 itself, where both come out as
// 1.35 and 1. Only the widest monitor matters, and a width below every row falls back to the
// narrowest row.
struct WidthCase {
    std::vector<int> widths;
    double scaling;
    double picture;
};

// Prints only the widths, so a failing case is named by its input and not by the factors it
// expects.
std::ostream& operator<<(std::ostream& out, const WidthCase& c) {
    out << "widths";
    for (int w : c.widths) {
        out << ' ' << w;
    }
    return out;
}

class ScaleFactorsTest : public ::testing::TestWithParam<WidthCase> {};

// Exact doubles: the expected values are the same products the program forms.
TEST_P(ScaleFactorsTest, FollowTheWidestMonitor) {
    const WidthCase& c = GetParam();
    // The width list is passed in its given order; the {1366, 2560} and {2560, 1366} rows show
    // that the result does not depend on that order.
    const ui::ScaleFactors f = ui::scale_factors_for_widths(c.widths);
    EXPECT_EQ(f.scaling_factor, c.scaling);
    EXPECT_EQ(f.picture_scaling_factor, c.picture);
}

// Boundaries are tested on both sides: 1365 against 1366, 1599 against 1600, and 1919 against
// 1920. For 2560, the picture factor is 2560/1920 = 1.333… and the scaling factor is 1.35 × 1.333…
// = 1.8.
INSTANTIATE_TEST_SUITE_P(
    WorkedWidths, ScaleFactorsTest,
    ::testing::Values(WidthCase{{1280}, 1.35 * 0.7, 1}, WidthCase{{1365}, 1.35 * 0.7, 1},
                      WidthCase{{1366}, 1.35 * 0.8, 1}, WidthCase{{1440}, 1.35 * 0.8, 1},
                      WidthCase{{1599}, 1.35 * 0.8, 1},
                      WidthCase{{1600}, 1.35 * 0.8333333333333334, 1},
                      WidthCase{{1919}, 1.35 * 0.8333333333333334, 1}, WidthCase{{1920}, 1.35, 1},
                      WidthCase{{2560}, 1.35 * (2560 / 1920.0), 2560 / 1920.0},
                      WidthCase{{2880}, 1.35 * 1.5, 1.5}, WidthCase{{3840}, 2.7, 2},
                      // Only the widest counts, whichever monitor shows the window.
                      WidthCase{{1366, 2560}, 1.35 * (2560 / 1920.0), 2560 / 1920.0},
                      WidthCase{{2560, 1366}, 1.35 * (2560 / 1920.0), 2560 / 1920.0},
                      // No table row fits: the narrowest row is used.
                      WidthCase{{}, 1.35 * 0.7, 1}, WidthCase{{1000}, 1.35 * 0.7, 1}));

// EXPECT_DOUBLE_EQ allows a few units in the last place, so the computed 1.35 × 0.7 matches the
// written 0.945 that a person reads.
TEST(ScaleFactors, AgreeWithTheDecimalValuesTheUserSees) {
    const struct {
        int width;
        double scaling;
        double picture;
    } cases[] = {{1280, 0.945, 1},
                 {1366, 1.08, 1},
                 {1600, 1.125, 1},
                 {1920, 1.35, 1},
                 {2560, 1.8, 1.3333333333333333},
                 {3840, 2.7, 2}};
    for (const auto& c : cases) {
        const ui::ScaleFactors f = ui::scale_factors_for_widths({c.width});
        EXPECT_DOUBLE_EQ(f.scaling_factor, c.scaling) << c.width;
        EXPECT_DOUBLE_EQ(f.picture_scaling_factor, c.picture) << c.width;
    }
}

TEST(MonitorPixelWidths, OneEntryPerScreen) {
    const std::vector<int> widths = ui::monitor_pixel_widths();
    // There must be one width per screen that Qt reports, whatever the platform.
    ASSERT_EQ(widths.size(), static_cast<size_t>(QGuiApplication::screens().size()));
    // The exact width is checked only on the offscreen platform, where the screen is known; real
    // displays vary.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_EQ(widths, std::vector<int>{800}); // the offscreen platform's one screen
    }
}

// Halves round to the even neighbour: 65 × 1.5 = 97.5 gives 98, 55 × 1.5 = 82.5 gives 82, and 47 ×
// 1.5 = 70.5 gives 70. Non-halves round to the nearest integer: 650 × 4/3 = 866.67 gives 867.
TEST(ScaledPixels, RoundsToNearestWithHalvesToEven) {
    const struct {
        double f;
        int canvas_w, canvas_h, picture_w, picture_h;
    } cases[] = {
        {1.0, 550, 640, 492, 650}, {1.5, 825, 960, 738, 975}, {2560 / 1920.0, 733, 853, 656, 867}};
    for (const auto& c : cases) {
        EXPECT_EQ(ui::scaled_pixels(550, c.f), c.canvas_w) << c.f;
        EXPECT_EQ(ui::scaled_pixels(640, c.f), c.canvas_h) << c.f;
        EXPECT_EQ(ui::scaled_pixels(492, c.f), c.picture_w) << c.f;
        EXPECT_EQ(ui::scaled_pixels(650, c.f), c.picture_h) << c.f;
    }
    EXPECT_EQ(ui::scaled_pixels(65, 1.5), 98);
    EXPECT_EQ(ui::scaled_pixels(55, 1.5), 82);
    EXPECT_EQ(ui::scaled_pixels(47, 1.5), 70);
}

} // namespace
