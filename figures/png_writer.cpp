// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "figures/png_writer.hpp"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace figures {

namespace {

using Bytes = std::vector<unsigned char>;

constexpr unsigned char kSignature[] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr unsigned char kColourTypeRgb = 2;
constexpr unsigned char kFilterUp = 2;
// The zlib stream header that opens the image data: deflate with a 32 KiB window, written by
// the fastest level (what zlib itself writes for level 1).
constexpr unsigned char kZlibHeader[] = {0x78, 0x01};
// The image is compressed in this many horizontal bands, each on its own thread. The run-length
// strategy only ever refers back one byte, so a band needs nothing of the band above it, and the
// number of bands (not of cores) decides the bytes of the file.
constexpr int kBands = 2;
// zlib slides its window, and its hash tables with it, every 32 KiB of input once 64 KiB have
// passed, although the run-length strategy never looks in them; on a figure that sliding was
// half of the encoding. A full flush taken with no input left starts the window over, so a
// band is fed at most this much between full flushes and the window never slides (zlib keeps
// its 262-byte lookahead inside the 64 KiB). Each flush costs a few bytes and a block header:
// about 1 % of the file.
constexpr std::size_t kInputBetweenFlushes = 2 * 32768 - 262;
// zlib's memory level 5 instead of its default 8: the shorter blocks (2048 symbols) fit a
// figure's mixed regions better, and the hash table cleared at each full flush is small.
constexpr int kMemoryLevel = 5;
constexpr std::size_t kOutputStep = 256 * 1024;
constexpr std::size_t kLargestChunk = 1 << 20;

void put_u32(unsigned char* out, std::uint32_t value) {
    out[0] = static_cast<unsigned char>(value >> 24);
    out[1] = static_cast<unsigned char>(value >> 16);
    out[2] = static_cast<unsigned char>(value >> 8);
    out[3] = static_cast<unsigned char>(value);
}

// One chunk: length, type, data, and the CRC of type and data.
bool write_chunk(QIODevice& device, const char (&type)[5], const unsigned char* data,
                 std::size_t size) {
    unsigned char head[8];
    put_u32(head, static_cast<std::uint32_t>(size));
    std::copy(type, type + 4, head + 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size > 0) {
        crc = crc32_z(crc, data, size); // a null `data` would restart the CRC
    }
    unsigned char tail[4];
    put_u32(tail, static_cast<std::uint32_t>(crc));
    const auto put = [&device](const unsigned char* bytes, std::size_t count) {
        return device.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(count)) ==
               static_cast<qint64>(count);
    };
    return put(head, 8) && (size == 0 || put(data, size)) && put(tail, 4);
}

// Row y with the Up filter: its filter byte, then R, G, B of each pixel minus those of the
// pixel above (the first row has zeros above it), read from the 32-bit pixels where QImage keeps
// them. Most pixels of a figure equal the one above: their bytes are the zeros written first,
// and pixels are compared two at a time.
void filter_row(const uchar* bits, qsizetype stride, int width, int y, unsigned char* out) {
    const auto* row = reinterpret_cast<const QRgb*>(bits + y * stride);
    out[0] = kFilterUp;
    ++out;
    const auto put = [out](int i, QRgb pixel, QRgb above) {
        out[3 * i] = static_cast<unsigned char>(qRed(pixel) - qRed(above));
        out[3 * i + 1] = static_cast<unsigned char>(qGreen(pixel) - qGreen(above));
        out[3 * i + 2] = static_cast<unsigned char>(qBlue(pixel) - qBlue(above));
    };
    if (y == 0) {
        for (int i = 0; i < width; ++i) {
            put(i, row[i], 0);
        }
        return;
    }
    const auto* above = reinterpret_cast<const QRgb*>(bits + (y - 1) * stride);
    std::memset(out, 0, 3 * static_cast<std::size_t>(width));
    constexpr std::uint64_t kColourBits = 0x00ffffff00ffffff; // alpha is not written
    int i = 0;
    for (; i + 2 <= width; i += 2) {
        std::uint64_t pair = 0;
        std::uint64_t pair_above = 0;
        std::memcpy(&pair, row + i, sizeof pair);
        std::memcpy(&pair_above, above + i, sizeof pair_above);
        if (((pair ^ pair_above) & kColourBits) != 0) {
            put(i, row[i], above[i]);
            put(i + 1, row[i + 1], above[i + 1]);
        }
    }
    for (; i < width; ++i) {
        put(i, row[i], above[i]);
    }
}

