// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "results/unsaved_pictures.hpp"

#include "storage/atomic_file.hpp"
#include "storage/file_kind.hpp"
#include "storage/path_text.hpp"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace results {

namespace {

const QString kNoteSuffix = QStringLiteral(".unsaved");

// The workbook file as it is now: device and inode (a save replaces it by a new file, whose inode
// differs), or "none".
QByteArray workbook_identity(const QString& workbook_file) {
    struct stat info {};
    if (::stat(storage::encoded(workbook_file).constData(), &info) != 0) {
        return "none";
    }
    return QByteArray::number(static_cast<qulonglong>(info.st_dev)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(info.st_ino));
}

// A note's few bytes; empty for anything that is not a small regular file of its own.
QByteArray note_text(const QString& note) {
    const int fd =
        ::open(storage::encoded(note).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    struct stat info {};
    QByteArray text(64, '\0');
    const ssize_t got = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
                            ? ::read(fd, text.data(), static_cast<size_t>(text.size()))
                            : -1;
    ::close(fd);
    return got > 0 ? text.left(got) : QByteArray();
}

} // namespace

QString note_unsaved_picture(const QString& image_file, const QString& workbook_file,
                             QString& reason) {
    const QFileInfo image(image_file);
    const QString note = image.dir().filePath("." + image.fileName() + kNoteSuffix);
    const QByteArray identity = workbook_identity(workbook_file);
    const storage::FileWriteResult written = storage::write_file_atomically(
        note, [&](QIODevice& device) { return device.write(identity) == identity.size(); });
    reason = written.reason;
    return written.written ? note : QString();
}

void forget_note(const QString& note) {
    if (!note.isEmpty()) {
        ::unlink(storage::encoded(note).constData());
    }
}

void remove_unsaved_pictures(const QString& folder, const QString& workbook_file) {
    static const QRegularExpression pattern(QStringLiteral("^\\.(.+\\.png)\\.unsaved$"));
    const QDir dir(folder);
    const QStringList notes =
        dir.entryList({"*" + kNoteSuffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : notes) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch()) {
            continue;
        }
        const QString note = dir.filePath(name);
        const QString image = dir.filePath(match.captured(1));
        // The workbook is still the file it was before that save: the block never reached it.
        if (note_text(note) == workbook_identity(workbook_file) &&
            storage::is_regular_file(image)) {
            ::unlink(storage::encoded(image).constData());
        }
        forget_note(note);
    }
}

} // namespace results
