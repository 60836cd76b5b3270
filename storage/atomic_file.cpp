// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "storage/atomic_file.hpp"

#include "storage/path_text.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace storage {

namespace {

// Empty by default; it receives the temporary file's path.
std::function<void(const QString&)> before_sync_hook;

// Always a file-system failure, with the text that system_reason gives for the errno value.
FileWriteResult failure(const QString& what, int error) {
    return {false, true, what + ": " + system_reason(error)};
}

// The file to replace: `path` itself, or for a followed link the existing regular file at the end
// of its chain. Empty, with `reason` set, for a link that must not be followed.
QString real_target(const QString& path, LinkPolicy links, QString& reason) {
    // Only FollowToExistingFile looks through a link. Under the other policies the link's own path
    // is the target, so the rename replaces the link itself. stat follows the whole chain, and
    // canonicalFilePath names the final file, so the temporary file goes into that file's folder.
    const QFileInfo info(path);
    if (!info.isSymLink() || links != LinkPolicy::FollowToExistingFile) {
        return path;
    }
    struct stat target {};
    if (::stat(encoded(path).constData(), &target) != 0 || !S_ISREG(target.st_mode)) {
        reason = path + " is a symbolic link to " + info.symLinkTarget() +
                 ", which is not an existing file; it is not followed";
        return {};
    }
    return info.canonicalFilePath();
}

// Example: target /r/a.xlsx gives /r/.a.xlsx.<hex>.tmp in the same folder, so the rename never
// crosses file systems.
QString temporary_name(const QString& target) {
    const QFileInfo info(target);
    return info.dir().filePath("." + info.fileName() + "." + unguessable_hex() + ".tmp");
}

// Closes the descriptor on every early return. release hands it to an explicit close whose result
// can be checked.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The temporary file is removed on every way out, unless it has become the target; and only
// while it is still our file, never one that took its name.
class OwnedTemporary {
public:
    OwnedTemporary(QString name, const struct stat& identity)
        : name_(std::move(name)), identity_(identity) {}
    // The device and inode recorded at creation must match what is at the name now, so a file
    // another process put there is left alone.
    ~OwnedTemporary() {
        struct stat now {};
        if (!name_.isEmpty() && ::lstat(encoded(name_).constData(), &now) == 0 &&
            now.st_dev == identity_.st_dev && now.st_ino == identity_.st_ino) {
            ::unlink(encoded(name_).constData());
        }
    }
    OwnedTemporary(const OwnedTemporary&) = delete;
    OwnedTemporary& operator=(const OwnedTemporary&) = delete;
    void release() { name_.clear(); }

private:
    QString name_;
    struct stat identity_;
};

// O_EXCL with O_NOFOLLOW fails on anything already at the name, a link included. A clash (EEXIST)
// tries a fresh name, up to 16 times, then returns -1 with errno EEXIST. Any other error returns
// -1 with errno as open left it.
int create_exclusively(const QString& target, QString& name) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = temporary_name(target);
        const int fd = ::open(encoded(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held until the descriptor closes: a later save sees the writer is still here.
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Syncing the directory makes the rename itself durable, not only the file's content.
bool sync_folder(const QString& folder) {
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Renames the finished temporary file to the target; a new file only where nothing is, in one step
// (with a hard link where the file system cannot rename without replacing).
bool put_in_place(const QString& name, const QString& target, LinkPolicy links) {
    // rename replaces whatever stands at the target in one step.
    if (links != LinkPolicy::NewFileOnly) {
        return std::rename(encoded(name).constData(), encoded(target).constData()) == 0;
    }
    // RENAME_NOREPLACE fails with EEXIST when the target exists.
    if (::renameat2(AT_FDCWD, encoded(name).constData(), AT_FDCWD, encoded(target).constData(),
                    RENAME_NOREPLACE) == 0) {
        return true;
    }
    // EINVAL or ENOSYS means the kernel or file system lacks the flag. link also fails with EEXIST
    // on an existing target, and after it the temporary name is dropped so only the target
    // remains.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    if (::link(encoded(name).constData(), encoded(target).constData()) != 0) {
        return false;
    }
    ::unlink(encoded(name).constData());
    return true;
}

// DontCloseHandle leaves the descriptor to Descriptor. flush runs even when write returned false,
// and both must succeed.
bool fill(int fd, const std::function<bool(QIODevice&)>& write) {
    QFile device;
    if (!device.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        return false;
    }
    const bool produced = write(device);
    return device.flush() && produced;
}

// Unlinks the temporary file `name` when no writer holds its lock any more, and only while the
// name is still that file.
void remove_if_abandoned(int dir_fd, const char* name) {
    // O_NONBLOCK keeps a FIFO with a matching name from blocking the open; O_NOFOLLOW refuses
    // links.
    const int fd = ::openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat at_name {};
    // The non-blocking lock succeeds only when no writer still holds the lock taken in
    // create_exclusively. The identity comparison then checks that the name still points at the
    // opened regular file before unlinking it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        S_ISREG(opened.st_mode) && ::fstatat(dir_fd, name, &at_name, AT_SYMLINK_NOFOLLOW) == 0 &&
        at_name.st_dev == opened.st_dev && at_name.st_ino == opened.st_ino) {
        ::unlinkat(dir_fd, name, 0);
    }
    ::close(fd);
}

} // namespace

void set_before_sync_hook(std::function<void(const QString&)> hook) {
    before_sync_hook = std::move(hook);
}

// A dot, any name, a dot, exactly 16 lower-case hex digits, then ".tmp".
bool is_temporary_file_name(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[0-9a-f]{16}\\.tmp$"));
    return pattern.match(name).hasMatch();
}

FileWriteResult write_file_atomically(const QString& path,
                                      const std::function<bool(QIODevice&)>& write,
                                      LinkPolicy links) {
    QString refused;
    const QString target = real_target(path, links, refused);
    if (target.isEmpty()) {
        return {false, true, refused};
    }
    struct stat previous {};
    // lstat makes a link at the target count as not replacing, so under ReplaceLink the new file
    // keeps its creation mode.
    const bool replacing =
        ::lstat(encoded(target).constData(), &previous) == 0 && S_ISREG(previous.st_mode);

    QString name;
    Descriptor fd(create_exclusively(target, name));
    if (fd.get() < 0) {
        return failure("cannot create a file in " + QFileInfo(target).absolutePath(), errno);
    }
    struct stat identity {};
    if (::fstat(fd.get(), &identity) != 0) {
        return failure("cannot examine " + name, errno);
    }
    OwnedTemporary guard(name, identity);
    // Masking with 07777 copies the permission bits, setuid, setgid and sticky included, but not
    // the file type.
    if (replacing && ::fchmod(fd.get(), previous.st_mode & 07777) != 0) {
        return failure("cannot set the permissions of " + name, errno);
    }
    // fill can return false without a system error. errno still 0 then reads as content that could
    // not be produced (file_system false); any other value reads as a write error.
    errno = 0;
    if (!fill(fd.get(), write)) {
        if (errno != 0) {
            return failure("cannot write " + target, errno);
        }
        return {false, false, "the content of " + target + " could not be produced"};
    }
    if (before_sync_hook) {
        before_sync_hook(name);
    }
    if (::fsync(fd.get()) != 0) {
        return failure("cannot write " + target + " to disk", errno);
    }
    // The temporary name could have been removed or replaced since it was created; renaming then
    // would put another file at the target.
    struct stat at_path {};
    if (::lstat(encoded(name).constData(), &at_path) != 0 || at_path.st_dev != identity.st_dev ||
        at_path.st_ino != identity.st_ino) {
        return {false, true,
                "the new " + target +
                    " was removed by another program before it was "
                    "put in place"};
    }
    // Some file systems report write errors only at close, so its result is checked.
    if (::close(fd.release()) != 0) {
        return failure("cannot write " + target, errno);
    }
    if (!put_in_place(name, target, links)) {
        // EEXIST comes from the NewFileOnly paths, when something already stands at the target.
        if (errno == EEXIST) {
            return {false, true, "something already stands at " + target + "; it is not replaced"};
        }
        return failure("cannot replace " + target, errno);
    }
    // The file now lives under the target's name, so the guard must not touch the temporary name.
    guard.release();
    // A failure here is reported although the target already holds the new content.
    if (!sync_folder(QFileInfo(target).absolutePath())) {
        return failure("cannot write the folder of " + target + " to disk", errno);
    }
    return {true, true, {}};
}

// fdopendir takes over dir_fd, and closedir later closes it; until then remove_if_abandoned uses
// the same descriptor for its relative calls.
void remove_stale_temporary_files(const QString& folder) {
    const int dir_fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) {
        return;
    }
    DIR* dir = ::fdopendir(dir_fd);
    if (!dir) {
        ::close(dir_fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (is_temporary_file_name(QFile::decodeName(entry->d_name))) {
            remove_if_abandoned(dir_fd, entry->d_name);
        }
    }
    ::closedir(dir);
}

} // namespace storage
