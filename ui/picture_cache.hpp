// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QImage>
#include <QString>

namespace ui {

// The picture at `picture_path` resampled to width × height with the Lanczos filter, taken from
// a cache file when one is there for this picture's content and this size: start-up then skips
// decoding and resampling. A missing, unreadable or damaged entry is computed again and stored,
// silently; a cache that cannot be written only costs the time. Throws AssetError when the
// picture itself cannot be read.
QImage cached_picture(const QString& picture_path, int width, int height);

// The folder of the cache files: by default the user's cache folder; tests put it elsewhere.
void set_picture_cache_folder(const QString& folder);
QString picture_cache_folder();

} // namespace ui
