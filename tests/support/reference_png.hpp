// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

// The figure's former PNG encoder, kept as the yardstick of the current one: libpng on an
// RGB888 copy, Up filter, zlib's run-length strategy at level 1, one thread. The tests compare
// the current files' size with it and the benchmarks its speed.

#include <QIODevice>
#include <QImage>
#include <png.h>
#include <zlib.h>

namespace reference_png {

inline void write_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length)) {
        png_error(png, "write failed");
    }
}

inline void flush_bytes(png_structp) {}

[[noreturn]] inline void quiet_error(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

inline void quiet_warning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: this function holds no object with a destructor.
inline bool encode(png_structp png, png_infop info, const QImage& rgb, int dpi, QIODevice* device) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, device, write_bytes, flush_bytes);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const auto dots_per_metre = static_cast<png_uint_32>(dpi / 0.0254 + 0.5);
    png_set_pHYs(png, info, dots_per_metre, dots_per_metre, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y) {
        png_write_row(png, const_cast<png_bytep>(rgb.constScanLine(y)));
    }
    png_write_end(png, info);
    return true;
}

inline bool write_png(const QImage& image, int dpi, QIODevice& device) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet_error, quiet_warning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    const bool written = info != nullptr && encode(png, info, rgb, dpi, &device);
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return written;
}

} // namespace reference_png
