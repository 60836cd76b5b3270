#pragma once

class QFont;
class QString;

namespace ui {

// Process-wide scale values, fixed once at start-up from the widest monitor.
// scaling_factor: pixels per typographic point for every font and size given in points.
// picture_scaling_factor: factor for the diagram canvas, the still picture and its overlay.
extern double scaling_factor;
extern double picture_scaling_factor;

// A size in points as whole pixels at the current scaling_factor.
int points_to_pixels(double points);

// A font of the family at a size in points, sized in pixels by scaling_factor (Qt's own
// point sizes follow the screen's dpi, which the program deliberately ignores).
QFont scaled_font(const QString& family, double points, bool italic = false, bool bold = false);

// Sets the application's default font to the base UI size at the current scaling_factor.
void apply_ui_scale();

} // namespace ui
