// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QImage>

class QIODevice;

namespace figures {

// Writes an image as an 8-bit RGB PNG with its resolution in dots per inch. Rows are filtered
// with "Up" and compressed with zlib's run-length strategy at level 1: for a figure (white
// space, straight lines, antialiased text) that is several times faster than Qt's PNG writer
// with adaptive filters, for a file a little larger. The pixels are read where they are (an
// RGB32 or ARGB32 image is not converted first; alpha is dropped) and the rows are compressed
// in two horizontal bands on two threads. False when writing fails.
bool write_png(const QImage& image, int dpi, QIODevice& device);

} // namespace figures
