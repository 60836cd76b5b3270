// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace storage {

// Why a file could not be put in place, in words a user can act on; empty when it was.
struct FileWriteResult {
    bool written = false;
    bool file_system = true; // false: the content itself could not be produced
    QString reason;
};

// What a symbolic link found under the target's name means.
enum class LinkPolicy {
    // The name is ours: the link is replaced by the new file, what it points to is not touched.
    ReplaceLink,
    // The user's own file kept elsewhere: followed to an existing regular file, whose content is
    // replaced in its own folder; a link to anything else is refused.
    FollowToExistingFile,
    // A new file: nothing may stand at the name, then or when the file is put in place.
    NewFileOnly,
};

// Writes the file at `path` whole or not at all. The new content goes into a temporary file of
// ours created exclusively beside the target and locked while we write it, is written and synced
// through that one descriptor, checked to still be the file at the temporary path, and renamed
// over the target; then the folder is synced. The permission bits of a replaced file are kept.
// `write` fills the device; false from it means the content could not be produced.
FileWriteResult write_file_atomically(const QString& path,
                                      const std::function<bool(QIODevice&)>& write,
                                      LinkPolicy links = LinkPolicy::ReplaceLink);

// Removes from `folder` the temporary files of ours whose writer is gone (no process holds
// their lock): what a save killed midway left behind. Files of other programs and links are
// never touched.
void remove_stale_temporary_files(const QString& folder);

// Called after the temporary file is written and before it is synced and checked; lets tests
// make it vanish as another process could. Empty: no hook.
void set_before_sync_hook(std::function<void(const QString& temporary)> hook);

// Tells whether `name` is the name of one of our temporary files.
bool is_temporary_file_name(const QString& name);

} // namespace storage
