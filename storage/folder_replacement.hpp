// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>

namespace storage {

// A new empty folder of ours beside the results folder `folder`, in which its new content is
// written before it takes the folder's place; ends with a separator. Empty on failure.
QString create_staging_folder(const QString& folder, QString& reason);

// Puts the finished staging folder at `folder`. With `replace`, an existing folder is exchanged
// with it in one step and then removed; without, the staging folder takes the name only when
// nothing is there (`exists` set otherwise). On failure whatever was at `folder` is still there,
// whole, and the staging folder is left to the caller.
bool install_folder(const QString& staging, const QString& folder, bool replace, bool& exists,
                    QString& reason);

// Removes what saves of this results name left beside its folder when they were killed:
// staging folders, and old folders that were exchanged but not yet removed. Only called with
// the name's lock held, when no other save of the name can be under way.
void remove_abandoned_folders(const QString& folder);

// Whether this user may replace the folder at `path`: it and its parent can be written.
bool folder_replaceable(const QString& path, QString& reason);

} // namespace storage
