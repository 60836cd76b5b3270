// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Starts the main window as the program does, on whatever screen the environment gives
// (QT_QPA_PLATFORM, QT_SCALE_FACTOR), and prints what it measures, one "key value..." line
// each, in device pixels. The display tests run it once per device-pixel ratio.
#include "runs/explore_run.hpp"
#include "ui/diagram_canvas.hpp"
#include "ui/explore_page.hpp"
#include "ui/lanczos.hpp"
#include "ui/main_app.hpp"
#include "ui/number_input.hpp"
#include "ui/scaling.hpp"
#include "ui/simulation_page.hpp"
#include "ui/startup_scaling.hpp"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <cstdio>

namespace {

int device(double logical) {
    return static_cast<int>(std::lround(logical * ui::device_pixel_ratio));
}

// Whether the canvas shows the picture exactly as resampled once to its device size: every
// device pixel of the visible part equals the resampled image's.
bool shown_unresampled(const QImage& resampled) {
    const QImage shown = ui::D_canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = resampled.convertToFormat(QImage::Format_RGB32);
    const int width = std::min(shown.width(), expected.width());
    const int height = std::min(shown.height(), expected.height());
    if (width < 100 || height < 100) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y)) {
                std::printf("first difference %d %d\n", x, y);
                return false;
            }
        }
    }
    return true;
}

// The window's size in device pixels, printed as "<key> width height", and, when
// BREVANT_PROBE_GRAB names a folder, the window as drawn then, as <key>.png.
void report_window(QWidget& window, const char* key) {
    QApplication::processEvents();
    QTest::qWait(20);
    std::printf("%s %d %d\n", key, device(window.width()), device(window.height()));
    const QByteArray folder = qgetenv("BREVANT_PROBE_GRAB");
    if (!folder.isEmpty()) {
        window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString(key) + ".png"));
    }
}

// Every view of the Explore page drawn, a refusal and a long message shown: the window must
// keep the size start-up gave it.
void drive_explore_page(ui::MainApp& window) {
    window.show_frame(ui::PageKind::ExplorePage);
    report_window(window, "explore");
    ui::ExplorePage* page = ui::Explore_Page;
    runs::RunState state; // nothing is saved
    runs::Step_Off_Stages(state);
    report_window(window, "explore_column");
    page->show_view(ui::ExplorePage::kViews[1]);
    runs::Draw_PXY(state);
    report_window(window, "explore_pxy");
    page->show_view(ui::ExplorePage::kViews[2]);
    runs::Draw_Azeotropes(state);
    report_window(window, "explore_azeotrope");
    page->set_status(QString("A Long Message That Has to Wrap Somewhere ").repeated(12), "yellow");
    report_window(window, "explore_long_status");
    page->show_view(ui::ExplorePage::kViews[0]);
    page->bottoms->entry()->setText("0.5");
    runs::Step_Off_Stages(state);
    report_window(window, "explore_refused");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true); // its cache stays out of the user's folders
    ui::choose_display_scale();
    const QString assets = QStringLiteral(BREVANT_SOURCE_DIR "/Assets/");
    ui::MainApp window(
        {assets + "hvicon.ico", assets + "VLE Diagram V2.png", assets + "brevant-theme.qss"});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    QTest::qWait(50);

    std::printf("ratio %g\n", ui::device_pixel_ratio);
    std::printf("scaling %g %g\n", ui::scaling_factor, ui::picture_scaling_factor);
    std::printf("window %d %d\n", device(window.width()), device(window.height()));
    std::printf("canvas %d %d\n", device(ui::D_canvas->width()), device(ui::D_canvas->height()));
    std::printf("font %d\n", device(QFontInfo(QApplication::font()).pixelSize()));

    const QList<QGraphicsItem*> pictures = ui::D_canvas->items_with_tag("diagram");
    if (pictures.size() != 1) {
        return 1;
    }
    const QPixmap pixmap = static_cast<QGraphicsPixmapItem*>(pictures.front())->pixmap();
    std::printf("picture %d %d %g\n", pixmap.width(), pixmap.height(), pixmap.devicePixelRatio());

    const double f = ui::picture_scaling_factor;
    const QImage resampled = ui::lanczos_resize(QImage(assets + "VLE Diagram V2.png"),
                                                ui::scaled_pixels(ui::kPictureWidth, f),
                                                ui::scaled_pixels(ui::kPictureHeight, f));
    std::printf("picture_as_resampled %d\n", shown_unresampled(resampled) ? 1 : 0);

    drive_explore_page(window);
    return 0;
}
