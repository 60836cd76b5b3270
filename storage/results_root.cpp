// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "storage/results_root.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

namespace storage {

namespace {

bool user_may_write(const QString& path) {
    // access() asks for this user's real rights, ACLs and read-only mounts included, which
    // the permission bits alone do not tell.
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

QString cleaned(const QString& path) {
    return QDir::cleanPath(path);
}

} // namespace

bool installed_program_dir(const QString& executable_dir) {
    const QString dir = cleaned(executable_dir);
#ifdef BREVANT_INSTALL_BINDIR
    if (dir == cleaned(QStringLiteral(BREVANT_INSTALL_BINDIR))) {
        return true;
    }
#endif
    const QFileInfo info(dir);
    if (info.fileName() != u"bin") {
        return false;
    }
    const QString prefix = info.absolutePath();
    static const QStringList standard = {QStringLiteral("/"), QStringLiteral("/usr"),
                                         QStringLiteral("/usr/local")};
    const QString parent_of_prefix = QFileInfo(prefix).absolutePath();
    return standard.contains(prefix) || parent_of_prefix == u"/opt" ||
           prefix == cleaned(QDir::homePath() + "/.local");
}

bool folder_writable(const QString& folder) {
    const QFileInfo info(folder);
    if (info.exists()) {
        return info.isDir() && user_may_write(folder);
    }
    // A missing folder can be made where its nearest existing ancestor is writable.
    QString parent = info.absolutePath();
    while (!QFileInfo::exists(parent) && !QDir(parent).isRoot()) {
        parent = QFileInfo(parent).absolutePath();
    }
    return QFileInfo(parent).isDir() && user_may_write(parent);
}

QString executable_dir() {
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return QFileInfo(executable.canonicalFilePath()).absolutePath();
}

QString program_results_root(const QString& executable_dir) {
    const qsizetype bundle = executable_dir.indexOf(QStringLiteral("Brevant.app"));
    return bundle < 0 ? executable_dir : executable_dir.left(bundle);
}

QString choose_results_root(const QString& executable_dir, const QString& documents_dir,
                            const FolderWritable& writable) {
    const QString beside_program = program_results_root(executable_dir);
    if (!installed_program_dir(executable_dir) &&
        writable(QDir(beside_program).filePath(QStringLiteral("Results")))) {
        return beside_program;
    }
    // Without a documents folder (no home set up), its usual place rather than a path
    // relative to wherever the program was started.
    const QString documents =
        documents_dir.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : documents_dir;
    return QDir(documents).filePath(QStringLiteral("Brevant"));
}

QString default_results_root() {
    return choose_results_root(executable_dir(),
                               QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace storage
