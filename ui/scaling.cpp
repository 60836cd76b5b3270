// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/scaling.hpp"

#include "ui/program_font.hpp"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {

double scaling_factor = 1.35;
double picture_scaling_factor = 1.0;
double device_pixel_ratio = 1.0;

namespace {
// The toolkit's default text size, in points, before scaling.
constexpr double kDefaultFontPoints = 10;
} // namespace

int points_to_pixels(double points) {
    return static_cast<int>(std::lround(points * scaling_factor));
}

int logical_pixels(double device_pixels) {
    return static_cast<int>(std::nearbyint(device_pixels / device_pixel_ratio));
}

QFont scaled_font(const QString& family, double points, bool italic, bool bold) {
    QFont font(family);
    font.setPixelSize(logical_pixels(points_to_pixels(points)));
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

QFontMetrics device_metrics(const QFont& font) {
    // The UI font's device size is known exactly; its logical size is that rounded to whole
    // logical pixels. Any other font is taken at its own size.
    const int ui_device = points_to_pixels(kDefaultFontPoints);
    const int logical = QFontInfo(font).pixelSize();
    QFont at_device_size(font);
    at_device_size.setPixelSize(logical == logical_pixels(ui_device)
                                    ? ui_device
                                    : static_cast<int>(std::lround(logical * device_pixel_ratio)));
    return QFontMetrics(at_device_size);
}

void apply_ui_scale() {
    QFont font = in_program_family(QApplication::font());
    font.setPixelSize(logical_pixels(points_to_pixels(kDefaultFontPoints)));
    QApplication::setFont(font);
    QApplication::setFont(font, "QMenu"); // the platform may give menus a font of their own
}

QFont page_font() {
    QFont font = QApplication::font();
    const int device = std::max(points_to_pixels(kDefaultFontPoints), kPageTextFloor);
    font.setPixelSize(logical_pixels(device));
    return font;
}

void use_page_font(QWidget* page) {
    const QFont font = page_font();
    page->setFont(font);
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        widget->setFont(font);
    }
}

} // namespace ui
