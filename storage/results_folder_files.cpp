// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "storage/results_folder_files.hpp"

#include "storage/file_kind.hpp"
#include "storage/path_text.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace storage {

namespace {

// This is the pause between two tries of the non-blocking flock. With kLockPatience at 5000 ms,
// that gives about 200 tries before the wait gives up.
constexpr std::chrono::milliseconds kLockPoll{25};

// Empties the folder open as `dir_fd` and closes it; links and files are unlinked, sub-folders
// are opened without following links and emptied the same way.
bool empty_folder(int dir_fd, QString& reason) {
    // fdopendir takes over dir_fd, so from here closedir closes it. The descriptor is closed by
    // hand only when fdopendir itself fails.
    DIR* dir = ::fdopendir(dir_fd);
    if (!dir) {
        reason = system_reason(errno);
        ::close(dir_fd);
        return false;
    }
    bool ok = true;
    // A failing entry does not stop the loop: ok turns false and the remaining entries are still
    // removed, so as much as possible is gone.
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        // Unlink is tried first for every entry. Files and links go in one call, and a link to a
        // folder is removed as a link without being followed.
        if (::unlinkat(dir_fd, name, 0) == 0) {
            continue;
        }
        // Linux answers unlinkat on a folder with EISDIR, and POSIX also allows EPERM. Only these
        // two errors go on to treat the entry as a sub-folder.
        if (errno != EISDIR && errno != EPERM) {
            reason = QFile::decodeName(name) + ": " + system_reason(errno);
            ok = false;
            continue;
        }
        // O_NOFOLLOW makes the open fail if a link has replaced the name since the unlink failed,
        // so the folder it points to is never emptied.
        const int child = ::openat(dir_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0 || !empty_folder(child, reason) ||
            ::unlinkat(dir_fd, name, AT_REMOVEDIR) != 0) {
            // The recursive call may already have set reason, naming the deeper entry. Only when
            // it has not are this entry's name and errno used.
            if (reason.isEmpty()) {
                reason = QFile::decodeName(name) + ": " + system_reason(errno);
            }
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}

// Why the lock file cannot be used: something that is not our lock file stands at its name (only
// a regular file is locked; a link is not followed), or the system's reason.
QString lock_refusal(const QString& file, int error) {
    const QString there = what_is_at(file);
    // Something that exists but is not a regular file gets the explaining sentence. A missing
    // name, or a regular file that would not open, gets the system's reason.
    if (!there.isEmpty() && !is_regular_file(file)) {
        return "the lock file " + file + " is " + there +
               ", not a lock file of Brevant's; remove it, then save again";
    }
    return "cannot open " + file + ": " + system_reason(error);
}

} // namespace

NameLock::~NameLock() {
    ::close(fd_); // closing releases the lock
}

QString name_lock_file(const QString& folder) {
    const QFileInfo info(without_trailing_separator(folder));
    // For example, "Results/VLE_Calculation_X/" gives "Results/.VLE_Calculation_X.lock". The lock
    // lies beside the folder, so renaming the folder does not touch it.
    return info.dir().filePath("." + info.fileName() + ".lock");
}

std::unique_ptr<NameLock> NameLock::acquire(const QString& folder,
                                            std::chrono::milliseconds patience, bool& busy,
                                            QString& reason) {
    busy = false;
    const QString file = name_lock_file(folder);
    const QString parent = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(parent)) {
        reason = "cannot create " + parent;
        return nullptr;
    }
    // O_NOFOLLOW refuses a link at the lock name, and O_NONBLOCK keeps the open from hanging on a
    // named pipe standing there. O_CREAT makes the file on first use.
    const int fd = ::open(encoded(file).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat opened {};
    // fstat works on the opened descriptor rather than the name, so the type checked is that of
    // the very file that will be locked.
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        reason = lock_refusal(file, errno);
        if (fd >= 0) {
            ::close(fd);
        }
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // A non-blocking flock is polled rather than a blocking one waited on, so the wait can end at
    // the deadline. EINTR simply leads to another try.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            reason = "cannot lock " + file + ": " + system_reason(errno);
            ::close(fd);
            return nullptr;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            busy = true;
            reason = "another program is saving results in " + folder;
            ::close(fd);
            return nullptr;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    // From here the descriptor, and with it the lock, belongs to the NameLock and is released when
    // that object is destroyed.
    return std::unique_ptr<NameLock>(new NameLock(fd));
}

bool remove_private_folder(const QString& path, QString& reason) {
    const QString folder = without_trailing_separator(path);
    const int fd =
        ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    // The contents are emptied through fd, then the folder is removed by name. Any failure in this
    // chain sets reason, falling back to errno when nothing deeper did.
    if (fd < 0 || !empty_folder(fd, reason) || ::rmdir(encoded(folder).constData()) != 0) {
        if (reason.isEmpty()) {
            reason = system_reason(errno);
        }
        return false;
    }
    return true;
}

} // namespace storage
