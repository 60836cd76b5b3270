// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/diagram_figure.hpp"
#include "figures/png_writer.hpp"
#include "tests/support/reference_png.hpp"
#include "thermo/vle_tables.hpp"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <qcustomplot.h>
#include <random>

namespace {

// The EXPECT makes a failed write fail the test, while the bytes written so far are still
// returned.
QByteArray encoded(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(figures::write_png(image, figures::kImageDpi, buffer));
    return bytes;
}

// The same as `encoded`, but through reference_png::write_png, the encoder whose pixels the new
// files must reproduce.
QByteArray encoded_as_before(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(reference_png::write_png(image, figures::kImageDpi, buffer));
    return bytes;
}

// Converted to RGB32 so that files written from different source formats compare pixel for pixel;
// a failed load leaves a null image.
QImage decoded(const QByteArray& png) {
    QImage image;
    EXPECT_TRUE(image.loadFromData(png, "PNG"));
    return image.convertToFormat(QImage::Format_RGB32);
}

// The figure of a diagram as the runs save it, copied out of the shared canvas.
QImage figure_image(const std::string& key, double P, int N) {
    const thermo::DiagramResult result = thermo::compute_diagram(key, P, N);
    EXPECT_TRUE(result.trusted);
    const QString name = QString::fromStdString(key);
    std::unique_ptr<QCustomPlot> figure(
        figures::build_figure({name, name.section('-', 0, 0), P, "mmHg", result.points}));
    // The copy is needed because render_figure draws every figure into one shared canvas, which
    // the next render overwrites in place.
    return figures::render_figure(figure.get()).copy();
}

// Noise in every byte, alpha included: nothing compresses, and every pixel differs from the one
// above it.
QImage noise_image(int width, int height, QImage::Format format, unsigned seed) {
    // bytesPerLine includes the padding at the end of each row, which gets noise too; for RGB888,
    // 7 pixels take 21 bytes, padded to 24. A fixed seed makes each case the same on every run.
    QImage image(width, height, format);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (qsizetype i = 0; i < image.bytesPerLine(); ++i) {
            line[i] = static_cast<uchar>(random());
        }
    }
    return image;
}

// exit_code is -1 when the process timed out or crashed; `out` is trimmed and `err` is kept as
// written.
struct ProcessRun {
    int exit_code;
    QString out;
    QString err;
};

ProcessRun run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait is 60 seconds; past that the run counts as failed with "did not finish".
    if (!process.waitForFinished(60000)) {
        return {-1, {}, "did not finish"};
    }
    // A crash is reported as -1, so it can never pass as a zero exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The path is returned even when the file could not be opened; the EXPECT reports that case.
QString saved(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

// Each file must be a PNG that Qt and a plain zlib reader both take, with the pixels the former
// encoder wrote: the image's colours, alpha dropped.
TEST(PngWriter, FilesHoldThePixelsTheFormerEncoderWroteAndPlainZlibReadsThem) {
    struct Case {
        const char* what;
        QImage image;
    };
    // Each case is named after the input shape or encoder path it covers: real figures, single
    // pixels and rows, alpha and premultiplied alpha, three-byte pixels, large images and very
    // wide rows.
    const Case cases[] = {
        {"Ethanol-Water figure", figure_image("Ethanol-Water", 760, 50)},
        {"Heptane-Ethanol figure, 5 points", figure_image("Heptane-Ethanol", 300, 5)},
        {"one pixel", noise_image(1, 1, QImage::Format_RGB32, 1)},
        {"one row (a band without rows)", noise_image(5, 1, QImage::Format_RGB32, 2)},
        {"odd width, ARGB32 with alpha", noise_image(1001, 13, QImage::Format_ARGB32, 3)},
        {"premultiplied ARGB32", noise_image(64, 9, QImage::Format_ARGB32, 4)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied)},
        {"RGB888", noise_image(7, 4, QImage::Format_RGB888, 5)},
        {"several IDAT chunks per band", noise_image(1024, 1024, QImage::Format_RGB32, 6)},
        {"a row longer than the input between full flushes",
         noise_image(22000, 5, QImage::Format_RGB32, 7)},
    };
    // Every case writes to the same check.png in one folder, replacing the file the previous case
    // wrote.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray png = encoded(c.image);
        // The two encoders' outputs are compared after decoding, so their bytes may differ as long
        // as the pixels match.
        EXPECT_EQ(decoded(png), decoded(encoded_as_before(c.image)));
        const QImage read_back = decoded(png);
        // Dots per metre times 0.0254 gives dots per inch; 300 dpi is about 11811 per metre, and
        // 11811 × 0.0254 ≈ 299.999, well within 0.5.
        EXPECT_NEAR(read_back.dotsPerMeterX() * 0.0254, 300, 0.5);

        // The Python checker must exit with 0 and begin its output with the width and height, for
        // example "1001 13 " for the odd-width case.
        const ProcessRun check = run(
            "/usr/bin/python3", {QStringLiteral(BREVANT_SOURCE_DIR "/tests/figures/check_png.py"),
                                 saved(dir, "check.png", png)});
        EXPECT_EQ(check.exit_code, 0) << check.err.toStdString();
        EXPECT_TRUE(
            check.out.startsWith(QString("%1 %2 ").arg(c.image.width()).arg(c.image.height())))
            << check.out.toStdString();
    }
}

// ImageMagick decodes the figure to the same pixels as the former file, and the file is no more
// than 1 % larger.
TEST(PngWriter, FigureFileMatchesTheFormerOneForImageMagickAndInSize) {
    const QImage figure = figure_image("Ethanol-Water", 760, 50);
    const QByteArray png = encoded(figure);
    const QByteArray former = encoded_as_before(figure);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Width, height, format and image signature; because the signature is part of the output,
    // matching outputs mean matching pixels.
    const QString format = "%w %h %m %#";
    const ProcessRun ours = run("identify", {"-format", format, saved(dir, "ours.png", png)});
    const ProcessRun before =
        run("identify", {"-format", format, saved(dir, "before.png", former)});
    ASSERT_EQ(ours.exit_code, 0) << ours.err.toStdString();
    ASSERT_EQ(before.exit_code, 0) << before.err.toStdString();
    EXPECT_TRUE(ours.out.startsWith("3900 1800 PNG ")) << ours.out.toStdString();
    EXPECT_EQ(ours.out, before.out); // the pixel signature included
    EXPECT_TRUE(ours.err.isEmpty()) << ours.err.toStdString();
    // For example, a former file of 500000 bytes allows up to 505000.
    EXPECT_LE(png.size(), former.size() * 1.01) << png.size() << " vs " << former.size();
}

// A null image and a device opened read-only must both make write_png return false rather than
// write anything.
TEST(PngWriter, NothingToWriteOrNowhereToWriteIsAFailure) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(figures::write_png(QImage(), figures::kImageDpi, buffer));

    // A second buffer on the same bytes, opened read-only, so that any attempt to write must fail.
    QBuffer read_only(&bytes);
    read_only.open(QIODevice::ReadOnly);
    EXPECT_FALSE(figures::write_png(noise_image(4, 4, QImage::Format_RGB32, 7), 300, read_only));
}
