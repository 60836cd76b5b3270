// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QByteArray>
#include <QFile>
#include <QLatin1Char>
#include <QRandomGenerator>
#include <QString>
#include <cstring>

namespace storage {

// A path as the system calls take it.
inline QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// The system's words for an errno value.
inline QString system_reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// "a/b/" and "a/b" name one folder; rename() and lstat() want the latter.
inline QString without_trailing_separator(QString path) {
    while (path.size() > 1 && path.endsWith('/')) {
        path.chop(1);
    }
    return path;
}

// 16 hex digits from the system's random source, for the names of our temporary and aside
// files: another program that wants to plant a link under such a name cannot tell it in advance.
inline QString unguessable_hex() {
    return QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                    QLatin1Char('0'));
}

} // namespace storage
