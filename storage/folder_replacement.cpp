// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "storage/folder_replacement.hpp"

#include "storage/file_kind.hpp"
#include "storage/path_text.hpp"
#include "storage/results_folder_files.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {

namespace {

// Beside "VLE_Calculation_X": ".VLE_Calculation_X.<16 hex>.new" while a save writes it (and
// after an exchange, holding the old content), ".VLE_Calculation_X.<16 hex>.old" for an old
// folder moved aside where the file system cannot exchange two names in one step.
const QString kStagingSuffix = QStringLiteral(".new");
const QString kAsideSuffix = QStringLiteral(".old");

QString beside(const QString& folder, const QString& suffix) {
    const QFileInfo info(folder);
    return info.dir().filePath("." + info.fileName() + "." + unguessable_hex() + suffix);
}

bool exists(const QString& path) {
    return !what_is_at(path).isEmpty();
}

// A folder this user owns: only such a folder can be one that a save of ours moved aside. A link
// or another user's folder planted under an aside name is never put in the results' place.
bool own_real_folder(const QString& path) {
    struct stat info {};
    return ::lstat(encoded(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

// Removes the old results that a replacement left under a name of ours: a folder with what is in
// it, or a link as a link.
void remove_old(const QString& path) {
    if (is_real_folder(path)) {
        QString ignored; // the new results are in place; a later save removes what is left
        remove_private_folder(path, ignored);
    } else {
        ::unlink(encoded(path).constData());
    }
}

int rename_flags(const QString& from, const QString& to, unsigned int flags) {
    return ::renameat2(AT_FDCWD, encoded(from).constData(), AT_FDCWD, encoded(to).constData(),
                       flags);
}

// Where the file system cannot exchange two names: the old folder aside, the new one in its
// place, the old one back when that fails.
bool replace_in_two_steps(const QString& staging, const QString& folder, QString& reason) {
    const QString aside = beside(folder, kAsideSuffix);
    if (std::rename(encoded(folder).constData(), encoded(aside).constData()) != 0) {
        reason = "cannot move " + folder + " aside: " + system_reason(errno);
        return false;
    }
    if (std::rename(encoded(staging).constData(), encoded(folder).constData()) != 0) {
        reason = "cannot put the new " + folder + " in place: " + system_reason(errno);
        std::rename(encoded(aside).constData(), encoded(folder).constData());
        return false;
    }
    remove_old(aside);
    return true;
}

bool replace(const QString& staging, const QString& folder, QString& reason) {
    if (rename_flags(staging, folder, RENAME_EXCHANGE) == 0) {
        remove_old(staging); // the staging name now holds the old content
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        reason = "cannot put the new " + folder + " in place: " + system_reason(errno);
        return false;
    }
    return replace_in_two_steps(staging, folder, reason);
}

bool install_new(const QString& staging, const QString& folder, bool& exists_already,
                 QString& reason) {
    int result = rename_flags(staging, folder, RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // Under the name's lock only another program could take the name in between.
        errno = EEXIST;
        result = exists(folder)
                     ? -1
                     : std::rename(encoded(staging).constData(), encoded(folder).constData());
    }
    if (result != 0) {
        exists_already = errno == EEXIST || errno == ENOTEMPTY;
        reason = folder + ": " + system_reason(errno);
        return false;
    }
    return true;
}

} // namespace

QString create_staging_folder(const QString& folder, QString& reason) {
    const QString target = without_trailing_separator(folder);
    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent)) {
        reason = "cannot create " + parent;
        return {};
    }
    const QString staging = beside(target, kStagingSuffix);
    if (::mkdir(encoded(staging).constData(), 0777) != 0) {
        reason = "cannot create a folder in " + parent + ": " + system_reason(errno);
        return {};
    }
    return staging + '/';
}

bool install_folder(const QString& staging, const QString& folder, bool replace_existing,
                    bool& exists_already, QString& reason) {
    exists_already = false;
    const QString from = without_trailing_separator(staging);
    const QString to = without_trailing_separator(folder);
    if (replace_existing && exists(to)) {
        return replace(from, to, reason);
    }
    return install_new(from, to, exists_already, reason);
}

void remove_abandoned_folders(const QString& folder) {
    const QFileInfo info(without_trailing_separator(folder));
    const QRegularExpression ours("^\\." + QRegularExpression::escape(info.fileName()) +
                                  "\\.[0-9a-f]{16}\\.(new|old)$");
    const QDir parent = info.dir();
    const QStringList names =
        parent.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = parent.filePath(name);
        if (!ours.match(name).hasMatch()) {
            continue;
        }
        // Moved aside by a save killed before the new folder took its place: put it back.
        const bool put_back =
            name.endsWith(kAsideSuffix) && own_real_folder(path) && !exists(info.filePath()) &&
            std::rename(encoded(path).constData(), encoded(info.filePath()).constData()) == 0;
        if (!put_back) {
            remove_old(path);
        }
    }
}

bool folder_replaceable(const QString& path, QString& reason) {
    const QString folder = without_trailing_separator(path);
    for (const QString& needed : {QFileInfo(folder).absolutePath(), folder}) {
        if (::access(encoded(needed).constData(), W_OK | X_OK) != 0) {
            reason = needed + ": " + system_reason(errno);
            return false;
        }
    }
    return true;
}

} // namespace storage
