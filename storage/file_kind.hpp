// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>

namespace storage {

// What stands at `path` itself (a link is not followed), in words for a message: "a symbolic
// link to <target>", "a folder", "a file", "a named pipe", "a device", "a socket"; empty when
// nothing is there.
QString what_is_at(const QString& path);

// Whether a symbolic link stands at `path`, however its target fares.
bool is_link(const QString& path);

// Whether a regular file (not a link to one) stands at `path`.
bool is_regular_file(const QString& path);

// Whether a real folder (not a link to one) stands at `path`.
bool is_real_folder(const QString& path);

} // namespace storage
