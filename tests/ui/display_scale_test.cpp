// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The window on a scaled desktop: a 3840 x 2160 monitor shown at device-pixel ratios 1, 1.5
// and 2 (QT_SCALE_FACTOR on the offscreen platform). The toolkit's ratio is fixed when the
// application starts, so each ratio runs the window probe in a process of its own.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Measures = QMap<QString, QStringList>;

// Runs the probe on one screen of that size at the given ratio; its lines as key -> values.
Measures probe(const QString& ratio, int screen_width = 3840, int screen_height = 2160) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    QFile config(dir.filePath("screen.json"));
    EXPECT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1,
                     "height": %2, "logicalDpi": 96}]})")
                     .arg(screen_width)
                     .arg(screen_height)
                     .toUtf8());
    config.close();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
    env.insert("QT_SCALE_FACTOR", ratio);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(BREVANT_BIN_DIR "/brevant-window-probe"), {});
    EXPECT_TRUE(process.waitForFinished(180000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    Measures measures;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (!words.isEmpty()) {
            const QString key = words.takeFirst();
            measures[key] = words;
        }
    }
    return measures;
}

int value(const Measures& m, const char* key, int index = 0) {
    return m.value(key).value(index, QStringLiteral("-1")).toInt();
}

TEST(DisplayScale, WindowKeepsItsDeviceSizeAtEveryRatio) {
    const Measures unscaled = probe("1");
    ASSERT_EQ(unscaled.value("ratio"), QStringList{"1"});
    // 3840 pixels: 2.7 pixels per point, picture factor 2.
    EXPECT_EQ(unscaled.value("scaling"), (QStringList{"2.7", "2"}));
    EXPECT_EQ(value(unscaled, "font"), 27);
    const int width = value(unscaled, "window", 0);
    const int height = value(unscaled, "window", 1);
    ASSERT_GT(width, 1100); // the canvas alone is 1100 wide

    for (const char* ratio : {"1.5", "2"}) {
        SCOPED_TRACE(ratio);
        const Measures scaled = probe(ratio);
        ASSERT_EQ(scaled.value("ratio"), QStringList{ratio});
        EXPECT_EQ(scaled.value("scaling"), unscaled.value("scaling"));
        EXPECT_NEAR(value(scaled, "window", 0), width, 0.02 * width);
        EXPECT_NEAR(value(scaled, "window", 1), height, 0.02 * height);
        // Fonts come in whole logical pixels: at ratio 2 the nearest to 27 device pixels.
        EXPECT_NEAR(value(scaled, "font"), 27, 1);
        EXPECT_EQ(scaled.value("canvas"), (QStringList{"1100", "1280"}));
    }
}

// The picture is resampled once, to its device size, and shown pixel for pixel.
TEST(DisplayScale, PictureIsResampledOnceToItsDeviceSize) {
    for (const char* ratio : {"1", "2"}) {
        SCOPED_TRACE(ratio);
        const Measures m = probe(ratio);
        EXPECT_EQ(m.value("picture"), (QStringList{"984", "1300", ratio}));
        EXPECT_EQ(m.value("picture_as_resampled"), QStringList{"1"});
    }
}

// The window's size is what start-up scaling gave it: no view of the Explore page, no stage
// table, no refusal and no long message changes it, and it fits the screen.
TEST(DisplayScale, ExplorePageNeverChangesTheWindowSize) {
    struct Screen {
        int width;
        int height;
        const char* ratio;
    };
    const Screen screens[] = {
        {1920, 1080, "1"}, {1366, 768, "1"}, {1280, 720, "1"}, {3840, 2160, "2"}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        const Measures m = probe(screen.ratio, screen.width, screen.height);
        const QStringList started = m.value("window");
        ASSERT_EQ(started.size(), 2);
        EXPECT_LE(started[0].toInt(), screen.width);
        EXPECT_LE(started[1].toInt(), screen.height);
        for (const char* key : {"explore", "explore_column", "explore_pxy", "explore_azeotrope",
                                "explore_long_status", "explore_refused"}) {
            EXPECT_EQ(m.value(key), started) << key;
        }
    }
}

} // namespace
