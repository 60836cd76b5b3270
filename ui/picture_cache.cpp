// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/picture_cache.hpp"

#include "ui/assets.hpp"
#include "ui/lanczos.hpp"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>

namespace ui {

namespace {

// Written first in every entry and checked first on reading; with kVersion it lets read_entry
// reject a file of another layout before any pixel is read.
constexpr quint32 kMagic = 0x42565043; // "BVPC"
constexpr quint32 kVersion = 1;

// Empty means the platform's cache location; picture_cache_folder reads this on every call, so the
// folder is set before the first cached_picture.
QString cache_folder_override;

// A cheap check of the pixels: a damaged entry must not be shown, and hashing a few megabytes
// with a cryptographic hash would eat what the cache saves.
quint64 pixel_checksum(const uchar* bytes, qsizetype size) {
    // Each 8-byte word is folded in by an xor and a multiply, and then the 0 to 7 bytes left over
    // one at a time; memcpy reads a word at any alignment.
    quint64 hash = 1469598103934665603ULL;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 1099511628211ULL;
    }
    for (; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ULL;
    }
    return hash;
}

QString entry_path(const QByteArray& picture, int width, int height) {
    // The key is the picture's bytes, not its path: changing the picture gives a new file name,
    // and the old entry is left in place.
    const QByteArray key = QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex();
    // The first 32 hex digits of the SHA-256 and the size name the entry: an 800×600 request gives
    // "still-<32 digits>-800x600.bin", so each size of the same picture has its own entry.
    return QDir(picture_cache_folder())
        .filePath(QStringLiteral("still-%1-%2x%3.bin")
                      .arg(QString::fromLatin1(key.left(32)))
                      .arg(width)
                      .arg(height));
}

QImage read_entry(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QDataStream in(&file);
    quint32 magic = 0, version = 0, format = 0;
    qint32 w = 0, h = 0;
    quint64 checksum = 0;
    in >> magic >> version >> w >> h >> format >> checksum;
    // The header must match write_entry's order field by field; any mismatch, a short header, or a
    // format other than these two yields a null image, which cached_picture treats as a miss.
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || w != width ||
        h != height ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)) {
        return {};
    }
    QImage image(width, height, static_cast<QImage::Format>(format));
    // The pixel block must fill the image exactly, nothing may follow it, and its checksum must
    // match: a truncated, padded or altered file is a miss.
    if (image.isNull() ||
        in.readRawData(reinterpret_cast<char*>(image.bits()),
                       static_cast<int>(image.sizeInBytes())) != image.sizeInBytes() ||
        !file.atEnd() || pixel_checksum(image.constBits(), image.sizeInBytes()) != checksum) {
        return {};
    }
    return image;
}

void write_entry(const QString& path, const QImage& image) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return;
    }
    // QSaveFile writes beside the target and replaces it only on commit, so a reader never sees a
    // half-written entry.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    QDataStream out(&file);
    out << kMagic << kVersion << qint32(image.width()) << qint32(image.height())
        << quint32(image.format()) << pixel_checksum(image.constBits(), image.sizeInBytes());
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()),
                     static_cast<int>(image.sizeInBytes()));
    // Without a commit the temporary file is discarded and any earlier entry stays as it was.
    if (out.status() == QDataStream::Ok) {
        file.commit();
    }
}

} // namespace

void set_picture_cache_folder(const QString& folder) {
    cache_folder_override = folder;
}

QString picture_cache_folder() {
    return cache_folder_override.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
               : cache_folder_override;
}

QImage cached_picture(const QString& picture_path, int width, int height) {
    QFile source(picture_path);
    if (!source.open(QIODevice::ReadOnly)) {
        throw AssetError(picture_path);
    }
    // The whole source is read even on a hit, because the entry's name comes from its content.
    const QByteArray picture = source.readAll();
    const QString entry = entry_path(picture, width, height);
    QImage resized = read_entry(entry, width, height);
    if (!resized.isNull()) {
        return resized;
    }
    const QImage decoded = QImage::fromData(picture);
    if (decoded.isNull()) {
        throw AssetError(picture_path);
    }
    // Only the computed path writes an entry; a failed write leaves the result unchanged.
    resized = lanczos_resize(decoded, width, height);
    write_entry(entry, resized);
    return resized;
}

} // namespace ui
