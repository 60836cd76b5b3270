// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/lanczos.hpp"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Smooth gradients in all three channels plus a sharp-edged block: the block's edges show
// ringing and the width of the kernel, the gradients the placement of pixel centres.
QImage test_picture() {
    QImage image(60, 40, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool block = x >= 20 && x < 38 && y >= 12 && y < 27;
            image.setPixel(x, y,
                           block ? qRgb(250, 250, 10) : qRgb(x * 4, y * 6, 255 - (x + y) * 2));
        }
    }
    return image;
}

struct Difference {
    double mean = 0; // per channel value, in steps of 1/255
    double max = 0;
};

// `reference` may have 16 bits per channel; it is compared at that precision.
Difference compare(const QImage& ours, const QImage& reference) {
    Difference d;
    double total = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QColor p = ours.pixelColor(x, y);
            const QColor q = reference.pixelColor(x, y);
            for (const double delta :
                 {p.redF() - q.redF(), p.greenF() - q.greenF(), p.blueF() - q.blueF()}) {
                total += std::abs(delta) * 255;
                d.max = std::max(d.max, std::abs(delta) * 255);
            }
        }
    }
    d.mean = total / (3.0 * ours.width() * ours.height());
    return d;
}

struct SizeCase {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const SizeCase& c) {
    return out << c.width << "x" << c.height;
}

class LanczosAgainstImageMagick : public ::testing::TestWithParam<SizeCase> {};

// ImageMagick's Lanczos filter is the same three-lobe windowed sinc with the same pixel centres
// and kernel widening; it is asked for 16 bits per channel so that its own rounding does not
// count. It also clamps the image between its two passes, and it filters first along the axis
// that is scaled by the larger factor: the sizes below make that the rows, as ours does.
// What remains is our rounding to 8 bits (up to half a step), its fast approximation of sinc,
// and the taps beyond the border, which it drops and renormalises where we repeat the border
// pixel (a fraction of a step on these smooth borders). Hence: no value a full step apart.
TEST_P(LanczosAgainstImageMagick, MatchesItsResize) {
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) {
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    }
    const SizeCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.png"));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    const QImage source = test_picture();
    ASSERT_TRUE(source.save(in));

    QProcess process;
    process.start(convert,
                  {in, QStringLiteral("-filter"), QStringLiteral("Lanczos"),
                   QStringLiteral("-resize"), QStringLiteral("%1x%2!").arg(c.width).arg(c.height),
                   QStringLiteral("-depth"), QStringLiteral("16"), out});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage reference(out);
    ASSERT_EQ(reference.size(), QSize(c.width, c.height));

    const QImage ours = ui::lanczos_resize(source, c.width, c.height);
    ASSERT_EQ(ours.size(), QSize(c.width, c.height));
    const Difference d = compare(ours, reference);
    EXPECT_LT(d.mean, 0.3);
    EXPECT_LT(d.max, 0.8);
}

INSTANTIATE_TEST_SUITE_P(DownAndUp, LanczosAgainstImageMagick,
                         ::testing::Values(SizeCase{45, 20}, SizeCase{30, 13}, SizeCase{97, 61},
                                           SizeCase{120, 50}));

TEST(Lanczos, KeepsAUniformColourUniform) {
    // Normalised weights: the negative lobes must not darken or brighten a flat area.
    QImage flat(31, 19, QImage::Format_ARGB32);
    flat.fill(qRgba(200, 100, 30, 128));
    for (const SizeCase c : {SizeCase{7, 5}, SizeCase{64, 40}, SizeCase{31, 19}}) {
        const QImage resized =
            ui::lanczos_resize(flat, c.width, c.height).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(resized.size(), QSize(c.width, c.height));
        const QImage expected = QImage(flat)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                    .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < resized.height(); ++y) {
            for (int x = 0; x < resized.width(); ++x) {
                ASSERT_EQ(resized.pixel(x, y), expected.pixel(0, 0))
                    << c << " at " << x << "," << y;
            }
        }
    }
}

TEST(Lanczos, TransparentPixelsAddNoColour) {
    // Left half opaque red, right half fully transparent with green colour values.
    QImage image(20, 10, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, x < 10 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
        }
    }
    const QImage resized = ui::lanczos_resize(image, 13, 7).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < resized.height(); ++y) {
        for (int x = 0; x < resized.width(); ++x) {
            const QRgb p = resized.pixel(x, y);
            EXPECT_EQ(qGreen(p), 0) << x << "," << y;
            if (qAlpha(p) > 0) {
                EXPECT_EQ(qRed(p), 255) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(qAlpha(resized.pixel(0, 3)), 255);
    EXPECT_EQ(qAlpha(resized.pixel(12, 3)), 0);
}

TEST(Lanczos, KeepsAnOpaqueSourceOpaque) {
    const QImage resized = ui::lanczos_resize(test_picture(), 30, 20);
    EXPECT_FALSE(resized.hasAlphaChannel());
}

TEST(Lanczos, EmptySourceOrSizeGivesANullImage) {
    EXPECT_TRUE(ui::lanczos_resize(QImage(), 10, 10).isNull());
    EXPECT_TRUE(ui::lanczos_resize(test_picture(), 0, 10).isNull());
    EXPECT_TRUE(ui::lanczos_resize(test_picture(), 10, -1).isNull());
}

} // namespace
