// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QImage>

namespace ui {

// Resamples `source` to width × height pixels with a separable Lanczos-3 filter (rows first,
// then columns). When shrinking, the kernel widens with the reduction so that every source
// pixel contributes; colours are filtered premultiplied by alpha, so transparent pixels add no
// colour; pixels beyond the border repeat the border pixel. The result is ARGB32
// premultiplied, or RGB32 for a source without alpha; a null image for an empty source or
// size.
QImage lanczos_resize(const QImage& source, int width, int height);

} // namespace ui