// Adler-32 as zlib's adler32 works it out, quick over zero bytes, which are most of a filtered
// figure: a zero byte leaves the sum `a` as it is and adds `a` to `b`, eight at a time.
uLong adler32_sparse(uLong adler, const unsigned char* data, std::size_t size) {
    constexpr std::uint64_t kModulus = 65521;
    // Small enough that b stays far below 2^64 between two reductions.
    constexpr std::size_t kReduceEvery = 1 << 16;
    std::uint64_t a = adler & 0xffff;
    std::uint64_t b = (adler >> 16) & 0xffff;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t end = std::min(size, at + kReduceEvery);
        for (; at + 8 <= end; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + at, sizeof word);
            if (word == 0) {
                b += 8 * a;
                continue;
            }
            for (std::size_t k = 0; k < 8; ++k) {
                a += data[at + k];
                b += a;
            }
        }
        for (; at < end; ++at) {
            a += data[at];
            b += a;
        }
        a %= kModulus;
        b %= kModulus;
    }
    return static_cast<uLong>((b << 16) | a);
}

// One band of rows as a raw deflate stream that ends byte-aligned, so that the bands can be
// joined: the last band ends the data, the others end with a sync flush.
struct Band {
    int first_row = 0;
    int end_row = 0;
    bool last = false;
    Bytes deflated;
    std::size_t used = 0;   // bytes of `deflated` written so far
    uLong adler = 1;        // Adler-32 of the band's filtered bytes
    std::size_t length = 0; // filtered bytes
    bool ok = false;
};

// Runs deflate until it has taken all input and, for a flush, written all it owes.
bool deflate_all(z_stream& stream, Band& band, int flush) {
    for (;;) {
        if (band.deflated.size() - band.used < kOutputStep) {
            band.deflated.resize(band.used + kOutputStep);
        }
        stream.next_out = band.deflated.data() + band.used;
        stream.avail_out = static_cast<uInt>(band.deflated.size() - band.used);
        const int status = deflate(&stream, flush);
        band.used = band.deflated.size() - stream.avail_out;
        if (status == Z_STREAM_ERROR) {
            return false;
        }
        const bool done = flush == Z_FINISH ? status == Z_STREAM_END : stream.avail_out != 0;
        if (done) {
            return true;
        }
    }
}

// Filters and compresses the band's rows one at a time, so that the filtered bytes are still in
// cache when deflate reads them.
bool deflate_rows(const QImage& image, z_stream& stream, Band& band) {
    const int width = image.width();
    const std::size_t row_bytes = 1 + 3 * static_cast<std::size_t>(width);
    Bytes filtered(row_bytes);
    std::size_t since_flush = 0;
    for (int y = band.first_row; y < band.end_row; ++y) {
        filter_row(image.constBits(), image.bytesPerLine(), width, y, filtered.data());
        band.adler = adler32_sparse(band.adler, filtered.data(), row_bytes);
        band.length += row_bytes;
        if (since_flush > 0 && since_flush + row_bytes > kInputBetweenFlushes) {
            if (!deflate_all(stream, band, Z_FULL_FLUSH)) {
                return false;
            }
            since_flush = 0;
        }
        since_flush += row_bytes;
        stream.next_in = filtered.data();
        stream.avail_in = static_cast<uInt>(row_bytes);
        if (!deflate_all(stream, band, Z_NO_FLUSH)) {
            return false;
        }
    }
    return deflate_all(stream, band, band.last ? Z_FINISH : Z_SYNC_FLUSH);
}

