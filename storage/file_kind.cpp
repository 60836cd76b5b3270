// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "storage/file_kind.hpp"

#include "storage/path_text.hpp"

#include <QFileInfo>
#include <sys/stat.h>

namespace storage {

namespace {

// lstat is used rather than stat, so a link at the path is reported as itself and not as its
// target. The trailing separator is dropped first, because a path ending in "/" makes lstat
// resolve a link to a folder.
bool lstat_of(const QString& path, struct stat& info) {
    return ::lstat(encoded(without_trailing_separator(path)).constData(), &info) == 0;
}

} // namespace

QString what_is_at(const QString& path) {
    struct stat info {};
    // The result is also empty when lstat fails for a reason other than a missing name, for
    // example a parent folder that cannot be searched.
    if (!lstat_of(path, info)) {
        return {};
    }
    // S_IFMT keeps only the type bits. Block devices, character devices and any other type fall to
    // the default case.
    switch (info.st_mode & S_IFMT) {
    case S_IFLNK:
        return "a symbolic link to " + QFileInfo(without_trailing_separator(path)).symLinkTarget();
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFREG:
        return QStringLiteral("a file");
    case S_IFIFO:
        return QStringLiteral("a named pipe");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    default:
        return QStringLiteral("a device");
    }
}

bool is_link(const QString& path) {
    struct stat info {};
    return lstat_of(path, info) && S_ISLNK(info.st_mode);
}

bool is_regular_file(const QString& path) {
    struct stat info {};
    return lstat_of(path, info) && S_ISREG(info.st_mode);
}

bool is_real_folder(const QString& path) {
    struct stat info {};
    return lstat_of(path, info) && S_ISDIR(info.st_mode);
}

} // namespace storage
