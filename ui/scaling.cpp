#include "ui/scaling.hpp"

#include <QApplication>
#include <QFont>
#include <QString>
#include <cmath>

namespace ui {

double scaling_factor = 1.35;
double picture_scaling_factor = 1.0;

namespace {
// The toolkit's default text size, in points, before scaling.
constexpr double kDefaultFontPoints = 10;
} // namespace

int points_to_pixels(double points) {
    return static_cast<int>(std::lround(points * scaling_factor));
}

QFont scaled_font(const QString& family, double points, bool italic, bool bold) {
    QFont font(family);
    font.setPixelSize(points_to_pixels(points));
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

void apply_ui_scale() {
    QFont font = QApplication::font();
    font.setPixelSize(points_to_pixels(kDefaultFontPoints));
    QApplication::setFont(font);
    QApplication::setFont(font, "QMenu"); // the platform may give menus a font of their own
}

} // namespace ui