// Never throws: it runs on a thread of its own, and a failure only leaves `ok` false.
void deflate_band(const QImage& image, Band& band) noexcept {
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_RLE) != Z_OK) {
        return;
    }
    try {
        band.ok = deflate_rows(image, stream, band);
    } catch (...) {
        band.ok = false;
    }
    deflateEnd(&stream);
}

// The image data of all bands, compressed concurrently: the first band on this thread.
bool deflate_bands(const QImage& image, std::array<Band, kBands>& bands) {
    for (int b = 0; b < kBands; ++b) {
        bands[b].first_row = static_cast<int>(static_cast<qint64>(image.height()) * b / kBands);
        bands[b].end_row = static_cast<int>(static_cast<qint64>(image.height()) * (b + 1) / kBands);
        bands[b].last = b == kBands - 1;
    }
    bands[0].deflated.assign(std::begin(kZlibHeader), std::end(kZlibHeader));
    bands[0].used = sizeof kZlibHeader;
    std::array<std::thread, kBands> helpers;
    for (int b = 1; b < kBands; ++b) {
        try {
            helpers[b] = std::thread(deflate_band, std::cref(image), std::ref(bands[b]));
        } catch (const std::system_error&) {
            deflate_band(image, bands[b]); // no thread to be had: the same bytes, in turn
        }
    }
    deflate_band(image, bands[0]);
    for (std::thread& helper : helpers) {
        if (helper.joinable()) {
            helper.join();
        }
    }
    uLong adler = bands[0].adler;
    for (int b = 1; b < kBands; ++b) {
        adler = adler32_combine(adler, bands[b].adler, static_cast<z_off_t>(bands[b].length));
    }
    Band& last = bands[kBands - 1];
    last.deflated.resize(last.used + 4);
    put_u32(last.deflated.data() + last.used, static_cast<std::uint32_t>(adler));
    last.used += 4;
    return std::all_of(bands.begin(), bands.end(), [](const Band& band) { return band.ok; });
}

bool write_header(QIODevice& device, const QImage& image, int dpi) {
    unsigned char ihdr[13] = {};
    put_u32(ihdr, static_cast<std::uint32_t>(image.width()));
    put_u32(ihdr + 4, static_cast<std::uint32_t>(image.height()));
    ihdr[8] = 8; // bits per sample; compression, filter method and interlace stay 0
    ihdr[9] = kColourTypeRgb;
    unsigned char phys[9] = {};
    const auto dots_per_metre = static_cast<std::uint32_t>(dpi / 0.0254 + 0.5);
    put_u32(phys, dots_per_metre);
    put_u32(phys + 4, dots_per_metre);
    phys[8] = 1; // the unit is the metre
    return device.write(reinterpret_cast<const char*>(kSignature), sizeof kSignature) ==
               static_cast<qint64>(sizeof kSignature) &&
           write_chunk(device, "IHDR", ihdr, sizeof ihdr) &&
           write_chunk(device, "pHYs", phys, sizeof phys);
}

bool write_image_data(QIODevice& device, const std::array<Band, kBands>& bands) {
    for (const Band& band : bands) {
        for (std::size_t at = 0; at < band.used; at += kLargestChunk) {
            const std::size_t size = std::min(kLargestChunk, band.used - at);
            if (!write_chunk(device, "IDAT", band.deflated.data() + at, size)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool write_png(const QImage& image, int dpi, QIODevice& device) {
    if (image.isNull()) {
        return false;
    }
    // The figure is RGB32 and is read where it lies. Other formats take the way through RGB888
    // that every image once took, so that their colours come out as they always did (Qt's
    // conversions differ, for instance, in how they undo premultiplied alpha).
    const bool readable_as_is =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage pixels =
        readable_as_is
            ? image
            : image.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
    std::array<Band, kBands> bands;
    return deflate_bands(pixels, bands) && write_header(device, pixels, dpi) &&
           write_image_data(device, bands) && write_chunk(device, "IEND", nullptr, 0);
}

} // namespace figures
