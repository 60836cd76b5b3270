// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

class QFont;
class QFontMetrics;
class QString;
class QWidget;

namespace ui {

// Process-wide scale values, fixed once at start-up from the widest monitor.
// scaling_factor: pixels per typographic point for every font and size given in points.
// picture_scaling_factor: factor for the diagram canvas, the still picture and its overlay.
extern double scaling_factor;
extern double picture_scaling_factor;
// The toolkit's device-pixel ratio r (QT_SCALE_FACTOR, a desktop set to 200 %): the toolkit
// multiplies every size it is given by r. Our sizes are device pixels already, measured from
// the physical monitor width, so they are handed over divided by r. 1 on an unscaled desktop.
extern double device_pixel_ratio;

// A size in points as whole (device) pixels at the current scaling_factor.
int points_to_pixels(double points);

// A size in device pixels as the toolkit's (logical) pixels: divided by device_pixel_ratio, to
// the nearest whole pixel with halves to even.
int logical_pixels(double device_pixels);

// A font of the family at a size in points, sized in pixels by scaling_factor (Qt's own
// point sizes follow the screen's dpi, which the program deliberately ignores).
QFont scaled_font(const QString& family, double points, bool italic = false, bool bold = false);

// Metrics of `font` at its size in device pixels (for the UI font, the exact size it was made
// from). Widths counted in characters are measured with them and then divided by the
// device-pixel ratio, so that a scaled desktop gets the widths an unscaled one has: the
// toolkit's own font sizes are whole logical pixels, 28 device pixels for 27 at a ratio of 2.
QFontMetrics device_metrics(const QFont& font);

// Sets the application's default font to the program's family (program_font.hpp) at the base
// UI size at the current scaling_factor.
void apply_ui_scale();

// The one text size of the Explore and Lab Data pages: the UI font, never smaller than
// kPageTextFloor device pixels. On a 1280 pixel wide monitor the UI scale makes text 9 pixels
// high, too small to read tables and verdicts by; the simulator page keeps its own scaling.
inline constexpr int kPageTextFloor = 12;
QFont page_font();
// Gives `page` and every widget in it page_font(). Each is given it (not only the page): a
// widget under a style sheet of its own would take the application's font instead; widgets
// made later inherit it from their parents.
void use_page_font(QWidget* page);

} // namespace ui
