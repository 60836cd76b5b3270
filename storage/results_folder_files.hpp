// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <chrono>
#include <memory>

namespace storage {

// One writer per results name at a time: an exclusive lock on a lock file of ours beside the
// results folder ("Results/.VLE_Calculation_<name>.lock"), so that it guards the name even while
// the folder itself is created, replaced or removed. Held from before anything is removed or
// read to the last rename.
class NameLock {
public:
    ~NameLock();
    NameLock(const NameLock&) = delete;
    NameLock& operator=(const NameLock&) = delete;

    // Waits up to `patience` for the lock of the results folder `folder`; empty when another
    // writer still holds it then (`busy` set), or when the lock file cannot be opened (`reason`
    // says which). The folder's parent is created when missing.
    static std::unique_ptr<NameLock>
    acquire(const QString& folder, std::chrono::milliseconds patience, bool& busy, QString& reason);

private:
    explicit NameLock(int fd) : fd_(fd) {}
    int fd_;
};

// How long a writer waits for another one to finish.
inline constexpr std::chrono::milliseconds kLockPatience{5000};

// The lock file of the results folder `folder`: ".<folder name>.lock" in its parent.
QString name_lock_file(const QString& folder);

// Removes the folder at `path`, a name of ours that no one else uses, with everything below it,
// links removed as links. True when nothing is left there.
bool remove_private_folder(const QString& path, QString& reason);

} // namespace storage
