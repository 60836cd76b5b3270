// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QString>
#include <chrono>
#include <memory>

namespace storage {

// One writer per results folder at a time: an exclusive lock on a lock file of ours in it, held
// from reading the workbook to putting the new one in place.
class FolderLock {
public:
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Waits up to `patience` for the lock; empty when another writer still holds it then (or
    // the lock file cannot be opened: `reason` says which).
    static std::unique_ptr<FolderLock> acquire(const QString& folder,
                                               std::chrono::milliseconds patience, QString& reason);

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

// How long a writer waits for another one to finish.
inline constexpr std::chrono::milliseconds kLockPatience{5000};

// The name of the lock file inside a results folder.
inline const QString kLockFileName = QStringLiteral(".brevant.lock");

// Removes the folder at `path` with everything below it without following a symbolic link: a link
// (at `path` or anywhere inside) is removed as a link, never what it points to. The folder is
// first renamed aside under a name of ours, so what is removed is exactly what was there at that
// moment. True when nothing is left at `path`; `reason` says why not.
bool remove_folder_safely(const QString& path, QString& reason);

// Creates the folder at `path` (its parents as needed), which must not exist yet: the test of
// existence and the creation are one step. False with `exists` set when something was already
// there.
bool create_new_folder(const QString& path, bool& exists, QString& reason);

} // namespace storage
